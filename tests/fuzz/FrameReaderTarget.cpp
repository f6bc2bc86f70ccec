#include "fuzz/FuzzTargets.h"

#include "engine/net/Codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace fuzz {
namespace {

using engine::net::FrameParser;

// What the model expects of one frame: its payload is a stretch of the stream, not a copy.
struct Outcome {
    FrameParser::Result result;
    std::uint16_t typeId = 0;
    std::size_t at = 0;
    std::size_t length = 0;
};

// The frame format as the protocol page states it, read straight off the whole stream.
void model(std::span<const std::uint8_t> bytes, std::uint32_t maxLength, std::vector<Outcome>& out,
           std::size_t& left) {
    out.clear();
    std::size_t at = 0;
    while (bytes.size() - at >= 4) {
        const std::uint32_t length =
            static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
            static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
        if (length > maxLength) {
            out.push_back({FrameParser::Result::Oversize});
            left = 0;
            return;
        }
        if (bytes.size() - at - 4 < length) {
            break;
        }
        if (length < 2) {
            out.push_back({FrameParser::Result::Malformed});
        } else {
            out.push_back({FrameParser::Result::Frame,
                           static_cast<std::uint16_t>(bytes[at + 4] | bytes[at + 5] << 8), at + 6,
                           length - 2});
        }
        at += 4 + length;
    }
    left = bytes.size() - at;
}

// Drains a parser and holds each answer against the model's next one as it comes; nothing is gathered or
// copied, so that an input costs the parser's work and little else. Stops at the first oversize answer,
// which ends the stream.
class Checker {
  public:
    Checker(const char* how, std::span<const std::uint8_t> stream, const std::vector<Outcome>& expected)
        : how_(how), stream_(stream), expected_(expected) {}

    void drain(FrameParser& parser) {
        while (!stopped_) {
            frame_.typeId = 0;
            frame_.payload.clear();
            error_.clear();
            const FrameParser::Result result = parser.next(frame_, error_);
            if (result == FrameParser::Result::NeedMore) {
                return;
            }
            if (result != FrameParser::Result::Frame && error_.empty()) {
                fail("a refused frame came without a reason");
            }
            if (seen_ == expected_.size()) {
                fail(fmt::format("{} gave more than the model's {} results", how_, expected_.size()));
            }
            const Outcome& want = expected_[seen_];
            const bool same =
                result == want.result &&
                (result != FrameParser::Result::Frame ||
                 (frame_.typeId == want.typeId &&
                  std::equal(frame_.payload.begin(), frame_.payload.end(), stream_.begin() + want.at,
                             stream_.begin() + want.at + want.length)));
            if (!same) {
                fail(fmt::format("result {} of {} differs from the model's", seen_, how_));
            }
            ++seen_;
            stopped_ = result == FrameParser::Result::Oversize;
        }
    }

    void finish() const {
        if (seen_ != expected_.size()) {
            fail(fmt::format("{} gave {} results, the model {}", how_, seen_, expected_.size()));
        }
    }

  private:
    const char* how_;
    std::span<const std::uint8_t> stream_;
    const std::vector<Outcome>& expected_;
    std::size_t seen_ = 0;
    bool stopped_ = false;
    // Kept across answers, as a reader's caller keeps them.
    engine::net::Frame frame_;
    std::string error_;
};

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

    // Kept from input to input: the model's list need not be allocated again for each.
    static std::vector<Outcome> expected;
    std::size_t left = 0;
    model(stream, maxLength, expected, left);

    FrameParser whole(maxLength);
    whole.append(stream);
    Checker wholeCheck("the whole stream", stream, expected);
    wholeCheck.drain(whole);
    wholeCheck.finish();
    const bool oversize = !expected.empty() && expected.back().result == FrameParser::Result::Oversize;
    if (!oversize && whole.buffered() != left) {
        fail(fmt::format("{} bytes buffered after the whole stream, {} left over", whole.buffered(), left));
    }

    FrameParser pieces(maxLength);
    Checker pieceCheck("the stream in pieces", stream, expected);
    std::uint32_t state = control * 2654435761u + 1;
    for (std::size_t at = 0; at < stream.size();) {
        state = state * 1103515245u + 12345u;
        const std::size_t piece = std::min<std::size_t>(stream.size() - at, 1 + (state >> 16) % 13);
        pieces.append(stream.subspan(at, piece));
        at += piece;
        pieceCheck.drain(pieces);
        if (pieces.buffered() > at) {
            fail("the parser holds more bytes than it was given");
        }
    }
    pieceCheck.finish();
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
