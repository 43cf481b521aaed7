/// The secret by which the server knows this installation.
#pragma once

#include <string>

namespace DeviceId {

/// In the data folder; only its owner can read it.
inline constexpr auto FileName = "device_id";

/// Made at random on first use. Throws when it cannot be kept, since the account would then be lost at the next start.
std::string Get();

}  // namespace DeviceId
