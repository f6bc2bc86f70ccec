/*
 * Computes MD5 and SHA-256 digests as lower-case hex and converts bytes to and from Base64, using
 * OpenSSL's EVP functions. The two MD5 functions share startMd5() and finishMd5() and differ in
 * how they feed bytes in between. A failed digest or decoding comes back as an empty string or
 * nullopt, not as an exception.
 */
#include "engine/platform/Crypto.h"

#include "engine/base/Log.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine::Crypto {
namespace {

// Frees the context on every early return of the digest functions.
struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

std::string toHex(const unsigned char* bytes, unsigned int length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: 0x3f becomes "3f". The bytes must be unsigned, or the shift could give
        // a negative index.
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return hex;
}

// Null when MD5 cannot be used, as in an OpenSSL set up to refuse it; callers must test before
// feeding data.
DigestContext startMd5() {
    DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        log::error("MD5 is not available from the crypto library");
        return nullptr;
    }
    return context;
}

// Ends the computation, so the context takes no more data afterwards. MD5 yields 16 bytes, hence
// 32 digits.
std::optional<std::string> finishMd5(EVP_MD_CTX* context) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, digest.data(), &length) != 1) {
        log::error("MD5 digest failed");
        return std::nullopt;
    }
    return toHex(digest.data(), length);
}

// Excludes '=', so padding anywhere but at the end is refused by base64Decode().
bool isBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

// Empty text still has a digest of 32 digits, so an empty result means failure only.
std::string md5Hex(std::string_view text) {
    DigestContext context = startMd5();
    if (!context || EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1) {
        return {};
    }
    return finishMd5(context.get()).value_or(std::string());
}

std::string sha256Hex(std::string_view text) {
    DigestContext context(EVP_MD_CTX_new());
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // The chain stops at the first step that fails, so no step runs on a missing or unprepared
    // context.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
        log::error("SHA-256 is not available from the crypto library");
        return {};
    }
    return toHex(digest.data(), length);
}

std::optional<std::string> md5FileHex(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("MD5 of '{}': cannot open: {}", path, std::strerror(errno));
        return std::nullopt;
    }
    DigestContext context = startMd5();
    if (!context) {
        return std::nullopt;
    }
    std::array<char, 64 * 1024> buffer{};
    // The last read usually comes up short and sets the fail state, yet gcount() still tells what
    // arrived. A file of 100000 bytes is hashed as 65536 and then 34464.
    while (in) {
        in.read(buffer.data(), buffer.size());
        const std::streamsize got = in.gcount();
        if (got > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(got)) != 1) {
            log::error("MD5 of '{}': digest failed", path);
            return std::nullopt;
        }
    }
    // Reaching the end also sets the fail bit, so only bad() tells a real read error; without this
    // test, the digest of part of a file would be returned.
    if (in.bad()) {
        log::error("MD5 of '{}': read failed", path);
        return std::nullopt;
    }
    return finishMd5(context.get());
}

std::string base64Encode(std::string_view bytes) {
    std::string encoded;
    // EVP_EncodeBlock takes an int length; longer input goes in whole groups of three bytes.
    constexpr std::size_t kChunk = 3u * 1024u * 1024u;
    // Each started group of three bytes becomes four characters: 4 bytes give 8.
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    while (!bytes.empty()) {
        const std::size_t take = std::min(bytes.size(), kChunk);
        // One byte more than the text, for the terminating zero that EVP_EncodeBlock writes but
        // does not count.
        std::string block((take + 2) / 3 * 4 + 1, '\0');
        const int written =
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(block.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(take));
        encoded.append(block.data(), static_cast<std::size_t>(written));
        bytes.remove_prefix(take);
    }
    return encoded;
}

std::optional<std::string> base64Decode(std::string_view text) {
    // The upper bound is there because EVP_DecodeBlock takes its length as an int.
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) {
        log::error("Base64: length {} is not a whole number of groups", text.size());
        return std::nullopt;
    }
    std::size_t padding = 0;
    // Counts at most two '='; a third is then rejected as an invalid character by the loop below.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    // EVP_DecodeBlock would skip white space around the text, so strictness has to come from this
    // check.
    for (std::size_t i = 0; i + padding < text.size(); ++i) {
        if (!isBase64Character(text[i])) {
            log::error("Base64: invalid character at offset {}", i);
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::string();
    }
    // "TQ==" gets room for 3 bytes, EVP_DecodeBlock reports 3, and taking off the padding of 2
    // leaves the single byte "M".
    std::string decoded(text.size() / 4 * 3, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The second test keeps the unsigned subtraction below from wrapping round.
    if (written < 0 || static_cast<std::size_t>(written) < padding) {
        log::error("Base64: decoding failed");
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    decoded.resize(static_cast<std::size_t>(written) - padding);
    return decoded;
}

}  // namespace engine::Crypto
