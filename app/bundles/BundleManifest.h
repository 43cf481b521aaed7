/// The list of bundles that the server offers: a JSON object of each bundle's name and the names of all that it
/// depends on, at any depth.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

using BundleManifest = OrderedMap<std::string, std::vector<std::string>>;

/// None when the text is no manifest, or has a name that is not safe.
std::optional<BundleManifest> ParseBundleManifest(std::string_view json);

/// Whether a name from the server, used as a path, stays inside the bundle folder.
bool IsSafeBundleName(std::string_view name);
