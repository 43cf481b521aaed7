/// A scene's choice of one registry key: `goose->walkSound = SoundsEnum::zavrik_Goose_FootStep;`
#pragma once

#include <string>
#include <vector>

struct SoundRegistryBind {
    SoundRegistryBind() = default;
    SoundRegistryBind(const char* key) : crumbs{key} {}
    SoundRegistryBind(std::string key) : crumbs{std::move(key)} {}

    bool IsEmpty() const { return crumbs.empty(); }
    std::string GetValue() const { return IsEmpty() ? std::string() : crumbs.back(); }

    /// The path picked in the registry; the last crumb is the key.
    std::vector<std::string> crumbs;
};
