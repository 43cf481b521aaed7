/// A fingerprint of what a frame shows, by which a host that need not draw every frame draws only what changed.
#pragma once

#include <cstdint>

class Frame;

/// Changes with anything that would paint the frame differently: its size, its passes and their settings, the
/// triangles, their styles, and the versions of the textures that they show.
std::uint64_t DigestOf(const Frame& frame);
