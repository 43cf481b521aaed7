/// The layers that mean the same in every scene, by number and by name. Those from `FirstFree` on are each scene's to
/// name.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Layers {

inline constexpr int Default = 0;
inline constexpr int Wall = 3;  ///< What loose things rebound from.
inline constexpr int UI = 5;
inline constexpr int LoadingView = 6;
inline constexpr int MessageBox = 7;

inline constexpr int FirstFree = 8;
inline constexpr int Count = 32;
inline constexpr int Unknown = -1;

/// The name of each layer, as the collision table has a row for each: the empty text where none is given.
inline constexpr std::array<std::string_view, Count> Names = {
    "Default", "", "", "wall", "", "UI", "LoadingView", "MessageBox",
};

/// The layer of that name, or `Unknown`.
constexpr int NameToLayer(std::string_view name) {
    if (name.empty()) return Unknown;
    const auto found = std::ranges::find(Names, name);
    return found == Names.end() ? Unknown : static_cast<int>(found - Names.begin());
}

}  // namespace Layers
