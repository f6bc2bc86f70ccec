#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests and encodings the update check, the statistics report, the store receipts and the devserver's
// accounts rely on.
namespace engine::Crypto {

// Lower-case hexadecimal, 32 characters.
std::string md5Hex(std::string_view text);
// Reads the file in pieces; nothing (logged) when it cannot be read.
std::optional<std::string> md5FileHex(const std::string& path);
// SHA-256, lower-case hexadecimal, 64 characters ("" when the crypto library lacks it, logged).
std::string sha256Hex(std::string_view text);

// Standard alphabet with "=" padding, no line breaks.
std::string base64Encode(std::string_view bytes);
// Strict: padded, standard alphabet, no white space; nothing (logged) for anything else.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine::Crypto
