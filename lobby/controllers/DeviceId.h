/// The secret by which the server knows this installation.
#pragma once

#include <string>

namespace DeviceId {

/// In the data folder; only its owner can read it.
inline constexpr auto FileName = "device_id";

/// Made at random on first use. When it cannot be stored, the player plays on as a new player each start, with a
/// warning. Throws when a stored id cannot be read, as making another would lose the account for good.
std::string Get();

}  // namespace DeviceId
