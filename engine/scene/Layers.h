/// The layers that mean the same in every scene. Those from `FirstFree` on are each scene's to name.
#pragma once

#include <string_view>

namespace Layers {

inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int LoadingView = 6;
inline constexpr int MessageBox = 7;

inline constexpr int FirstFree = 8;
inline constexpr int Count = 32;
inline constexpr int Unknown = -1;

constexpr int Named(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "UI") return UI;
    if (name == "LoadingView") return LoadingView;
    if (name == "MessageBox") return MessageBox;
    return Unknown;
}

}  // namespace Layers
