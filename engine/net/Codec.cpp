/*
 * Turns bytes from a stream into checked frames and strings, and builds outgoing frames. A frame
 * is a length field, a type id and the payload, where the length counts the type id and payload
 * but not itself; writeFrameHeader() and FrameParser::next() both rely on this. Received bytes go
 * in through append(), then next() is called until it reports that it needs more. The string
 * reader returns the position after what it read, or nullptr once the reason has been handed to
 * the CodecError.
 */
#include "engine/net/Codec.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine::net {

bool isValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    // The well-formed sequences of the Unicode standard (table 3-7): the lead byte fixes the length and
    // the range of the second byte, which is what refuses overlong forms, UTF-16 surrogates and values
    // past the last code point; every other byte after the lead is 80..BF.
    const auto tail = [&](std::size_t at) { return (bytes[at] & 0xC0) == 0x80; };
    while (i < size) {
        const unsigned lead = bytes[i];
        if (lead < 0x80) {
            // Mostly ASCII keys and ids: past this byte, skip eight such bytes at a time.
            ++i;
            std::uint64_t word = 0;
            // i does not pass size, so the subtraction cannot wrap. memcpy reads the word without
            // needing alignment, and a set high bit in any of the eight bytes ends the skip
            // without moving i.
            while (size - i >= 8) {
                std::memcpy(&word, bytes + i, sizeof(word));
                if ((word & 0x8080808080808080ull) != 0) {
                    break;
                }
                i += 8;
            }
            continue;
        }
        const std::size_t left = size - i;
        // 80..BF here is a tail byte without a lead, and C0 and C1 could only start overlong
        // two-byte forms.
        if (lead < 0xC2) {
            return false;
        }
        if (lead < 0xE0) {
            if (left < 2 || !tail(i + 1)) {
                return false;
            }
            i += 2;
            continue;
        }
        if (left < 3) {
            return false;
        }
        const unsigned second = bytes[i + 1];
        if (lead < 0xF0) {
            // E0 A0 80 is U+0800, the first code point that needs three bytes; ED 9F BF is U+D7FF,
            // the last before the surrogates, so ED A0 80 is refused.
            const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned high = lead == 0xED ? 0x9F : 0xBF;
            if (second < low || second > high || !tail(i + 2)) {
                return false;
            }
            i += 3;
            // Chinese text is runs of such sequences: while the lead needs no check of its second byte's
            // range (not E0, not ED), only the two tails are looked at. Anything else goes the long way.
            while (size - i >= 3) {
                const unsigned next = bytes[i];
                if (next < 0xE1 || next > 0xEF || next == 0xED || !tail(i + 1) || !tail(i + 2)) {
                    break;
                }
                i += 3;
            }
            continue;
        }
        if (lead > 0xF4 || left < 4) {
            return false;
        }
        // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte range.
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        if (second < low || second > high || !tail(i + 2) || !tail(i + 3)) {
            return false;
        }
        i += 4;
    }
    return true;
}

namespace detail {

namespace {

// Ids and keys are mostly ASCII: eight bytes at a time, the last word overlapping the one before.
bool isAscii(const std::uint8_t* bytes, std::size_t size) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    // Under eight bytes the overlapping last word would start before the buffer, so the bytes are
    // combined singly; an empty input counts as ASCII.
    if (size < 8) {
        std::uint8_t any = 0;
        for (std::size_t i = 0; i < size; ++i) {
            any |= bytes[i];
        }
        return (any & 0x80) == 0;
    }
    std::uint64_t any = 0;
    std::uint64_t word = 0;
    // For 20 bytes the loop reads words at 0 and 8, and the last word starts at 12. For exactly 8
    // bytes the loop does not run.
    for (std::size_t i = 0; i + 8 < size; i += 8) {
        std::memcpy(&word, bytes + i, 8);
        any |= word;
    }
    std::memcpy(&word, bytes + size - 8, 8);
    return ((any | word) & kHighBits) == 0;
}

}  // namespace

void CodecError::enterIndex(std::size_t index) {
    path_.push_back(fmt::format("[{}]", index));
}

std::string CodecError::describe(std::string_view schema) const {
    std::string text(schema);
    text += ": ";
    if (!path_.empty()) {
        text += "field ";
        bool first = true;
        // The path is read from the last entry pushed to the first, so an inner field must be
        // pushed before its container: hp, [3], units comes out as units[3].hp, with no dot before
        // an index.
        for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
            if (!first && it->front() != '[') {
                text += '.';
            }
            text += *it;
            first = false;
        }
        text += ": ";
    }
    text += message_;
    return text;
}

void failStringTooLong(CodecError& error, std::size_t size) {
    error.fail(fmt::format("string of {} bytes is over the limit of {}", size, kMaxStringBytes));
}

void failListTooLong(CodecError& error, std::size_t size) {
    error.fail(fmt::format("list of {} elements is over the limit of {}", size, kMaxListCount));
}

std::string trailingBytesError(std::string_view schema, std::size_t left) {
    return fmt::format("{}: {} trailing bytes after the last field", schema, left);
}

std::string frameTooBigError(std::size_t payloadSize) {
    return fmt::format("payload of {} bytes makes the frame over the limit of {}", payloadSize,
                       kMaxFrameLength);
}

const std::uint8_t* failShortRead(CodecError& error, std::size_t wanted, std::size_t left) {
    error.fail(fmt::format("needs {} bytes, {} left", wanted, left));
    return nullptr;
}

const std::uint8_t* failBadBool(CodecError& error, std::uint8_t byte) {
    error.fail(fmt::format("bool byte {} is neither 0 nor 1", byte));
    return nullptr;
}

const std::uint8_t* failListCount(CodecError& error, std::size_t count, std::size_t left) {
    error.fail(fmt::format("list count {} runs past the end ({} bytes left)", count, left));
    return nullptr;
}

const std::uint8_t* readStringChecked(const std::uint8_t* in, const std::uint8_t* end, std::string& value,
                                      CodecError& error) {
    if (bytesLeft(in, end) < 2) {
        return failShortRead(error, 2, bytesLeft(in, end));
    }
    const std::size_t length = loadScalar<std::uint16_t>(in);
    in += 2;
    // Tested before the text is read or value is resized, so a false length neither reads past the
    // end nor changes value.
    if (length > bytesLeft(in, end)) {
        error.fail(
            fmt::format("string length {} runs past the end ({} bytes left)", length, bytesLeft(in, end)));
        return nullptr;
    }
    if (!isAscii(in, length) && !isValidUtf8(std::string_view(reinterpret_cast<const char*>(in), length))) {
        error.fail(fmt::format("string of {} bytes is not valid UTF-8", length));
        return nullptr;
    }
    // Over the string's own buffer when it is big enough: a reused message allocates nothing.
    if (value.size() != length) {
        value.resize(length);
    }
    copyBytes(reinterpret_cast<std::uint8_t*>(value.data()), in, length);
    return in + length;
}

Cursor growSink(Sink& sink, Cursor cursor, std::size_t need) {
    // Kept as an offset because resizing may move the bytes; afterwards the returned cursor must
    // replace the one passed in.
    const auto at = static_cast<std::size_t>(cursor.at - sink.data);
    // Doubling keeps repeated small writes cheap, and at + need covers a large one: at 100 of 128
    // bytes, 40 more gives 256, while 300 more gives 400.
    const std::size_t size = std::max(at + need, 2 * sink.size);
    sink.data = sink.resize(sink.bytes, size);
    sink.size = size;
    return {sink.data + at, sink.data + size};
}

Cursor putStringChecked(Cursor cursor, const std::string& value, Sink& sink) {
    return putValue(cursor, value, sink);
}

void writeFrameHeader(std::uint8_t* out, std::uint16_t typeId, std::size_t payloadSize) {
    storeScalar(out, static_cast<std::uint32_t>(payloadSize + kTypeIdBytes));
    storeScalar(out + kLengthFieldBytes, typeId);
}

void logEncodeFailure(std::string_view schema, std::uint16_t typeId, const std::string& reason) {
    log::error("net: message {} ({}) not sent: {}", typeId, schema, reason);
}

}  // namespace detail

FrameBuffer encodeRawFrame(std::uint16_t typeId, std::span<const std::uint8_t> payload) {
    if (payload.size() + kTypeIdBytes > kMaxFrameLength) {
        log::error("net: message {} not sent: payload of {} bytes makes the frame over the limit of {}",
                   typeId, payload.size(), kMaxFrameLength);
        // An empty buffer means refusal; a frame with no payload still has its header bytes.
        return {};
    }
    FrameBuffer frame(kFrameHeaderBytes + payload.size());
    detail::writeFrameHeader(frame.data(), typeId, payload.size());
    if (!payload.empty()) {
        std::memcpy(frame.data() + kFrameHeaderBytes, payload.data(), payload.size());
    }
    return frame;
}

void FrameParser::append(std::span<const std::uint8_t> bytes) {
    // The rest of an oversize frame is not followed to its end, so the next boundary is lost and
    // further bytes are dropped until clear().
    if (broken_) {
        return;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

FrameParser::Result FrameParser::next(Frame& frame, std::string& error) {
    FrameView view;
    const Result result = next(view, error);
    if (result == Result::Frame) {
        frame.typeId = view.typeId;
        frame.payload.assign(view.payload.begin(), view.payload.end());
    }
    return result;
}

// The payload view points into buffer_, so use or copy it before the next append(), clear() or
// next(); the overload that fills a Frame makes that copy.
FrameParser::Result FrameParser::next(FrameView& frame, std::string& error) {
    if (broken_) {
        error = "the stream is past an oversize frame";
        return Result::Oversize;
    }
    const std::size_t available = buffer_.size() - offset_;
    if (available < kLengthFieldBytes) {
        return needMore();
    }
    const auto length = detail::loadScalar<std::uint32_t>(buffer_.data() + offset_);
    // Decided on the header alone, so that an oversize frame is never buffered.
    if (length > maxLength_) {
        broken_ = true;
        buffer_.clear();
        offset_ = 0;
        error = fmt::format("frame length {} is over the limit of {}", length, maxLength_);
        return Result::Oversize;
    }
    // The length field is known to be present here, so the subtraction cannot wrap.
    if (available - kLengthFieldBytes < length) {
        return needMore();
    }
    const std::uint8_t* body = buffer_.data() + offset_ + kLengthFieldBytes;
    // Moved on before the type id test, so a malformed frame is stepped over and the following
    // call starts at the next one.
    offset_ += kLengthFieldBytes + length;
    if (length < kTypeIdBytes) {
        error = fmt::format("frame length {} is too short for a type id", length);
        return Result::Malformed;
    }
    // The low byte comes first: 34 12 is type 0x1234.
    frame.typeId = static_cast<std::uint16_t>(body[0] | (body[1] << 8));
    frame.payload = std::span<const std::uint8_t>(body + kTypeIdBytes, length - kTypeIdBytes);
    return Result::Frame;
}

FrameParser::Result FrameParser::needMore() {
    // Consumed frames are dropped only here, so a burst of frames costs one move of the remainder.
    if (offset_ > 0) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset_));
        offset_ = 0;
    }
    // Room a burst of large frames grew to goes with it once they are read.
    if (buffer_.empty() && buffer_.capacity() > kKeptRoom) {
        // Erasing keeps the vector's capacity; assigning a new vector gives it back.
        buffer_ = std::vector<std::uint8_t>();
    }
    return Result::NeedMore;
}

void FrameParser::clear() {
    buffer_.clear();
    offset_ = 0;
    broken_ = false;
}

}  // namespace engine::net
