/*
 * Subscribes the label to the score until the lifetime ends, through a handle that the callback
 * owns and tests before each write.
 */
#include "minigames/framework/ScoreLabels.h"

#include "engine/core/Lifetime.h"
#include "engine/ui/Text.h"

void ShowScoreOn(const Property<int>& score, Ref<Text> label, const Lifetime& lifetime) {
    score
        .Subscribe([label = std::move(label)](int value) {
            if (label) label->SetText(std::to_string(value));
        })
        .AddTo(lifetime);
}
