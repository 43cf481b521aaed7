/*
 * Picks a praise line from the main player's score, shows it and hides it after showTime. OnEnable
 * clears the shown marks and the pause, so a re-enabled object can show its lines again.
 */
#include "minigames/dunk/MotivationMessage.h"

#include "engine/time/Time.h"
#include "engine/time/Waits.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "minigames/dunk/PlayersAggregator.h"

namespace Dunk {

void MotivationMessage::OnEnable() {
    startTime = DateTime::min();
    isShown.assign(texts.size(), false);
}

void MotivationMessage::TryShowMessage() {
    const Ref<PlayersAggregator> players = *PlayersAggregator::instance;
    if (!players || !players->MainPlayer() || !players->MainPlayerData()) return;
    const int score = players->MainPlayerData()->score;
    // Searching from the end favours the last entries: with steps 10 and 20 and a score of 25, the
    // 20 line shows first.
    for (int index = static_cast<int>(texts.size()) - 1; index >= 0; --index) {
        if (texts[index].percentage >= score || isShown[index]) continue;
        const DateTime now = Time::UtcNow();
        // DateTime::min() means nothing has shown yet, so the first line skips the pause.
        // Returning before isShown is set leaves the line available to a later call.
        if (startTime != DateTime::min() && TotalSeconds(now - startTime) <= cooldown) return;
        startTime = now;
        if (text) {
            text->SetText(texts[index].text);
            text->Object().SetActive(true);
            for (const Ref<TweenAnimation>& animation : text->Object().GetComponents<TweenAnimation>())
                animation->Restart();
        }
        isShown[index] = true;
        StartRoutine(CoStopAnimation());
        return;
    }
}

Routine MotivationMessage::CoStopAnimation() {
    co_await Seconds(showTime);
    if (!text) co_return;
    text->Object().SetLocalScale(Vec3(0));
    text->Object().SetActive(false);
}

}  // namespace Dunk
