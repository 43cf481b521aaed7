#include "minigames/runner/ThemeOrder.h"

#include "engine/core/Random.h"

namespace Zavrik {
namespace {

constexpr int kChangesPerStudio = 3;
constexpr int kChangesPerRound = 6;

}  // namespace

// Each place from the front takes one of the themes that are not placed yet.
void ThemeOrder::Shuffle() {
    const int count = static_cast<int>(_randomThemes.size());
    for (int i = 0; i < count; ++i) std::swap(_randomThemes[i], _randomThemes[Random::Range(i, count)]);
}

Theme ThemeOrder::GetNewTheme() {
    ++_themeTypeCounter;
    if (_themeTypeCounter % kChangesPerRound == 0) Shuffle();
    if (_themeTypeCounter % kChangesPerStudio == 0) return Theme::STUDIO;
    return _randomThemes[_randomThemeNum++ % _randomThemes.size()];
}

}  // namespace Zavrik
