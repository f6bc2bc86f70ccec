#pragma once

#include "engine/net/Schema.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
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

// Each record's walk is inlined whole, so that its field positions fold into constants, and each list is
// one function around the loop over its elements: the code of a schema stays per use, not per message.
#if defined(__GNUC__)
#define HG_CODEC_WALK [[gnu::flatten]]
#define HG_CODEC_LIST [[gnu::noinline, gnu::flatten]]
#else
#define HG_CODEC_WALK
#define HG_CODEC_LIST
#endif

// ---- what the codec knows of a type at compile time ----
//
// `fixed`: every value takes the same `size` bytes (scalars and records of fixed members); otherwise `size`
// is the fewest bytes a value can take, which bounds list counts before anything is allocated. `raw`: the
// object's bytes are its wire bytes (little-endian host, no bool, no padding), so a list of it is one copy.

template <class T>
struct WireFacts;

template <class T>
constexpr bool isRawScalar =
    isScalar<T> && !std::is_same_v<T, bool> && std::endian::native == std::endian::little;

template <class T>
requires isScalar<T>
struct WireFacts<T> {
    static constexpr bool fixed = true;
    static constexpr std::size_t size = std::is_same_v<T, bool> ? 1 : sizeof(T);
    static constexpr bool raw = isRawScalar<T>;
};

template <>
struct WireFacts<std::string> {
    static constexpr bool fixed = false;
    static constexpr std::size_t size = 2;
    static constexpr bool raw = false;
};

template <class T, class A>
struct WireFacts<std::vector<T, A>> {
    static constexpr bool fixed = false;
    static constexpr std::size_t size = 2;
    static constexpr bool raw = false;
};

template <class... T>
struct RecordFacts {
    // The member types with the closing void dropped.
    template <class F>
    static constexpr void each(F&& visit) {
        (visitOne<T>(visit), ...);
    }
    template <class M, class F>
    static constexpr void visitOne(F& visit) {
        if constexpr (!std::is_void_v<M>) {
            visit(static_cast<M*>(nullptr));
        }
    }
    static constexpr std::size_t count = sizeof...(T) - 1;
};

template <class List>
struct FactsOf;
template <class... T>
struct FactsOf<FieldTypeList<T...>> {
    using type = RecordFacts<T...>;
};

template <Schema S>
using FieldFacts = typename FactsOf<typename S::hgFieldTypes>::type;

template <Schema S>
struct WireFacts<S> {
    static constexpr bool fixed = [] {
        bool all = true;
        FieldFacts<S>::each([&]<class M>(M*) { all = all && WireFacts<M>::fixed; });
        return all;
    }();
    static constexpr std::size_t size = [] {
        std::size_t total = 0;
        FieldFacts<S>::each([&]<class M>(M*) { total += WireFacts<M>::size; });
        return total;
    }();
    // The layout rule of a standard-layout struct: each member at the next offset aligned for it. When the
    // wire offsets already are aligned and nothing trails, the object is its wire bytes.
    static constexpr bool raw = [] {
        if constexpr (!std::is_standard_layout_v<S> || !std::is_trivially_copyable_v<S>) {
            return false;
        } else {
            bool ok = FieldFacts<S>::count > 0;
            std::size_t offset = 0;
            FieldFacts<S>::each([&]<class M>(M*) {
                if constexpr (WireFacts<M>::raw) {
                    ok = ok && offset % alignof(M) == 0 && sizeof(M) == WireFacts<M>::size;
                    offset += sizeof(M);
                } else {
                    ok = false;
                }
            });
            return ok && offset == sizeof(S);
        }
    }();
    // For each field, the bytes of the run of fixed fields that starts at it (0 for a field of variable
    // size), so that one check covers the run.
    static constexpr auto runs = [] {
        std::array<std::size_t, FieldFacts<S>::count + 1> sizes{};
        std::size_t i = 0;
        FieldFacts<S>::each([&]<class M>(M*) { sizes[i++] = WireFacts<M>::fixed ? WireFacts<M>::size : 0; });
        std::array<std::size_t, FieldFacts<S>::count + 1> result{};
        std::size_t run = 0;
        for (std::size_t k = FieldFacts<S>::count; k-- > 0;) {
            run = sizes[k] == 0 ? 0 : run + sizes[k];
            result[k] = run;
        }
        return result;
    }();
    // The bytes of the fixed fields together, which the size pass adds without visiting them.
    static constexpr std::size_t fixedPart = [] {
        std::size_t total = 0;
        FieldFacts<S>::each([&]<class M>(M*) {
            if constexpr (WireFacts<M>::fixed) {
                total += WireFacts<M>::size;
            }
        });
        return total;
    }();
};

// ---- scalar bytes ----

template <class T>
inline void storeScalar(std::uint8_t* out, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        *out = value ? 1 : 0;
    } else if constexpr (std::is_same_v<T, float>) {
        storeScalar(out, std::bit_cast<std::uint32_t>(value));
    } else if constexpr (std::is_same_v<T, double>) {
        storeScalar(out, std::bit_cast<std::uint64_t>(value));
    } else {
        using Unsigned = std::make_unsigned_t<T>;
        auto bits = static_cast<Unsigned>(value);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out, &bits, sizeof(bits));
        } else {
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
            }
        }
    }
}

// Not for bool, whose byte needs checking.
template <class T>
inline T loadScalar(const std::uint8_t* in) {
    if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<float>(loadScalar<std::uint32_t>(in));
    } else if constexpr (std::is_same_v<T, double>) {
        return std::bit_cast<double>(loadScalar<std::uint64_t>(in));
    } else {
        using Unsigned = std::make_unsigned_t<T>;
        Unsigned bits = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&bits, in, sizeof(bits));
        } else {
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                bits = static_cast<Unsigned>(bits | (static_cast<Unsigned>(in[i]) << (8 * i)));
            }
        }
        return static_cast<T>(bits);
    }
}

// Copies of a few dozen bytes (ids, short lists) inline rather than through a call.
inline void copyBytes(std::uint8_t* out, const std::uint8_t* in, std::size_t count) {
    if (count >= 16) {
        if (count > 64) {
            std::memcpy(out, in, count);
            return;
        }
        for (std::size_t i = 0; i + 16 < count; i += 16) {
            std::memcpy(out + i, in + i, 16);
        }
        std::memcpy(out + count - 16, in + count - 16, 16);
    } else if (count >= 8) {
        std::memcpy(out, in, 8);
        std::memcpy(out + count - 8, in + count - 8, 8);
    } else if (count >= 4) {
        std::memcpy(out, in, 4);
        std::memcpy(out + count - 4, in + count - 4, 4);
    } else if (count > 0) {
        out[0] = in[0];
        out[count / 2] = in[count / 2];
        out[count - 1] = in[count - 1];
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
HG_CODEC_WALK bool recordSize(const S& record, std::size_t& size, CodecError& error) {
    using Facts = WireFacts<S>;
    size += Facts::fixedPart;
    if constexpr (Facts::fixed) {
        return true;
    } else {
        bool ok = true;
        forEachField(record, [&](std::string_view name, const auto& member) {
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (!WireFacts<M>::fixed) {
                if (ok && !encodedSize(member, size, error)) {
                    error.enter(name);
                    ok = false;
                }
            }
        });
        return ok;
    }
}

template <class E, class A>
HG_CODEC_LIST bool listSize(const std::vector<E, A>& list, std::size_t& size, CodecError& error) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!encodedSize(list[i], size, error)) {
            error.enterIndex(i);
            return false;
        }
    }
    return true;
}

template <class T>
bool encodedSize(const T& value, std::size_t& size, CodecError& error) {
    if constexpr (WireFacts<T>::fixed) {
        size += WireFacts<T>::size;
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
        if constexpr (WireFacts<Element>::fixed) {
            size += value.size() * WireFacts<Element>::size;
        } else {
            return listSize(value, size, error);
        }
    } else {
        return recordSize(value, size, error);
    }
    return true;
}

// Each step takes the write position and returns the one after what it wrote, so that the position stays
// in a register instead of being stored after every byte.
template <class T>
std::uint8_t* writeValue(std::uint8_t* out, const T& value);
template <class E, class A>
std::uint8_t* writeList(std::uint8_t* out, const std::vector<E, A>& list);

template <class E, class A>
HG_CODEC_LIST std::uint8_t* writeElements(std::uint8_t* out, const std::vector<E, A>& list) {
    for (const E& element : list) {
        out = writeValue(out, element);
    }
    return out;
}

template <class E, class A>
std::uint8_t* writeList(std::uint8_t* out, const std::vector<E, A>& list) {
    storeScalar(out, static_cast<std::uint16_t>(list.size()));
    out += 2;
    if constexpr (WireFacts<E>::raw) {
        copyBytes(out, reinterpret_cast<const std::uint8_t*>(list.data()), list.size() * sizeof(E));
        return out + list.size() * sizeof(E);
    } else if constexpr (std::is_same_v<E, bool>) {
        for (const bool flag : list) {
            *out++ = flag ? 1 : 0;
        }
        return out;
    } else if constexpr (WireFacts<E>::fixed) {
        for (const E& element : list) {
            out = writeValue(out, element);
        }
        return out;
    } else {
        return writeElements(out, list);
    }
}

template <class T>
HG_CODEC_WALK std::uint8_t* writeValue(std::uint8_t* out, const T& value) {
    if constexpr (isScalar<T>) {
        storeScalar(out, value);
        return out + WireFacts<T>::size;
    } else if constexpr (std::is_same_v<T, std::string>) {
        storeScalar(out, static_cast<std::uint16_t>(value.size()));
        out += 2;
        copyBytes(out, reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
        return out + value.size();
    } else if constexpr (IsVector<T>::value) {
        return writeList(out, value);
    } else if constexpr (WireFacts<T>::raw) {
        std::memcpy(out, &value, sizeof(T));
        return out + sizeof(T);
    } else {
        forEachField(value, [&](std::string_view, const auto& member) { out = writeValue(out, member); });
        return out;
    }
}

// ---- decoding: every read is checked against the bytes left ----
//
// Each step takes the read position and the end and returns the position after what it read, or null when
// the payload is refused (the error then says why and, as the recursion unwinds, where). Reads of a run of
// fixed fields are checked once for the whole run; the lists of fixed elements once for the whole list.

inline constexpr std::uint8_t kNoBytes = 0;

const std::uint8_t* failShortRead(CodecError& error, std::size_t wanted, std::size_t left);
const std::uint8_t* failBadBool(CodecError& error, std::uint8_t byte);
const std::uint8_t* failListCount(CodecError& error, std::size_t count, std::size_t left);
const std::uint8_t* readStringChecked(const std::uint8_t* in, const std::uint8_t* end, std::string& value,
                                      CodecError& error);

inline std::size_t bytesLeft(const std::uint8_t* in, const std::uint8_t* end) {
    return static_cast<std::size_t>(end - in);
}

template <class T>
const std::uint8_t* readValue(const std::uint8_t* in, const std::uint8_t* end, T& value, CodecError& error);

// Whether `count` bytes (at most 32) are all ASCII, in a few overlapping word loads.
inline bool isShortAscii(const std::uint8_t* in, std::size_t count) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    if (count >= 8) {
        std::uint64_t any = loadScalar<std::uint64_t>(in) | loadScalar<std::uint64_t>(in + count - 8);
        if (count > 16) {
            any |= loadScalar<std::uint64_t>(in + 8) | loadScalar<std::uint64_t>(in + count - 16);
        }
        return (any & kHighBits) == 0;
    }
    if (count >= 4) {
        return ((loadScalar<std::uint32_t>(in) | loadScalar<std::uint32_t>(in + count - 4)) & 0x80808080u) ==
               0;
    }
    std::uint8_t any = 0;
    for (std::size_t i = 0; i < count; ++i) {
        any |= in[i];
    }
    return (any & 0x80) == 0;
}

// Short ASCII text (ids, keys) here; anything else, and every error, in the checked path.
inline const std::uint8_t* readString(const std::uint8_t* in, const std::uint8_t* end, std::string& value,
                                      CodecError& error) {
    if (bytesLeft(in, end) >= 2) {
        const std::size_t length = loadScalar<std::uint16_t>(in);
        if (length <= 32 && length <= bytesLeft(in, end) - 2 && isShortAscii(in + 2, length)) {
            value.resize(length);
            copyBytes(reinterpret_cast<std::uint8_t*>(value.data()), in + 2, length);
            return in + 2 + length;
        }
    }
    return readStringChecked(in, end, value, error);
}

// A fixed value whose bytes are known to be there.
template <class T>
const std::uint8_t* readFixed(const std::uint8_t* in, T& value, CodecError& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (*in > 1) {
            return failBadBool(error, *in);
        }
        value = *in == 1;
        return in + 1;
    } else if constexpr (isScalar<T>) {
        value = loadScalar<T>(in);
        return in + sizeof(T);
    } else if constexpr (WireFacts<T>::raw) {
        std::memcpy(&value, in, sizeof(T));
        return in + sizeof(T);
    } else {
        forEachField(value, [&](std::string_view name, auto& member) {
            if (in != nullptr) {
                in = readFixed(in, member, error);
                if (in == nullptr) {
                    error.enter(name);
                }
            }
        });
        return in;
    }
}

// Field by field with a check before each read: the path that finds which field of a short run ran out.
template <Schema S>
const std::uint8_t* readRecordChecked(const std::uint8_t* in, const std::uint8_t* end, S& record,
                                      CodecError& error) {
    forEachField(record, [&](std::string_view name, auto& member) {
        if (in != nullptr) {
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (isScalar<M>) {
                in = bytesLeft(in, end) < WireFacts<M>::size
                         ? failShortRead(error, WireFacts<M>::size, bytesLeft(in, end))
                         : readFixed(in, member, error);
            } else if constexpr (Schema<M>) {
                in = readRecordChecked(in, end, member, error);
            } else {
                in = readValue(in, end, member, error);
            }
            if (in == nullptr) {
                error.enter(name);
            }
        }
    });
    return in;
}

template <Schema S>
HG_CODEC_WALK const std::uint8_t* readRecord(const std::uint8_t* in, const std::uint8_t* end, S& record,
                                             CodecError& error) {
    using Facts = WireFacts<S>;
    if constexpr (Facts::fixed) {
        return bytesLeft(in, end) >= Facts::size ? readFixed(in, record, error)
                                                 : readRecordChecked(in, end, record, error);
    } else {
        const std::uint8_t* const start = in;
        bool shortRun = false;
        std::size_t index = 0;
        forEachField(record, [&](std::string_view name, auto& member) {
            const std::size_t field = index++;
            if (in == nullptr) {
                return;
            }
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (WireFacts<M>::fixed) {
                // A run starts after a field of variable size; the fields after it in the run are covered.
                if (field == 0 || Facts::runs[field - 1] == 0) {
                    if (bytesLeft(in, end) < Facts::runs[field]) {
                        shortRun = true;
                        in = nullptr;
                        return;
                    }
                }
                in = readFixed(in, member, error);
            } else {
                in = readValue(in, end, member, error);
            }
            if (in == nullptr) {
                error.enter(name);
            }
        });
        return shortRun ? readRecordChecked(start, end, record, error) : in;
    }
}

// Out of line: a list decoded over again mostly keeps its length.
template <class E, class A>
[[gnu::noinline]] void resizeList(std::vector<E, A>& list, std::size_t count) {
    list.resize(count);
}

// The elements of variable size, one function per element type.
template <class E, class A>
HG_CODEC_LIST const std::uint8_t* readElements(const std::uint8_t* in, const std::uint8_t* end,
                                               std::vector<E, A>& list, CodecError& error) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        in = readValue(in, end, list[i], error);
        if (in == nullptr) {
            error.enterIndex(i);
            return nullptr;
        }
    }
    return in;
}

template <class E, class A>
const std::uint8_t* readList(const std::uint8_t* in, const std::uint8_t* end, std::vector<E, A>& list,
                             CodecError& error) {
    if (bytesLeft(in, end) < 2) {
        return failShortRead(error, 2, bytesLeft(in, end));
    }
    const std::size_t count = loadScalar<std::uint16_t>(in);
    in += 2;
    // The count against the fewest bytes its elements can take, before anything is allocated.
    if (count * WireFacts<E>::size > bytesLeft(in, end)) {
        return failListCount(error, count, bytesLeft(in, end));
    }
    // Elements already there are decoded over, so that a reused message keeps its buffers.
    if (list.size() != count) {
        resizeList(list, count);
    }
    if constexpr (WireFacts<E>::raw) {
        copyBytes(reinterpret_cast<std::uint8_t*>(list.data()), in, count * sizeof(E));
        return in + count * sizeof(E);
    } else if constexpr (std::is_same_v<E, bool>) {
        for (std::size_t i = 0; i < count; ++i) {
            if (in[i] > 1) {
                failBadBool(error, in[i]);
                error.enterIndex(i);
                return nullptr;
            }
            list[i] = in[i] == 1;
        }
        return in + count;
    } else if constexpr (WireFacts<E>::fixed) {
        // The count check covered every element's bytes.
        for (std::size_t i = 0; i < count; ++i) {
            in = readFixed(in, list[i], error);
            if (in == nullptr) {
                error.enterIndex(i);
                return nullptr;
            }
        }
        return in;
    } else {
        return readElements(in, end, list, error);
    }
}

template <class T>
const std::uint8_t* readValue(const std::uint8_t* in, const std::uint8_t* end, T& value, CodecError& error) {
    if constexpr (isScalar<T>) {
        return bytesLeft(in, end) < WireFacts<T>::size
                   ? failShortRead(error, WireFacts<T>::size, bytesLeft(in, end))
                   : readFixed(in, value, error);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return readString(in, end, value, error);
    } else if constexpr (IsVector<T>::value) {
        return readList(in, end, value, error);
    } else {
        return readRecord(in, end, value, error);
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
    detail::writeValue(out.data() + start, msg);
    return true;
}

// Decodes exactly `payload` into `out`. Every field of `out` is overwritten, so a message decoded into
// again keeps its strings' and lists' buffers. Fails on a short payload, a length or count that runs past
// the end, a malformed value or trailing bytes, and then leaves `out` empty; nothing past the end of
// `payload` is read.
template <Schema S>
bool decodePayload(std::span<const std::uint8_t> payload, S& out, std::string& error) {
    detail::CodecError codecError;
    const std::uint8_t* const begin = payload.empty() ? &detail::kNoBytes : payload.data();
    const std::uint8_t* const end = begin + payload.size();
    const std::uint8_t* const stop = detail::readRecord(begin, end, out, codecError);
    if (stop == nullptr) {
        error = codecError.describe(schemaName<S>());
        out = S{};
        return false;
    }
    if (stop != end) {
        error = detail::trailingBytesError(schemaName<S>(), detail::bytesLeft(stop, end));
        out = S{};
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
    detail::writeValue(frame.data() + kFrameHeaderBytes, msg);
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
