/*
 * Encrypts text under the key from the settings, with a new random vector for each call, which
 * decryption needs too.
 */
#include "app/text/Encryption.h"

#include "app/Settings.h"

namespace Vex::Encryption::Encryption {

const std::string& AES_TOKEN() { return Settings::Current().scoreKey; }

Crypto::Bytes EncryptText(std::string_view text, Crypto::Bytes& pInitializationVector) {
    const auto key = Crypto::FromBase64(AES_TOKEN());
    // The size counts decoded bytes: 32 * 8 = 256. Text that fails to decode is refused here too.
    if (!key || key->size() * 8 != KEY_SIZE) {
        throw SettingsError("Cannot encrypt the score: set \"scoreKey\" to the server's 32 bytes, written as Base64");
    }
    pInitializationVector = Crypto::SecureRandomBytes(BLOCK_SIZE / 8);
    return Crypto::EncryptAes(text, *key, pInitializationVector);
}

}  // namespace Vex::Encryption::Encryption
