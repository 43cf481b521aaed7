/// Encrypts a submitted score under the key that the app shares with the game server.
#pragma once

#include <string_view>

#include "engine/core/Strings.h"
#include "engine/crypto/Crypto.h"

namespace Vex::Encryption::Encryption {

/// In bits.
inline constexpr int KEY_SIZE = 256;
inline constexpr int BLOCK_SIZE = 128;

/// The key as Base64: the "scoreKey" setting.
const std::string& AES_TOKEN();

/// AES-CBC of the text, under a fresh vector that is handed back. Throws `SettingsError` without a usable key.
Crypto::Bytes EncryptText(std::string_view text, Crypto::Bytes& pInitializationVector);

template <class T>
Crypto::Bytes Encrypt(const T& pData, Crypto::Bytes& pInitializationVector) {
    return EncryptText(Strings::ToText(pData), pInitializationVector);
}

}  // namespace Vex::Encryption::Encryption
