/*
 * Wraps OpenSSL's cipher, digest, random source and Base64 coder in functions that return whole
 * buffers. The cipher, digest and random calls pass through Check, which throws when one fails,
 * while FromBase64 answers malformed text with none.
 */
#include "engine/crypto/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Regex.h"

namespace Crypto {
namespace {

ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

void Check(int result, std::string_view operation) {
    if (result != 1) throw std::runtime_error(fmt::format("{} failed", operation));
}

}  // namespace

Bytes EncryptAes(std::string_view plainText, ByteView key, ByteView initializationVector) {
    if (key.size() != AesKeyBytes || initializationVector.size() != AesBlockBytes) {
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and a vector of 16");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds between 1 and 16 bytes, so one extra block is always room enough. A text of 20
    // bytes gets a buffer of 36 and fills 32 of it; one of 16 also yields 32.
    Bytes result(plainText.size() + AesBlockBytes);
    int written = 0;
    int padded = 0;
    Check(EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), initializationVector.data()), "AES");
    Check(EVP_EncryptUpdate(cipher.get(), result.data(), &written, AsBytes(plainText).data(), plainText.size()), "AES");
    // The last block, with the padding, goes right behind what the update wrote.
    Check(EVP_EncryptFinal_ex(cipher.get(), result.data() + written, &padded), "AES");
    result.resize(written + padded);
    return result;
}

Bytes Md5(std::string_view data) {
    Bytes digest(EVP_MD_get_size(EVP_md5()));
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    // A failure throws, so the zero-filled buffer is never returned as random bytes.
    Check(RAND_bytes(bytes.data(), count), "Reading the secure random source");
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    // Each started group of 3 bytes gives 4 characters, and the library adds a closing zero: 4
    // bytes need 8 + 1. The zero is left out of the returned text.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), bytes.size());
    return {text.begin(), text.begin() + length};
}

std::string ToBase64(std::string_view text) { return ToBase64(AsBytes(text)); }

std::optional<Bytes> FromBase64(std::string_view text) {
    // The library accepts padding in the middle, and counts padding as data.
    static const Regex wellFormed("[A-Za-z0-9+/]*+={0,2}");
    if (text.size() % 4 != 0 || !wellFormed.MatchesWhole(text)) return std::nullopt;
    if (text.empty()) return Bytes{};

    Bytes bytes(text.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), text.size()) < 0) return std::nullopt;
    // The decoder turns each padding sign into a zero byte, which must be cut off. "TQ==" decodes
    // to 3 bytes, and its padding of 4 - 1 - 1 = 2 leaves one. The pattern allows two signs at
    // most, so there is always another character to find.
    const size_t padding = text.size() - 1 - text.find_last_not_of('=');
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Crypto
