/*
 * Checks the digest and Base64 helpers against fixed vectors, and checks that bad input gives an
 * empty optional together with a logged error. File digests and Base64 decoding return optionals,
 * so comparing them directly with a string tests both that the call succeeded and that its value
 * is right. Where an error has to be logged, a LogCapture is created before the failing call and
 * asked afterwards.
 */
#include "engine/platform/Crypto.h"
#include "engine/base/Log.h"
#include "engine/platform/temp_dir.h"

#include <gtest/gtest.h>

namespace {

namespace Crypto = engine::Crypto;
using platform_test::TempDir;
using platform_test::writeFile;

TEST(Md5, KnownDigestsOfTexts) {
    // Digests cover bytes, not characters: the explicit length 3 keeps the NUL inside "a\0b",
    // where a bare literal would end after "a".
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"中文", "a7bac2239fcdcb3a067903d8077c4a07"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(Crypto::md5Hex(text), digest) << "text of " << text.size() << " bytes";
    }
}

TEST(Sha256, KnownDigestsOfTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(Crypto::sha256Hex(text), digest) << text;
    }
}

TEST(Md5, FileDigestStreamsLargeFilesAndReportsUnreadableOnes) {
    TempDir temp;
    // A million bytes cross many read buffers.
    writeFile(temp / "million_a", std::string(1000000, 'a'));
    writeFile(temp / "empty", "");
    EXPECT_EQ(Crypto::md5FileHex(temp / "million_a"), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(Crypto::md5FileHex(temp / "empty"), "d41d8cd98f00b204e9800998ecf8427e");

    engine::LogCapture capture;
    EXPECT_EQ(Crypto::md5FileHex(temp / "absent"), std::nullopt);
    EXPECT_EQ(Crypto::md5FileHex(temp.path()), std::nullopt) << "a folder has no digest";
    EXPECT_TRUE(capture.containsError("absent"));
}

TEST(Base64, StandardVectorsEncodeAndDecode) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"abc", "YWJj"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::base64Encode(plain), encoded) << plain;
        EXPECT_EQ(Crypto::base64Decode(encoded), plain) << encoded;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::string bytes;
    // A round adds 257 bytes, and 257 % 3 is 2, so the rounds start at places 0, 2 and 1 of
    // Base64's three-byte groups. Each byte value is thus encoded in each of the three places.
    for (int round = 0; round < 3; ++round) {
        for (int value = 0; value < 256; ++value) {
            bytes.push_back(static_cast<char>(value));
        }
        bytes.push_back(static_cast<char>(round));
    }
    const std::string encoded = Crypto::base64Encode(bytes);
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Crypto::base64Decode(encoded), bytes);
}

TEST(Base64, BadInputIsRefusedWithALoggedError) {
    // These cover a length that is not a multiple of four, characters outside the alphabet,
    // padding before the end, too much padding, whitespace, and the "-" of the URL-safe alphabet.
    const char* cases[] = {"Zg=", "Zm9v!", "Zm9v\n", "Zg==Zg==", "Z===", "====", "Zm 9v", "Zm9-"};
    for (const char* text : cases) {
        // A new capture for each text, so an error logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture capture;
        EXPECT_EQ(Crypto::base64Decode(text), std::nullopt) << text;
        EXPECT_TRUE(capture.containsError("Base64")) << text;
    }
}

}  // namespace
