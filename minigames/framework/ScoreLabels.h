/// What each game's score label does: it shows the run's score on a text as the score changes.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/Property.h"

class Lifetime;
class Text;

/// Writes each value of `score` on `label` for as long as `lifetime` lasts, and skips a label that is gone.
void ShowScoreOn(const Property<int>& score, Ref<Text> label, const Lifetime& lifetime);
