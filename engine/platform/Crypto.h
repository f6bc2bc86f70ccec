#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests and encodings the update check, the statistics report and the store receipts rely on.
namespace engine::Crypto {

// Lower-case hexadecimal, 32 characters.
std::string md5Hex(std::string_view text);
// Reads the file in pieces; nothing (logged) when it cannot be read.
std::optional<std::string> md5FileHex(const std::string& path);

// Standard alphabet with "=" padding, no line breaks.
std::string base64Encode(std::string_view bytes);
// Strict: padded, standard alphabet, no white space; nothing (logged) for anything else.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine::Crypto
