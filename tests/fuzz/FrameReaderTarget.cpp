#include "fuzz/FuzzTargets.h"

#include "engine/net/Codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <vector>

namespace fuzz {
namespace {

using engine::net::FrameParser;

struct Outcome {
    FrameParser::Result result;
    std::uint16_t typeId = 0;
    std::vector<std::uint8_t> payload;
    bool operator==(const Outcome&) const = default;
};

// The frame format as the protocol page states it, read straight off the whole stream.
std::vector<Outcome> model(std::span<const std::uint8_t> bytes, std::uint32_t maxLength, std::size_t& left) {
    std::vector<Outcome> out;
    std::size_t at = 0;
    while (bytes.size() - at >= 4) {
        const std::uint32_t length =
            static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
            static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
        if (length > maxLength) {
            out.push_back({FrameParser::Result::Oversize, 0, {}});
            left = 0;
            return out;
        }
        if (bytes.size() - at - 4 < length) {
            break;
        }
        if (length < 2) {
            out.push_back({FrameParser::Result::Malformed, 0, {}});
        } else {
            const auto body = bytes.subspan(at + 4, length);
            out.push_back({FrameParser::Result::Frame, static_cast<std::uint16_t>(body[0] | body[1] << 8),
                           std::vector<std::uint8_t>(body.begin() + 2, body.end())});
        }
        at += 4 + length;
    }
    left = bytes.size() - at;
    return out;
}

// Drains the parser; stops at the first oversize answer, which ends the stream.
void drain(FrameParser& parser, std::vector<Outcome>& out) {
    while (out.empty() || out.back().result != FrameParser::Result::Oversize) {
        engine::net::Frame frame;
        std::string error;
        const FrameParser::Result result = parser.next(frame, error);
        if (result == FrameParser::Result::NeedMore) {
            return;
        }
        if (result != FrameParser::Result::Frame && error.empty()) {
            fail("a refused frame came without a reason");
        }
        out.push_back(
            {result, result == FrameParser::Result::Frame ? frame.typeId : std::uint16_t{0},
             result == FrameParser::Result::Frame ? std::move(frame.payload) : std::vector<std::uint8_t>{}});
    }
}

}  // namespace

int frameReader(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The first byte picks the length limit (small ones reach the oversize rule with short inputs) and
    // seeds the piece sizes.
    const std::uint8_t control = data[0];
    const std::uint32_t maxLength = (control & 1) != 0 ? engine::net::kMaxFrameLength : 2u + (control >> 1);
    const std::span<const std::uint8_t> stream(data + 1, size - 1);

    std::size_t left = 0;
    const std::vector<Outcome> expected = model(stream, maxLength, left);

    FrameParser whole(maxLength);
    whole.append(stream);
    std::vector<Outcome> seen;
    drain(whole, seen);
    if (seen != expected) {
        fail(fmt::format("the whole stream gave {} results, the model {}", seen.size(), expected.size()));
    }
    const bool oversize = !expected.empty() && expected.back().result == FrameParser::Result::Oversize;
    if (!oversize && whole.buffered() != left) {
        fail(fmt::format("{} bytes buffered after the whole stream, {} left over", whole.buffered(), left));
    }

    FrameParser pieces(maxLength);
    std::vector<Outcome> pieceResults;
    std::uint32_t state = control * 2654435761u + 1;
    for (std::size_t at = 0; at < stream.size();) {
        state = state * 1103515245u + 12345u;
        const std::size_t piece = std::min<std::size_t>(stream.size() - at, 1 + (state >> 16) % 13);
        pieces.append(stream.subspan(at, piece));
        at += piece;
        drain(pieces, pieceResults);
        if (pieces.buffered() > at) {
            fail("the parser holds more bytes than it was given");
        }
    }
    if (pieceResults != expected) {
        fail(fmt::format("the stream in pieces gave {} results, the model {}", pieceResults.size(),
                         expected.size()));
    }
    if (oversize) {
        engine::net::Frame frame;
        std::string error;
        if (pieces.next(frame, error) != FrameParser::Result::Oversize || pieces.buffered() != 0) {
            fail("the reader went on after an oversize frame");
        }
    }
    return 0;
}

}  // namespace fuzz
