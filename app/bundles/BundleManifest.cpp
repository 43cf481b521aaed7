/*
 * Turns the server's JSON text into a manifest and refuses the whole of it when a single name or
 * dependency list is unfit, so that a caller gets no partial list.
 */
#include "app/bundles/BundleManifest.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

std::optional<BundleManifest> ParseBundleManifest(std::string_view json) {
    const auto tree = ParseJson(json);
    if (!tree || !tree->is_object()) return std::nullopt;

    const auto isName = [](const Json& value) {
        return value.is_string() && IsSafeBundleName(value.get<std::string>());
    };
    BundleManifest manifest;
    for (const auto& [name, dependencies] : tree->items()) {
        if (!IsSafeBundleName(name) || !dependencies.is_array()) return std::nullopt;
        if (!std::all_of(dependencies.begin(), dependencies.end(), isName)) return std::nullopt;
        manifest[name] = dependencies.get<std::vector<std::string>>();
    }
    return manifest;
}

bool IsSafeBundleName(std::string_view name) {
    // A backslash separates folders on some platforms, and a zero character ends a C string early.
    if (std::ranges::any_of(name, [](char c) { return c == '\\' || c == '\0'; })) return false;
    // Whole segments are compared, so "a/../b" is refused and "a..b/c" passes.
    return std::ranges::none_of(Strings::Split(name, '/'), [](const std::string& segment) {
        return segment.empty() || segment == "." || segment == "..";
    });
}
