/// The track: its floor, and the five sets' templates and patterns in the pools that lay it.
#pragma once

namespace Zavrik {

class PathCreator;

/// Also lights the scene.
PathCreator& BuildTrack();

}  // namespace Zavrik
