/// The order of the film sets: the studio, then two others, and so on, with each of the four once in a round.
#pragma once

#include <array>

#include "minigames/runner/Theme.h"

namespace Zavrik {

class ThemeOrder {
public:
    void Shuffle();
    /// The set that follows. The track starts in the studio.
    Theme GetNewTheme();

private:
    std::array<Theme, 4> _randomThemes{Theme::BACKSTAGE, Theme::CITY, Theme::KITCHEN, Theme::SPACE};
    std::size_t _randomThemeNum = 0;
    int _themeTypeCounter = 0;
};

}  // namespace Zavrik
