/*
 * Encrypts scores and has the openssl command decrypt them, which proves the format against an
 * independent program. It also checks that a missing key is reported by the name of its setting.
 */
#include "app/text/Encryption.h"

#include <cstdlib>

#include "app/Settings.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace {

using Vex::Encryption::Encryption::Encrypt;
using ScoreCipher = EngineTest;

TEST_F(ScoreCipher, TheOpensslCommandDecryptsAScore) {
    const Crypto::Bytes key = Crypto::SecureRandomBytes(32);
    Settings::Current().scoreKey = Crypto::ToBase64(key);
    const std::filesystem::path plain = dataFolder.Path() / "plain";

    std::set<Crypto::Bytes> vectors;
    // The repeated 0 must get a new vector, and the set rejects one seen before. The others try a
    // sign and the largest 32-bit number.
    for (const int score : {0, 0, -41, 2147483647}) {
        Crypto::Bytes vector;
        const std::string points = Crypto::ToBase64(Encrypt(score, vector));
        // Two digits per byte keep the hex strings at full length: a byte of 10 has to become
        // "0a".
        const std::string command =
            fmt::format("echo {} | openssl enc -d -a -aes-256-cbc -K {:02x} -iv {:02x} -out '{}'", points,
                        fmt::join(key, ""), fmt::join(vector, ""), plain.string());
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(Files::Read(plain), std::to_string(score));
        EXPECT_TRUE(vectors.insert(vector).second);
    }
}

TEST_F(ScoreCipher, FailsClearlyWithoutAKey) {
    Crypto::Bytes vector;
    EXPECT_THAT([&] { Encrypt(1, vector); }, testing::ThrowsMessage<SettingsError>(testing::HasSubstr("scoreKey")));
}

}  // namespace
