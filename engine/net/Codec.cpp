#include "engine/net/Codec.h"

#include "engine/base/Log.h"

namespace engine::net {

bool isValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // Mostly ASCII keys and ids: skip eight such bytes at a time.
        if (size - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, sizeof(word));
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        std::uint32_t code = 0;
        std::uint32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
            minimum = 0x10000;
        } else {
            return false;
        }
        if (size - i <= extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char next = bytes[i + k];
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and values past the last code point are not UTF-8.
        if (code < minimum || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

namespace detail {

namespace {

// Ids and keys are mostly ASCII: eight bytes at a time, the last word overlapping the one before.
bool isAscii(const std::uint8_t* bytes, std::size_t size) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    if (size < 8) {
        std::uint8_t any = 0;
        for (std::size_t i = 0; i < size; ++i) {
            any |= bytes[i];
        }
        return (any & 0x80) == 0;
    }
    std::uint64_t any = 0;
    std::uint64_t word = 0;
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
    value.resize(length);
    copyBytes(reinterpret_cast<std::uint8_t*>(value.data()), in, length);
    return in + length;
}

void writeFrameHeader(std::uint8_t* out, std::uint16_t typeId, std::size_t payloadSize) {
    storeScalar(out, static_cast<std::uint32_t>(payloadSize + kTypeIdBytes));
    storeScalar(out + kLengthFieldBytes, typeId);
}

void logEncodeFailure(std::string_view schema, std::uint16_t typeId, const std::string& reason) {
    log::error("net: message {} ({}) not sent: {}", typeId, schema, reason);
}

}  // namespace detail

std::vector<std::uint8_t> encodeRawFrame(std::uint16_t typeId, std::span<const std::uint8_t> payload) {
    if (payload.size() + kTypeIdBytes > kMaxFrameLength) {
        log::error("net: message {} not sent: payload of {} bytes makes the frame over the limit of {}",
                   typeId, payload.size(), kMaxFrameLength);
        return {};
    }
    std::vector<std::uint8_t> frame(kFrameHeaderBytes + payload.size());
    detail::writeFrameHeader(frame.data(), typeId, payload.size());
    if (!payload.empty()) {
        std::memcpy(frame.data() + kFrameHeaderBytes, payload.data(), payload.size());
    }
    return frame;
}

void FrameParser::append(std::span<const std::uint8_t> bytes) {
    if (broken_) {
        return;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

FrameParser::Result FrameParser::next(Frame& frame, std::string& error) {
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
    if (available - kLengthFieldBytes < length) {
        return needMore();
    }
    const std::uint8_t* body = buffer_.data() + offset_ + kLengthFieldBytes;
    offset_ += kLengthFieldBytes + length;
    if (length < kTypeIdBytes) {
        error = fmt::format("frame length {} is too short for a type id", length);
        return Result::Malformed;
    }
    frame.typeId = static_cast<std::uint16_t>(body[0] | (body[1] << 8));
    frame.payload.assign(body + kTypeIdBytes, body + length);
    return Result::Frame;
}

FrameParser::Result FrameParser::needMore() {
    // Consumed frames are dropped only here, so a burst of frames costs one move of the remainder.
    if (offset_ > 0) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset_));
        offset_ = 0;
    }
    return Result::NeedMore;
}

void FrameParser::clear() {
    buffer_.clear();
    offset_ = 0;
    broken_ = false;
}

}  // namespace engine::net
