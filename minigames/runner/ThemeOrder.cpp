#include "minigames/runner/ThemeOrder.h"

#include "engine/core/Random.h"

namespace Zavrik {
namespace {

constexpr int kChangesPerStudio = 3;
constexpr int kChangesPerRound = 6;

}  // namespace

void ThemeOrder::Shuffle() { Random::Shuffle(_randomThemes); }

Theme ThemeOrder::GetNewTheme() {
    ++_themeTypeCounter;
    if (_themeTypeCounter % kChangesPerRound == 0) Shuffle();
    if (_themeTypeCounter % kChangesPerStudio == 0) return Theme::STUDIO;
    return _randomThemes[_randomThemeNum++ % _randomThemes.size()];
}

}  // namespace Zavrik
