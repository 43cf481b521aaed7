/// The way from one set into the next: a stretch without hazards on either side of a wall with a stage door.
#pragma once

#include "scenes/runner/TrackTables.h"

class SceneObject;

namespace Zavrik {

struct FilmSet;
class ThemePooler;

/// Gives the pooler the two halves of a transition, and the templates that they place.
void AddSetChange(ThemePooler& pooler, const ThemeRow& theme, const FilmSet& set);

/// Shows a whole stretch of the set, with its props, for the places that the track gives no props.
void ShowDressedStage(SceneObject& object, const FilmSet& set);

}  // namespace Zavrik
