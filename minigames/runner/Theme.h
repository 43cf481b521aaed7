/// The film sets that the track runs through, and how hard a stretch of it is.
#pragma once

namespace Zavrik {

enum class Theme { STUDIO, BACKSTAGE, CITY, KITCHEN, SPACE };

enum class Difficulty { INTRO, EASY, MEDIUM, HARD, INSANE };

}  // namespace Zavrik
