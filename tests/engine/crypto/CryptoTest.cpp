/*
 * Checks Base64 against known pairs and malformed text, and AES by output length.
 */
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

namespace {

TEST(Crypto, Base64FollowsTheStandardAndRefusesAnythingElse) {
    const std::pair<std::string, std::string> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::ToBase64(plain), encoded);
        EXPECT_EQ(Crypto::FromBase64(encoded), Crypto::Bytes(plain.begin(), plain.end()));
    }
    // Missing, excess and misplaced padding, then characters outside the alphabet, a line break
    // included.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9!", "Zm9\n"}) {
        EXPECT_FALSE(Crypto::FromBase64(text)) << text;
    }
}

TEST(Crypto, AesPadsToWholeBlocksAndChecksSizes) {
    const Crypto::Bytes key(32), vector(16);
    EXPECT_EQ(Crypto::EncryptAes("0", key, vector).size(), 16u);
    // A full block still gains a whole block of padding: 16 bytes become 32.
    EXPECT_EQ(Crypto::EncryptAes("0123456789abcdef", key, vector).size(), 32u);
    EXPECT_THROW(Crypto::EncryptAes("0", vector, vector), std::invalid_argument);
}

}  // namespace
