#pragma once

// The used part of a parsed JSON document's tape (simdjson's DOM layout): a parser's buffers are sized for
// the worst case, so a document kept past the next parse copies only these words and text bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

struct TapeExtent {
    std::size_t words = 0;
    std::size_t textBytes = 0;
};

inline TapeExtent usedTapeExtent(const std::uint64_t* tape, const std::uint8_t* strings) {
    constexpr std::uint64_t kPayload = 0x00FFFFFFFFFFFFFF;
    // The first word points past the closing root word.
    TapeExtent extent{static_cast<std::size_t>(tape[0] & kPayload), 0};
    for (std::size_t at = 1; at < extent.words; ++at) {
        switch (static_cast<char>(tape[at] >> 56)) {
            case '"': {
                const auto offset = static_cast<std::size_t>(tape[at] & kPayload);
                std::uint32_t length = 0;
                std::memcpy(&length, strings + offset, sizeof length);
                extent.textBytes = std::max(extent.textBytes, offset + sizeof length + length + 1);
                break;
            }
            case 'l':
            case 'u':
            case 'd':
                // A number's value takes the next word.
                ++at;
                break;
            default:
                break;
        }
    }
    return extent;
}

}  // namespace engine
