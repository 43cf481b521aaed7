/// The file format of an asset bundle: named files in one archive.
///
/// "ZBUNDLE1", then for each file its name and its content, each after its size (32 bits, little-endian), then the
/// MD5 digest of all that, which tells a cut-off or damaged download from a whole one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace BundleArchive {

/// Contents by name.
using Entries = std::map<std::string, std::string, std::less<>>;

std::string Pack(const Entries& entries);
/// None unless the bytes are one whole archive.
std::optional<Entries> Unpack(std::string_view archive);

}  // namespace BundleArchive
