/// A cipher, a digest, Base64 and unpredictable bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Crypto {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

constexpr size_t AesKeyBytes = 32;
constexpr size_t AesBlockBytes = 16;

/// AES-256 in CBC mode with PKCS#7 padding. Throws `std::invalid_argument` for a key or vector of the wrong size.
Bytes EncryptAes(std::string_view plainText, ByteView key, ByteView initializationVector);

Bytes Md5(std::string_view data);

/// From the operating system, so the engine's seed does not repeat them.
Bytes SecureRandomBytes(size_t count);

/// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);
std::string ToBase64(std::string_view text);
/// None unless the whole text is padded standard Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace Crypto
