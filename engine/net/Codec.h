#pragma once

#include "engine/net/Schema.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The wire codec (docs/PROTOCOL.md): a frame is `u32 length` (the bytes after it), `u16 type id`, payload.
// Integers are little-endian, BOOL one byte, FLOAT/DOUBLE IEEE-754, STRING `u16 byte length` + UTF-8, a list
// `u16 count` + elements, nested records inline. Encoding walks the schema's field list, so the wire order
// is the declaration order.

namespace engine::net {

inline constexpr std::size_t kLengthFieldBytes = 4;
inline constexpr std::size_t kTypeIdBytes = 2;
inline constexpr std::size_t kFrameHeaderBytes = kLengthFieldBytes + kTypeIdBytes;
// Largest value of the length field (type id + payload); a bigger frame closes the connection.
inline constexpr std::uint32_t kMaxFrameLength = 4u * 1024u * 1024u;
inline constexpr std::size_t kMaxStringBytes = 0xFFFF;
inline constexpr std::size_t kMaxListCount = 0xFFFF;

struct Frame {
    std::uint16_t typeId = 0;
    std::vector<std::uint8_t> payload;
};

bool isValidUtf8(std::string_view text);

namespace detail {

// Where a codec error happened, gathered innermost first while the recursion unwinds.
class CodecError {
  public:
    void fail(std::string message) { message_ = std::move(message); }
    void enter(std::string_view segment) { path_.emplace_back(segment); }
    void enterIndex(std::size_t index);
    // "<schema>: field a.b[2].c: <message>"
    std::string describe(std::string_view schema) const;

  private:
    std::string message_;
    std::vector<std::string> path_;
};

// The fewest bytes a value of T can take on the wire; bounds list counts before anything is allocated.
template <class T>
std::size_t minWireSize() {
    if constexpr (isScalar<T>) {
        return sizeof(T);
    } else if constexpr (std::is_same_v<T, std::string> || IsVector<T>::value) {
        return 2;
    } else {
        static const std::size_t size = [] {
            std::size_t total = 0;
            const T sample{};
            forEachField(sample, [&](std::string_view, const auto& member) {
                total += minWireSize<std::remove_cvref_t<decltype(member)>>();
            });
            return total;
        }();
        return size;
    }
}

// ---- encoding: one pass that sizes and checks, one that writes into the exact buffer ----

// Out of line, so that the message texts are built once and not in every schema's instantiation.
void failStringTooLong(CodecError& error, std::size_t size);
void failListTooLong(CodecError& error, std::size_t size);
std::string trailingBytesError(std::string_view schema, std::size_t left);
std::string frameTooBigError(std::size_t payloadSize);

template <class T>
bool encodedSize(const T& value, std::size_t& size, CodecError& error);

template <Schema S>
bool recordSize(const S& record, std::size_t& size, CodecError& error) {
    bool ok = true;
    forEachField(record, [&](std::string_view name, const auto& member) {
        if (ok && !encodedSize(member, size, error)) {
            error.enter(name);
            ok = false;
        }
    });
    return ok;
}

template <class T>
bool encodedSize(const T& value, std::size_t& size, CodecError& error) {
    if constexpr (isScalar<T>) {
        size += sizeof(T);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.size() > kMaxStringBytes) {
            failStringTooLong(error, value.size());
            return false;
        }
        size += 2 + value.size();
    } else if constexpr (IsVector<T>::value) {
        if (value.size() > kMaxListCount) {
            failListTooLong(error, value.size());
            return false;
        }
        size += 2;
        using Element = typename IsVector<T>::Element;
        if constexpr (isScalar<Element>) {
            size += value.size() * sizeof(Element);
        } else {
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (!encodedSize(value[i], size, error)) {
                    error.enterIndex(i);
                    return false;
                }
            }
        }
    } else {
        return recordSize(value, size, error);
    }
    return true;
}

class Writer {
  public:
    explicit Writer(std::uint8_t* out) : out_(out) {}

    template <class T>
    void scalar(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            *out_++ = value ? 1 : 0;
        } else if constexpr (std::is_same_v<T, float>) {
            scalar(std::bit_cast<std::uint32_t>(value));
        } else if constexpr (std::is_same_v<T, double>) {
            scalar(std::bit_cast<std::uint64_t>(value));
        } else {
            using Unsigned = std::make_unsigned_t<T>;
            auto bits = static_cast<Unsigned>(value);
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(out_, &bits, sizeof(bits));
                out_ += sizeof(bits);
            } else {
                for (std::size_t i = 0; i < sizeof(T); ++i) {
                    *out_++ = static_cast<std::uint8_t>(bits >> (8 * i));
                }
            }
        }
    }
    void bytes(const void* data, std::size_t size) {
        if (size > 0) {
            std::memcpy(out_, data, size);
            out_ += size;
        }
    }

  private:
    std::uint8_t* out_;
};

template <class T>
void writeValue(Writer& writer, const T& value) {
    if constexpr (isScalar<T>) {
        writer.scalar(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.scalar(static_cast<std::uint16_t>(value.size()));
        writer.bytes(value.data(), value.size());
    } else if constexpr (IsVector<T>::value) {
        writer.scalar(static_cast<std::uint16_t>(value.size()));
        for (const auto& element : value) {
            writeValue(writer, static_cast<const typename IsVector<T>::Element&>(element));
        }
    } else {
        forEachField(value, [&](std::string_view, const auto& member) { writeValue(writer, member); });
    }
}

// ---- decoding: every read is checked against the bytes left ----

class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size, CodecError& error)
        : data_(data), left_(size), error_(error) {}

    std::size_t left() const { return left_; }
    CodecError& error() { return error_; }

    template <class T>
    bool scalar(T& value) {
        if (left_ < sizeof(T)) {
            return shortRead(sizeof(T));
        }
        if constexpr (std::is_same_v<T, bool>) {
            const std::uint8_t byte = *data_;
            if (byte > 1) {
                error_.fail(fmt::format("bool byte {} is neither 0 nor 1", byte));
                return false;
            }
            value = byte == 1;
            advance(1);
        } else if constexpr (std::is_same_v<T, float>) {
            std::uint32_t bits = 0;
            scalar(bits);
            value = std::bit_cast<float>(bits);
        } else if constexpr (std::is_same_v<T, double>) {
            std::uint64_t bits = 0;
            scalar(bits);
            value = std::bit_cast<double>(bits);
        } else {
            using Unsigned = std::make_unsigned_t<T>;
            Unsigned bits = 0;
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(&bits, data_, sizeof(bits));
            } else {
                for (std::size_t i = 0; i < sizeof(T); ++i) {
                    bits = static_cast<Unsigned>(bits | (static_cast<Unsigned>(data_[i]) << (8 * i)));
                }
            }
            value = static_cast<T>(bits);
            advance(sizeof(T));
        }
        return true;
    }

    bool string(std::string& value) {
        std::uint16_t length = 0;
        if (!scalar(length)) {
            return false;
        }
        if (length > left_) {
            error_.fail(fmt::format("string length {} runs past the end ({} bytes left)", length, left_));
            return false;
        }
        const std::string_view text(reinterpret_cast<const char*>(data_), length);
        if (!isValidUtf8(text)) {
            error_.fail(fmt::format("string of {} bytes is not valid UTF-8", length));
            return false;
        }
        value.assign(text);
        advance(length);
        return true;
    }

    // Reads a list count and checks that the elements can fit in the bytes left.
    bool listCount(std::uint16_t& count, std::size_t minElementSize) {
        if (!scalar(count)) {
            return false;
        }
        if (minElementSize > 0 && count > left_ / minElementSize) {
            error_.fail(fmt::format("list count {} runs past the end ({} bytes left)", count, left_));
            return false;
        }
        return true;
    }

  private:
    bool shortRead(std::size_t wanted) {
        error_.fail(fmt::format("needs {} bytes, {} left", wanted, left_));
        return false;
    }
    void advance(std::size_t count) {
        data_ += count;
        left_ -= count;
    }

    const std::uint8_t* data_;
    std::size_t left_;
    CodecError& error_;
};

template <class T>
bool readValue(Reader& reader, T& value);

template <Schema S>
bool readRecord(Reader& reader, S& record) {
    bool ok = true;
    forEachField(record, [&](std::string_view name, auto& member) {
        if (ok && !readValue(reader, member)) {
            reader.error().enter(name);
            ok = false;
        }
    });
    return ok;
}

template <class T>
bool readValue(Reader& reader, T& value) {
    if constexpr (isScalar<T>) {
        return reader.scalar(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return reader.string(value);
    } else if constexpr (IsVector<T>::value) {
        using Element = typename IsVector<T>::Element;
        std::uint16_t count = 0;
        if (!reader.listCount(count, minWireSize<Element>())) {
            return false;
        }
        value.clear();
        value.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            Element element{};
            if (!readValue(reader, element)) {
                reader.error().enterIndex(i);
                return false;
            }
            value.push_back(std::move(element));
        }
        return true;
    } else {
        return readRecord(reader, value);
    }
}

void writeFrameHeader(std::uint8_t* out, std::uint16_t typeId, std::size_t payloadSize);
void logEncodeFailure(std::string_view schema, std::uint16_t typeId, const std::string& reason);

}  // namespace detail

// Appends the payload of `msg` to `out`. Fails, leaving `out` as it was, when a string or list is over its
// limit; `error` then says which field.
template <Schema S>
bool encodePayload(const S& msg, std::vector<std::uint8_t>& out, std::string& error) {
    detail::CodecError codecError;
    std::size_t size = 0;
    if (!detail::recordSize(msg, size, codecError)) {
        error = codecError.describe(schemaName<S>());
        return false;
    }
    const std::size_t start = out.size();
    out.resize(start + size);
    detail::Writer writer(out.data() + start);
    detail::writeValue(writer, msg);
    return true;
}

// Decodes exactly `payload` into `out` (reset first). Fails on a short payload, a length or count that runs
// past the end, a malformed value or trailing bytes; nothing past the end of `payload` is read.
template <Schema S>
bool decodePayload(std::span<const std::uint8_t> payload, S& out, std::string& error) {
    out = S{};
    detail::CodecError codecError;
    detail::Reader reader(payload.data(), payload.size(), codecError);
    if (!detail::readRecord(reader, out)) {
        error = codecError.describe(schemaName<S>());
        return false;
    }
    if (reader.left() != 0) {
        error = detail::trailingBytesError(schemaName<S>(), reader.left());
        return false;
    }
    return true;
}

// A whole frame for `typeId`. On failure (a field over its limit, a frame over kMaxFrameLength) it logs
// an error and returns an empty vector: such a message is never sent.
template <Schema S>
std::vector<std::uint8_t> encodeFrame(std::uint16_t typeId, const S& msg) {
    detail::CodecError codecError;
    std::size_t size = 0;
    if (!detail::recordSize(msg, size, codecError)) {
        detail::logEncodeFailure(schemaName<S>(), typeId, codecError.describe(schemaName<S>()));
        return {};
    }
    if (size + kTypeIdBytes > kMaxFrameLength) {
        detail::logEncodeFailure(schemaName<S>(), typeId, detail::frameTooBigError(size));
        return {};
    }
    std::vector<std::uint8_t> frame(kFrameHeaderBytes + size);
    detail::writeFrameHeader(frame.data(), typeId, size);
    detail::Writer writer(frame.data() + kFrameHeaderBytes);
    detail::writeValue(writer, msg);
    return frame;
}

// A frame around an already encoded payload; empty (and logged) when over the limit.
std::vector<std::uint8_t> encodeRawFrame(std::uint16_t typeId, std::span<const std::uint8_t> payload);

// Splits a byte stream into frames. A frame whose length cannot hold a type id is dropped (Malformed) and
// the stream goes on after it; a length over the limit (Oversize) leaves the stream unusable: the owner
// closes the connection.
class FrameParser {
  public:
    enum class Result { Frame, NeedMore, Malformed, Oversize };

    explicit FrameParser(std::uint32_t maxLength = kMaxFrameLength) : maxLength_(maxLength) {}

    void append(std::span<const std::uint8_t> bytes);
    Result next(Frame& frame, std::string& error);
    std::size_t buffered() const { return buffer_.size() - offset_; }
    void clear();

  private:
    Result needMore();

    std::vector<std::uint8_t> buffer_;
    std::size_t offset_ = 0;
    std::uint32_t maxLength_;
    bool broken_ = false;
};

}  // namespace engine::net
