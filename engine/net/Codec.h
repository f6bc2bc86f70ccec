#pragma once

#include "engine/net/FrameBuffer.h"
#include "engine/net/Schema.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSSE3__)
#include <tmmintrin.h>
#endif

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

// A frame read where it lies in the parser's buffer, without a copy of its payload (a bag's list frame is
// a megabyte): good until the parser is next appended to or read from.
struct FrameView {
    std::uint16_t typeId = 0;
    std::span<const std::uint8_t> payload;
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

// Strings up to this many bytes (ids, keys, names) are copied in a few word moves without a loop; a
// record's short strings are checked together with the fixed fields before them.
inline constexpr std::size_t kShortText = 32;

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
    // Windows (the encoder's room): a run of fixed fields, closed by a string when one follows, is checked
    // once for the most bytes it takes with a short string. When they are not all there (near the end) the
    // run alone is checked and the string goes the checked way, as does a longer string. For the field that
    // starts a window, `most` is those bytes and `fixed` the run's; both are 0 for a field inside a window, a
    // list or a record of variable size.
    struct Windows {
        std::array<std::size_t, FieldFacts<S>::count + 1> most{};
        std::array<std::size_t, FieldFacts<S>::count + 1> fixed{};
    };
    static constexpr Windows window = [] {
        constexpr std::size_t count = FieldFacts<S>::count;
        std::array<std::size_t, count + 1> bytes{};
        std::array<bool, count + 1> text{};
        std::size_t i = 0;
        FieldFacts<S>::each([&]<class M>(M*) {
            text[i] = std::is_same_v<M, std::string>;
            bytes[i] = WireFacts<M>::fixed ? WireFacts<M>::size : text[i] ? 2 + kShortText : 0;
            ++i;
        });
        Windows result;
        std::size_t most = 0;
        std::size_t fixed = 0;
        for (std::size_t k = count; k-- > 0;) {
            most = bytes[k] == 0 ? 0 : text[k] ? bytes[k] : most + bytes[k];
            fixed = bytes[k] == 0 || text[k] ? 0 : fixed + bytes[k];
            result.most[k] = most;
            result.fixed[k] = fixed;
        }
        for (std::size_t k = 1; k < count; ++k) {
            if (bytes[k - 1] != 0 && !text[k - 1]) {
                result.most[k] = 0;
                result.fixed[k] = 0;
            }
        }
        return result;
    }();
    // Pieces: members whose bytes are their wire bytes and that lie next to each other in the object as
    // they do on the wire move in one copy of a few words instead of a load and a store per field. The
    // offsets follow the layout rule of a standard-layout struct (each member at the next offset aligned
    // for it); when the struct's size or alignment says otherwise, or the rule does not hold, every such
    // member is a piece of its own. `piece[k]`: the bytes of the piece that starts at field k, 0 when
    // field k is not raw or lies inside a piece that starts before it.
    struct Layout {
        std::array<std::size_t, FieldFacts<S>::count + 1> offset{};
        std::array<std::size_t, FieldFacts<S>::count + 1> piece{};
        bool known = false;
    };
    static constexpr Layout layout = [] {
        constexpr std::size_t count = FieldFacts<S>::count;
        Layout result;
        std::array<std::size_t, count + 1> size{};
        std::array<bool, count + 1> rawField{};
        std::size_t at = 0;
        std::size_t align = 1;
        std::size_t i = 0;
        FieldFacts<S>::each([&]<class M>(M*) {
            at = (at + alignof(M) - 1) / alignof(M) * alignof(M);
            result.offset[i] = at;
            size[i] = sizeof(M);
            rawField[i] = WireFacts<M>::fixed && WireFacts<M>::raw;
            at += sizeof(M);
            align = alignof(M) > align ? alignof(M) : align;
            ++i;
        });
        result.known = std::is_standard_layout_v<S> && alignof(S) == align &&
                       (at + align - 1) / align * align == sizeof(S);
        std::size_t run = 0;
        for (std::size_t k = count; k-- > 0;) {
            const bool joinsNext = result.known && k + 1 < count && rawField[k + 1] &&
                                   result.offset[k] + size[k] == result.offset[k + 1];
            run = !rawField[k] ? 0 : size[k] + (joinsNext ? run : 0);
            result.piece[k] = run;
        }
        for (std::size_t k = 1; k < count; ++k) {
            if (result.known && rawField[k] && rawField[k - 1] &&
                result.offset[k - 1] + size[k - 1] == result.offset[k]) {
                result.piece[k] = 0;
            }
        }
        return result;
    }();
};

// A record whose lists all have elements of fixed size: the loop over a list of it is short work per
// element, inlined into the loop over its owners instead of a call per owner.
template <class T>
struct IsLeaf : std::true_type {};
template <class T, class A>
struct IsLeaf<std::vector<T, A>> : std::bool_constant<WireFacts<T>::fixed> {};
// A named function rather than a lambda in the base's template argument: clang 14 crashes on that lambda
// when the schema comes from a precompiled header.
template <Schema S>
constexpr bool allMembersLeaf() {
    bool all = true;
    FieldFacts<S>::each([&]<class M>(M*) { all = all && IsLeaf<M>::value; });
    return all;
}
template <Schema S>
struct IsLeaf<S> : std::bool_constant<allMembersLeaf<S>()> {};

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

// Up to 16 bytes in two overlapping moves from both ends.
inline void copyUpTo16(std::uint8_t* out, const std::uint8_t* in, std::size_t count) {
    if (count >= 8) {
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

// Up to kShortText bytes, with no loop.
inline void copyShortBytes(std::uint8_t* out, const std::uint8_t* in, std::size_t count) {
    if (count > 16) {
        std::memcpy(out, in, 16);
        std::memcpy(out + count - 16, in + count - 16, 16);
    } else {
        copyUpTo16(out, in, count);
    }
}

// Copies of a few dozen bytes (ids, short lists) inline rather than through a call: up to 64 bytes in
// overlapping moves from both ends, with no loop.
inline void copyBytes(std::uint8_t* out, const std::uint8_t* in, std::size_t count) {
    if (count > 16) {
        if (count > 64) {
            std::memcpy(out, in, count);
            return;
        }
        if (count > 32) {
            std::memcpy(out + 16, in + 16, 16);
            std::memcpy(out + count - 32, in + count - 32, 16);
        }
        std::memcpy(out, in, 16);
        std::memcpy(out + count - 16, in + count - 16, 16);
    } else {
        copyUpTo16(out, in, count);
    }
}

// A member that can be part of a piece (see WireFacts::layout). Once a record's walk is inlined the
// offsets and sizes of its pieces are constants, so each copy is a few plain moves.
template <class M>
constexpr bool isRawMember = (WireFacts<M>::fixed && WireFacts<M>::raw);

inline void copyPiece(std::uint8_t* out, const std::uint8_t* in, std::size_t count) {
    switch (count) {
        case 0:
            return;
        case 1:
            std::memcpy(out, in, 1);
            return;
        case 2:
            std::memcpy(out, in, 2);
            return;
        case 4:
            std::memcpy(out, in, 4);
            return;
        case 8:
            std::memcpy(out, in, 8);
            return;
        case 16:
            std::memcpy(out, in, 16);
            return;
        default:
            copyBytes(out, in, count);
    }
}

// Bytes moved as 16-byte shuffles instead of a load and a store per piece: a stretch of members whose bytes
// are their wire bytes but with padding between them in the object (a battle report's targets, a hero's
// levels and bonuses). Each 16-byte chunk of the destination ORs the shuffled chunks of the source that feed
// it. The stretch is fields [First, First + Count) of T; the whole of a fixed record includes its trailing
// padding. A record of under 16 wire bytes is read as one chunk that runs into the bytes after it, so only
// where 16 bytes are left (`shortWire`); it is written piece by piece.
template <class T, std::size_t First = 0, std::size_t Count = FieldFacts<T>::count>
struct ShuffleFacts {
    static constexpr bool whole = First == 0 && Count == FieldFacts<T>::count;
    static constexpr auto& layout = WireFacts<T>::layout;
    // The members' own sizes, and whether each one's bytes are its wire bytes.
    struct Members {
        std::array<std::size_t, FieldFacts<T>::count + 1> size{};
        bool raw = true;
    };
    static constexpr Members members = [] {
        Members result;
        std::size_t k = 0;
        FieldFacts<T>::each([&]<class M>(M*) {
            result.size[k] = sizeof(M);
            if (k >= First && k < First + Count) {
                result.raw = result.raw && isRawMember<M>;
            }
            ++k;
        });
        return result;
    }();
    static constexpr std::size_t base = Count == 0 ? 0 : layout.offset[First];
    static constexpr std::size_t object =
        Count == 0 ? 0
        : whole    ? sizeof(T)
                   : layout.offset[First + Count - 1] + members.size[First + Count - 1] - base;
    static constexpr std::size_t wire = [] {
        std::size_t total = 0;
        for (std::size_t k = First; k < First + Count; ++k) {
            total += members.size[k];
        }
        return total;
    }();
    static constexpr bool usable =
        Count > 1 && members.raw&& layout.known&& wire < object&& wire <= 64 && object >= 16 && object <= 64;
    static constexpr bool shortWire = wire < 16;
    static constexpr std::size_t wireChunks = (wire + 15) / 16;
    static constexpr std::size_t objectChunks = (object + 15) / 16;
    // Chunks start every 16 bytes; the last one ends at the end, overlapping the one before it.
    static constexpr std::size_t wireAt(std::size_t k) {
        return 16 * k + 16 <= wire || shortWire ? 16 * k : wire - 16;
    }
    static constexpr std::size_t objectAt(std::size_t k) {
        return 16 * k + 16 <= object ? 16 * k : object - 16;
    }

    struct Masks {
        // toObject[j][k]: the bytes of object chunk j taken from wire chunk k (0x80: none); used[j][k] when
        // any.
        std::array<std::array<std::array<std::uint8_t, 16>, wireChunks>, objectChunks> toObject{};
        std::array<std::array<bool, wireChunks>, objectChunks> toObjectUsed{};
        std::array<std::array<std::array<std::uint8_t, 16>, objectChunks>, wireChunks> toWire{};
        std::array<std::array<bool, objectChunks>, wireChunks> toWireUsed{};
    };
    static constexpr Masks masks = [] {
        Masks result;
        if constexpr (usable) {
            // wireOf[b]: the wire byte of object byte b, or -1 for padding.
            std::array<int, object> wireOf{};
            wireOf.fill(-1);
            std::size_t at = 0;
            for (std::size_t k = First; k < First + Count; ++k) {
                for (std::size_t i = 0; i < members.size[k]; ++i) {
                    wireOf[layout.offset[k] - base + i] = static_cast<int>(at + i);
                }
                at += members.size[k];
            }
            for (std::size_t j = 0; j < objectChunks; ++j) {
                for (std::size_t k = 0; k < wireChunks; ++k) {
                    result.toObject[j][k].fill(0x80);
                }
                for (std::size_t i = 0; i < 16; ++i) {
                    const int from = wireOf[objectAt(j) + i];
                    for (std::size_t k = 0; from >= 0 && k < wireChunks; ++k) {
                        const auto start = static_cast<int>(wireAt(k));
                        if (from >= start && from < start + 16) {
                            result.toObject[j][k][i] = static_cast<std::uint8_t>(from - start);
                            result.toObjectUsed[j][k] = true;
                            break;
                        }
                    }
                }
            }
            std::array<int, wire> objectOf{};
            for (std::size_t b = 0; b < object; ++b) {
                if (wireOf[b] >= 0) {
                    objectOf[static_cast<std::size_t>(wireOf[b])] = static_cast<int>(b);
                }
            }
            for (std::size_t k = 0; k < wireChunks; ++k) {
                for (std::size_t j = 0; j < objectChunks; ++j) {
                    result.toWire[k][j].fill(0x80);
                }
                // A short record is never written by shuffles: its chunk would run past its bytes.
                for (std::size_t i = 0; i < 16 && wireAt(k) + i < wire; ++i) {
                    const int from = objectOf[wireAt(k) + i];
                    for (std::size_t j = 0; j < objectChunks; ++j) {
                        const auto start = static_cast<int>(objectAt(j));
                        if (from >= start && from < start + 16) {
                            result.toWire[k][j][i] = static_cast<std::uint8_t>(from - start);
                            result.toWireUsed[k][j] = true;
                            break;
                        }
                    }
                }
            }
        }
        return result;
    }();
};

// The stretches of a record that move by shuffles: `length[k]` is the number of fields of the stretch that
// starts at field k (0 when none does), `inside[k]` whether field k belongs to one. A stretch is a longest
// run of members whose bytes are their wire bytes; it is kept when it has padding and fits the chunks.
template <class T>
struct ShuffleStretches {
    static constexpr std::size_t count = FieldFacts<T>::count;
    struct Table {
        std::array<std::size_t, count + 1> length{};
        std::array<bool, count + 1> inside{};
    };
    static constexpr Table table = [] {
        Table result;
        std::array<bool, count + 1> raw{};
        std::array<std::size_t, count + 1> size{};
        std::size_t k = 0;
        FieldFacts<T>::each([&]<class M>(M*) {
            raw[k] = isRawMember<M>;
            size[k] = sizeof(M);
            ++k;
        });
        const auto& layout = WireFacts<T>::layout;
        for (std::size_t first = 0; first < count;) {
            if (!raw[first]) {
                ++first;
                continue;
            }
            std::size_t stop = first;
            std::size_t wire = 0;
            while (stop < count && raw[stop]) {
                wire += size[stop];
                ++stop;
            }
            const std::size_t object = layout.offset[stop - 1] + size[stop - 1] - layout.offset[first];
            if (layout.known && stop - first > 1 && wire >= 16 && wire < object && object <= 64) {
                result.length[first] = stop - first;
                for (std::size_t i = first; i < stop; ++i) {
                    result.inside[i] = true;
                }
            }
            first = stop;
        }
        return result;
    }();
    static constexpr std::size_t number = [] {
        std::size_t found = 0;
        for (std::size_t k = 0; k < count; ++k) {
            found += table.length[k] != 0 ? 1 : 0;
        }
        return found;
    }();
    // The first field of each stretch.
    static constexpr std::array<std::size_t, number> firsts = [] {
        std::array<std::size_t, number> result{};
        std::size_t at = 0;
        for (std::size_t k = 0; k < count; ++k) {
            if (table.length[k] != 0) {
                result[at++] = k;
            }
        }
        return result;
    }();
};

#if defined(__SSSE3__)
template <class T>
constexpr bool shuffles = ShuffleFacts<T>::usable && !ShuffleFacts<T>::shortWire;
template <class T>
constexpr bool shufflesWithSlack = ShuffleFacts<T>::usable&& ShuffleFacts<T>::shortWire;
#else
template <class T>
constexpr bool shuffles = false;
template <class T>
constexpr bool shufflesWithSlack = false;
#endif

#if defined(__SSSE3__)
inline __m128i loadChunk(const std::uint8_t* in) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
}

inline void storeChunk(std::uint8_t* out, __m128i chunk) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chunk);
}

// Destination chunk J's share of source chunk K, shuffled into place; zero, at no cost, when it has none.
template <class F, bool ToObject, std::size_t J, std::size_t K>
inline __m128i shuffledShare(const __m128i* from) {
    constexpr bool used = ToObject ? F::masks.toObjectUsed[J][K] : F::masks.toWireUsed[J][K];
    if constexpr (used) {
        constexpr const auto& mask = ToObject ? F::masks.toObject[J][K] : F::masks.toWire[J][K];
        return _mm_shuffle_epi8(from[K], loadChunk(mask.data()));
    } else {
        return _mm_setzero_si128();
    }
}

// Destination chunk J: the OR of the shares of the source chunks K.
template <class F, bool ToObject, std::size_t J, std::size_t... K>
inline __m128i gatherChunk(const __m128i* from, std::index_sequence<K...>) {
    __m128i chunk = _mm_setzero_si128();
    ((chunk = _mm_or_si128(chunk, shuffledShare<F, ToObject, J, K>(from))), ...);
    return chunk;
}

template <class F, std::size_t... K, std::size_t... J>
inline void shuffleToObject(std::uint8_t* out, const std::uint8_t* in, std::index_sequence<K...> wire,
                            std::index_sequence<J...>) {
    const __m128i chunks[] = {loadChunk(in + F::wireAt(K))...};
    (storeChunk(out + F::objectAt(J), gatherChunk<F, true, J>(chunks, wire)), ...);
}

template <class F, std::size_t... J, std::size_t... K>
inline void shuffleToWire(std::uint8_t* out, const std::uint8_t* in, std::index_sequence<J...> object,
                          std::index_sequence<K...>) {
    const __m128i chunks[] = {loadChunk(in + F::objectAt(J))...};
    (storeChunk(out + F::wireAt(K), gatherChunk<F, false, K>(chunks, object)), ...);
}

// Fields [First, First + Count) of `value` from their wire bytes at `in`; padding among them is left zero.
template <std::size_t First, std::size_t Count, class T>
inline void readShuffled(const std::uint8_t* in, T& value) {
    using F = ShuffleFacts<T, First, Count>;
    shuffleToObject<F>(reinterpret_cast<std::uint8_t*>(&value) + F::base, in,
                       std::make_index_sequence<F::wireChunks>{},
                       std::make_index_sequence<F::objectChunks>{});
}

template <std::size_t First, std::size_t Count, class T>
inline void writeShuffled(std::uint8_t* out, const T& value) {
    using F = ShuffleFacts<T, First, Count>;
    shuffleToWire<F>(out, reinterpret_cast<const std::uint8_t*>(&value) + F::base,
                     std::make_index_sequence<F::objectChunks>{}, std::make_index_sequence<F::wireChunks>{});
}

template <class T>
inline void readShuffled(const std::uint8_t* in, T& value) {
    readShuffled<0, FieldFacts<T>::count>(in, value);
}

template <class T>
inline void writeShuffled(std::uint8_t* out, const T& value) {
    writeShuffled<0, FieldFacts<T>::count>(out, value);
}

// The stretch that starts at `field`. A record's walk is inlined whole, so `field` is a constant there and
// one call is left.
template <class T, std::size_t... S>
inline void readStretch(std::size_t field, const std::uint8_t* in, T& value, std::index_sequence<S...>) {
    using St = ShuffleStretches<T>;
    ((field == St::firsts[S] ? readShuffled<St::firsts[S], St::table.length[St::firsts[S]]>(in, value)
                             : void()),
     ...);
}

template <class T, std::size_t... S>
inline void writeStretch(std::size_t field, std::uint8_t* out, const T& value, std::index_sequence<S...>) {
    using St = ShuffleStretches<T>;
    ((field == St::firsts[S] ? writeShuffled<St::firsts[S], St::table.length[St::firsts[S]]>(out, value)
                             : void()),
     ...);
}
#endif

// Field `field` of `value`, a member whose bytes are its wire bytes: its stretch or its piece moves whole at
// its first member, the other members only advance.
template <class T>
inline void writeRawMember(std::uint8_t* out, const T& value, const std::uint8_t* member, std::size_t field) {
#if defined(__SSSE3__)
    using St = ShuffleStretches<T>;
    if constexpr (St::number != 0) {
        if (St::table.inside[field]) {
            if (St::table.length[field] != 0) {
                writeStretch(field, out, value, std::make_index_sequence<St::number>{});
            }
            return;
        }
    }
#endif
    copyPiece(out, member, WireFacts<T>::layout.piece[field]);
}

template <class T>
inline void readRawMember(const std::uint8_t* in, T& value, std::uint8_t* member, std::size_t field) {
#if defined(__SSSE3__)
    using St = ShuffleStretches<T>;
    if constexpr (St::number != 0) {
        if (St::table.inside[field]) {
            if (St::table.length[field] != 0) {
                readStretch(field, in, value, std::make_index_sequence<St::number>{});
            }
            return;
        }
    }
#endif
    copyPiece(member, in, WireFacts<T>::layout.piece[field]);
}

// ---- encoding: one pass that checks the limits and writes, growing the buffer when a step needs room ----

// Out of line, so that the message texts are built once and not in every schema's instantiation.
void failStringTooLong(CodecError& error, std::size_t size);
void failListTooLong(CodecError& error, std::size_t size);
std::string trailingBytesError(std::string_view schema, std::size_t left);
std::string frameTooBigError(std::size_t payloadSize);

// Writing where the room is known to be there (fixed values, strings and lists of fixed elements). Each
// step takes the write position and returns the one after what it wrote, so that the position stays in a
// register instead of being stored after every byte.
template <class T>
std::uint8_t* writeValue(std::uint8_t* out, const T& value);
template <class E, class A>
std::uint8_t* writeList(std::uint8_t* out, const std::vector<E, A>& list);
template <class E>
std::uint8_t* writeItems(std::uint8_t* out, const E* first, std::size_t count);

template <class E, class A>
std::uint8_t* writeList(std::uint8_t* out, const std::vector<E, A>& list) {
    // The count and the elements taken once: a store of a byte could alias the vector, which would make
    // the compiler load them again after each.
    const std::size_t count = list.size();
    storeScalar(out, static_cast<std::uint16_t>(count));
    out += 2;
    if constexpr (std::is_same_v<E, bool>) {
        for (const bool flag : list) {
            *out++ = flag ? 1 : 0;
        }
        return out;
    } else {
        return writeItems(out, list.data(), count);
    }
}

template <class E>
std::uint8_t* writeItems(std::uint8_t* out, const E* const first, const std::size_t count) {
    static_assert(WireFacts<E>::fixed,
                  "elements of variable size go through putValue, which checks the room");
    if constexpr (WireFacts<E>::raw) {
        copyBytes(out, reinterpret_cast<const std::uint8_t*>(first), count * sizeof(E));
        return out + count * sizeof(E);
    } else {
        for (const E* element = first; element != first + count; ++element) {
            out = writeValue(out, *element);
        }
        return out;
    }
}

template <class T>
HG_CODEC_WALK std::uint8_t* writeValue(std::uint8_t* out, const T& value) {
    if constexpr (isScalar<T>) {
        storeScalar(out, value);
        return out + WireFacts<T>::size;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Taken once: each byte stored could alias the string, which would make the compiler load it again.
        const std::size_t size = value.size();
        const auto* const bytes = reinterpret_cast<const std::uint8_t*>(value.data());
        storeScalar(out, static_cast<std::uint16_t>(size));
        copyBytes(out + 2, bytes, size);
        return out + 2 + size;
    } else if constexpr (IsVector<T>::value) {
        return writeList(out, value);
    } else if constexpr (WireFacts<T>::raw) {
        std::memcpy(out, &value, sizeof(T));
        return out + sizeof(T);
#if defined(__SSSE3__)
    } else if constexpr (shuffles<T>) {
        writeShuffled(out, value);
        return out + WireFacts<T>::size;
#endif
    } else {
        std::size_t index = 0;
        forEachField(value, [&](std::string_view, const auto& member) {
            const std::size_t field = index++;
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (isRawMember<M>) {
                writeRawMember(out, value, reinterpret_cast<const std::uint8_t*>(&member), field);
                out += sizeof(M);
            } else {
                out = writeValue(out, member);
            }
        });
        return out;
    }
}

// Writing with checks: the limits of strings and lists, and room for what comes next, checked once for a
// string, a list of fixed elements or a run of fixed fields. The cursor is the write position and the end
// of the bytes made ready; a null position means the message was refused (the error says why and, as the
// recursion unwinds, where).
struct Cursor {
    std::uint8_t* at;
    std::uint8_t* limit;
};

// The buffer behind the cursor, of either byte vector: `resize` sets its size and returns its bytes.
struct Sink {
    void* bytes;
    std::uint8_t* (*resize)(void* bytes, std::size_t size);
    std::uint8_t* data;
    std::size_t size;
    CodecError& error;
};

template <class Bytes>
std::uint8_t* resizeBytes(void* bytes, std::size_t size) {
    auto& buffer = *static_cast<Bytes*>(bytes);
    buffer.resize(size);
    return buffer.data();
}

// Out of line and rare: the buffer grows to at least twice its size.
Cursor growSink(Sink& sink, Cursor cursor, std::size_t need);

inline Cursor ensureRoom(Sink& sink, Cursor cursor, std::size_t need) {
    if (static_cast<std::size_t>(cursor.limit - cursor.at) < need) [[unlikely]] {
        return growSink(sink, cursor, need);
    }
    return cursor;
}

template <class T>
Cursor putValue(Cursor cursor, const T& value, Sink& sink);

// Out of line, for the rare string of a window that is long or near the end of the room.
Cursor putStringChecked(Cursor cursor, const std::string& value, Sink& sink);

template <class E>
Cursor putElementsHere(Cursor cursor, const E* const first, const E* const stop, Sink& sink) {
    for (const E* element = first; element != stop; ++element) {
        cursor = putValue(cursor, *element, sink);
        if (cursor.at == nullptr) {
            sink.error.enterIndex(static_cast<std::size_t>(element - first));
            return cursor;
        }
    }
    return cursor;
}

// The elements of variable size: inline for a leaf, else one function per element type.
template <class E>
HG_CODEC_LIST Cursor putElements(Cursor cursor, const E* first, const E* stop, Sink& sink) {
    return putElementsHere(cursor, first, stop, sink);
}

template <class T>
HG_CODEC_WALK Cursor putValue(Cursor cursor, const T& value, Sink& sink) {
    if constexpr (WireFacts<T>::fixed) {
        cursor = ensureRoom(sink, cursor, WireFacts<T>::size);
        cursor.at = writeValue(cursor.at, value);
        return cursor;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.size() > kMaxStringBytes) {
            failStringTooLong(sink.error, value.size());
            return {nullptr, nullptr};
        }
        cursor = ensureRoom(sink, cursor, 2 + value.size());
        cursor.at = writeValue(cursor.at, value);
        return cursor;
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        const std::size_t count = value.size();
        if (count > kMaxListCount) {
            failListTooLong(sink.error, count);
            return {nullptr, nullptr};
        }
        if constexpr (WireFacts<E>::fixed) {
            cursor = ensureRoom(sink, cursor, 2 + count * WireFacts<E>::size);
            cursor.at = writeList(cursor.at, value);
            return cursor;
        } else {
            cursor = ensureRoom(sink, cursor, 2);
            storeScalar(cursor.at, static_cast<std::uint16_t>(count));
            cursor.at += 2;
            if constexpr (IsLeaf<E>::value) {
                return putElementsHere(cursor, value.data(), value.data() + count, sink);
            } else {
                return putElements(cursor, value.data(), value.data() + count, sink);
            }
        }
    } else {
        using Facts = WireFacts<T>;
        bool roomy = false;
        std::size_t index = 0;
        forEachField(value, [&](std::string_view name, const auto& member) {
            const std::size_t field = index++;
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (WireFacts<M>::fixed || std::is_same_v<M, std::string>) {
                // A window starts after a field of variable size, which may have failed; the fields after
                // it in the window are covered by its room.
                if (Facts::window.most[field] != 0) {
                    if (cursor.at == nullptr) {
                        return;
                    }
                    // Near the end of the room made ready, only what the run takes: the buffer does not grow
                    // for the slack of a short string.
                    roomy = static_cast<std::size_t>(cursor.limit - cursor.at) >= Facts::window.most[field];
                    if (!roomy) {
                        cursor = ensureRoom(sink, cursor, Facts::window.fixed[field]);
                    }
                }
                if constexpr (std::is_same_v<M, std::string>) {
                    // Taken once: each byte stored could alias the string.
                    const std::size_t size = member.size();
                    if (roomy && size <= kShortText) {
                        storeScalar(cursor.at, static_cast<std::uint16_t>(size));
                        copyShortBytes(cursor.at + 2, reinterpret_cast<const std::uint8_t*>(member.data()),
                                       size);
                        cursor.at += 2 + size;
                    } else {
                        cursor = putStringChecked(cursor, member, sink);
                        if (cursor.at == nullptr) {
                            sink.error.enter(name);
                        }
                    }
                } else if constexpr (isRawMember<M>) {
                    writeRawMember(cursor.at, value, reinterpret_cast<const std::uint8_t*>(&member), field);
                    cursor.at += sizeof(M);
                } else {
                    cursor.at = writeValue(cursor.at, member);
                }
            } else {
                if (cursor.at == nullptr) {
                    return;
                }
                cursor = putValue(cursor, member, sink);
                if (cursor.at == nullptr) {
                    sink.error.enter(name);
                }
            }
        });
        return cursor;
    }
}

// The bytes a message of this schema took last time: the buffer starts at that size, so that a message
// sent again and again is written without growing, and zero-filled by the vector only once over.
template <Schema S>
std::atomic<std::size_t>& sizeHint() {
    static std::atomic<std::size_t> hint{0};
    return hint;
}

// Appends the payload after `start`; on failure `bytes` is cut back to `start`.
template <Schema S, class Bytes>
bool encodeInto(const S& msg, Bytes& bytes, std::size_t start, CodecError& error, std::size_t& size) {
    constexpr std::size_t kLeast = 64;
    std::atomic<std::size_t>& hint = sizeHint<S>();
    const std::size_t guess = hint.load(std::memory_order_relaxed);
    bytes.resize(start + (guess > kLeast ? guess : kLeast));
    Sink sink{&bytes, &resizeBytes<Bytes>, bytes.data(), bytes.size(), error};
    Cursor cursor = putValue(Cursor{bytes.data() + start, bytes.data() + bytes.size()}, msg, sink);
    if (cursor.at == nullptr) {
        bytes.resize(start);
        return false;
    }
    size = static_cast<std::size_t>(cursor.at - (bytes.data() + start));
    bytes.resize(start + size);
    hint.store(size, std::memory_order_relaxed);
    return true;
}

// ---- decoding: every read is checked against the bytes left ----
//
// Each step takes the read position and the end and returns the position after what it read, or null when
// the payload is refused (the error then says why and, as the recursion unwinds, where). A record's fixed
// fields are checked together with the string or list before them (see ReadCover), a list of fixed
// elements once for the whole list.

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

// Copies `count` bytes (at most 32) in a few overlapping word moves and says whether they were all ASCII,
// from the same words: text is checked on its way, not read twice.
inline bool copyShortText(std::uint8_t* out, const std::uint8_t* in, std::size_t count) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::uint64_t any = 0;
    if (count > 16) {
        std::uint64_t head[2];
        std::uint64_t tail[2];
        std::memcpy(head, in, 16);
        std::memcpy(tail, in + count - 16, 16);
        std::memcpy(out, head, 16);
        std::memcpy(out + count - 16, tail, 16);
        any = head[0] | head[1] | tail[0] | tail[1];
    } else if (count >= 8) {
        const auto head = loadScalar<std::uint64_t>(in);
        const auto tail = loadScalar<std::uint64_t>(in + count - 8);
        storeScalar(out, head);
        storeScalar(out + count - 8, tail);
        any = head | tail;
    } else if (count >= 4) {
        const auto head = loadScalar<std::uint32_t>(in);
        const auto tail = loadScalar<std::uint32_t>(in + count - 4);
        storeScalar(out, head);
        storeScalar(out + count - 4, tail);
        any = head | tail;
    } else if (count > 0) {
        out[0] = in[0];
        out[count / 2] = in[count / 2];
        out[count - 1] = in[count - 1];
        any = in[0] | in[count / 2] | in[count - 1];
    }
    return (any & kHighBits) == 0;
}

// The size a string or list of a message decoded into before holds, as the compiler cannot see it: one
// copy is compared with the payload's length, the other moves the read position. When they match (a
// reused message mostly keeps its sizes) the next field's reads wait on the load of the held size, which
// does not depend on the payload, instead of on the load of the length from it; the compiler, knowing
// the two equal, would otherwise use one for the other. Each tag is a copy of its own.
template <int Tag>
inline std::size_t heldSize(std::size_t size) {
#if defined(__GNUC__)
    // Different texts, so that the two copies are not merged into one.
    if constexpr (Tag == 0) {
        asm("" : "+r"(size));
    } else {
        asm(" " : "+r"(size));
    }
#endif
    return size;
}

// A string of at most kShortText bytes whose bytes are known to be there, `in` at its length; null when
// they are no text.
inline const std::uint8_t* readShortText(const std::uint8_t* in, std::size_t length, std::string& value) {
    // Copied before it is known to be text: a refused payload leaves the message empty anyway.
    const std::size_t held = value.size();
    if (length == heldSize<0>(held)) [[likely]] {
        const std::size_t size = heldSize<1>(held);
        return copyShortText(reinterpret_cast<std::uint8_t*>(value.data()), in + 2, size) ||
                       isValidUtf8(value)
                   ? in + 2 + size
                   : nullptr;
    }
    value.resize(length);
    return copyShortText(reinterpret_cast<std::uint8_t*>(value.data()), in + 2, length) || isValidUtf8(value)
               ? in + 2 + length
               : nullptr;
}

// Short text (ids, keys, names) here; anything longer, and every error, in the checked path.
inline const std::uint8_t* readString(const std::uint8_t* in, const std::uint8_t* end, std::string& value,
                                      CodecError& error) {
    if (bytesLeft(in, end) >= 2) {
        const std::size_t length = loadScalar<std::uint16_t>(in);
        if (length <= kShortText && length <= bytesLeft(in, end) - 2) {
            if (const std::uint8_t* const next = readShortText(in, length, value)) {
                return next;
            }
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
#if defined(__SSSE3__)
    } else if constexpr (shuffles<T>) {
        readShuffled(in, value);
        return in + WireFacts<T>::size;
#endif
    } else {
        std::size_t index = 0;
        forEachField(value, [&](std::string_view name, auto& member) {
            const std::size_t field = index++;
            if (in == nullptr) {
                return;
            }
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (isRawMember<M>) {
                readRawMember(in, value, reinterpret_cast<std::uint8_t*>(&member), field);
                in += sizeof(M);
            } else {
                in = readFixed(in, member, error);
                if (in == nullptr) {
                    error.enter(name);
                }
            }
        });
        return in;
    }
}

// Field by field with a check before each read, from field `from` on: the path that finds which field of
// a short run ran out, and the rest of a record near the end of its payload. Out of line: it is rare, and
// inlined into each record's walk it would double the walk's code.
template <Schema S>
[[gnu::noinline]] const std::uint8_t* readRecordChecked(const std::uint8_t* in, const std::uint8_t* end,
                                                        S& record, CodecError& error, std::size_t from = 0) {
    std::size_t index = 0;
    forEachField(record, [&](std::string_view name, auto& member) {
        if (index++ < from || in == nullptr) {
            return;
        }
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
    });
    return in;
}

// Out of line: a list decoded over again mostly keeps its length.
template <class E, class A>
[[gnu::noinline]] void resizeList(std::vector<E, A>& list, std::size_t count) {
    list.resize(count);
}

// Whether `need` bytes are left from `in`: one add and a compare of addresses. `need` is at most a list's
// count times its elements' size and some, so the sum does not wrap.
inline bool fits(const std::uint8_t* in, const std::uint8_t* end, std::size_t need) {
    return reinterpret_cast<std::uintptr_t>(in) + need <= reinterpret_cast<std::uintptr_t>(end);
}

// `count` elements of fixed size whose bytes are known to be there, and `slack` bytes after them.
template <class E>
const std::uint8_t* readFixedElements(const std::uint8_t* in, const std::uint8_t* end, std::size_t count,
                                      E* const first, CodecError& error, std::size_t slack) {
    if constexpr (WireFacts<E>::raw) {
        copyBytes(reinterpret_cast<std::uint8_t*>(first), in, count * sizeof(E));
        return in + count * sizeof(E);
    } else {
        std::size_t i = 0;
#if defined(__SSSE3__)
        if constexpr (shufflesWithSlack<E>) {
            // Each element's chunk of 16 bytes runs past its bytes: checked once for the list when what
            // follows it is not known to cover that.
            constexpr std::size_t kOver = 16 - WireFacts<E>::size;
            if (slack >= kOver || fits(in, end, count * WireFacts<E>::size + kOver)) {
                for (; i < count; ++i) {
                    readShuffled(in, first[i]);
                    in += WireFacts<E>::size;
                }
                return in;
            }
            for (; i < count && bytesLeft(in, end) >= 16; ++i) {
                readShuffled(in, first[i]);
                in += WireFacts<E>::size;
            }
        }
#endif
        for (; i < count; ++i) {
            in = readFixed(in, first[i], error);
            if (in == nullptr) {
                error.enterIndex(i);
                return nullptr;
            }
        }
        return in;
    }
}

// The elements of a list of fixed-size elements whose bytes are known to be there, `in` past the count;
// `slack` bytes more are known to follow them (a constant once inlined). Elements already there are decoded
// over, so that a reused message keeps its buffers; when the list holds as many as the count, the count
// is taken from the list (see heldSize).
template <class E, class A>
const std::uint8_t* readFixedItems(const std::uint8_t* in, const std::uint8_t* end, std::size_t count,
                                   std::vector<E, A>& list, CodecError& error, std::size_t slack) {
    const std::size_t held = list.size();
    if constexpr (std::is_same_v<E, bool>) {
        if (held != count) {
            resizeList(list, count);
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (in[i] > 1) {
                failBadBool(error, in[i]);
                error.enterIndex(i);
                return nullptr;
            }
            list[i] = in[i] == 1;
        }
        return in + count;
    } else if constexpr (WireFacts<E>::raw) {
        // In bytes, which the list's size is before it is divided into a count.
        const std::size_t bytes = list.size() * sizeof(E);
        if (count * sizeof(E) == heldSize<0>(bytes)) [[likely]] {
            const std::size_t size = heldSize<1>(bytes);
            copyBytes(reinterpret_cast<std::uint8_t*>(list.data()), in, size);
            return in + size;
        }
        resizeList(list, count);
        return readFixedElements(in, end, count, list.data(), error, slack);
    } else if constexpr (std::has_single_bit(sizeof(E))) {
        if (count == heldSize<0>(held)) [[likely]] {
            return readFixedElements(in, end, heldSize<1>(held), list.data(), error, slack);
        }
        resizeList(list, count);
        return readFixedElements(in, end, count, list.data(), error, slack);
    } else {
        // The held count is the list's bytes divided by the element's size, which takes longer than the
        // load of the count from the payload.
        if (held != count) {
            resizeList(list, count);
        }
        return readFixedElements(in, end, count, list.data(), error, slack);
    }
}

// The elements of variable size: inline for a leaf, else one function per element type.
template <class E>
const std::uint8_t* readElementsHere(const std::uint8_t* in, const std::uint8_t* end, E* const first,
                                     E* const stop, CodecError& error) {
    for (E* element = first; element != stop; ++element) {
        in = readValue(in, end, *element, error);
        if (in == nullptr) {
            error.enterIndex(static_cast<std::size_t>(element - first));
            return nullptr;
        }
    }
    return in;
}

template <class E>
HG_CODEC_LIST const std::uint8_t* readElements(const std::uint8_t* in, const std::uint8_t* end, E* first,
                                               E* stop, CodecError& error) {
    return readElementsHere(in, end, first, stop, error);
}

// A list of elements of variable size, `in` past its count.
template <class E, class A>
const std::uint8_t* readVariableItems(const std::uint8_t* in, const std::uint8_t* end, std::size_t count,
                                      std::vector<E, A>& list, CodecError& error) {
    // The count against the fewest bytes its elements can take, before anything is allocated.
    if (count * WireFacts<E>::size > bytesLeft(in, end)) {
        return failListCount(error, count, bytesLeft(in, end));
    }
    // Compared in bytes: the size of the list as a count would take a division.
    if (list.size() * sizeof(E) != count * sizeof(E)) {
        resizeList(list, count);
    }
    E* const first = list.data();
    if constexpr (IsLeaf<E>::value) {
        return readElementsHere(in, end, first, first + count, error);
    } else {
        return readElements(in, end, first, first + count, error);
    }
}

template <class E, class A>
const std::uint8_t* readList(const std::uint8_t* in, const std::uint8_t* end, std::vector<E, A>& list,
                             CodecError& error) {
    if (bytesLeft(in, end) < 2) {
        return failShortRead(error, 2, bytesLeft(in, end));
    }
    const std::size_t count = loadScalar<std::uint16_t>(in);
    in += 2;
    if constexpr (WireFacts<E>::fixed) {
        if (count * WireFacts<E>::size > bytesLeft(in, end)) {
            return failListCount(error, count, bytesLeft(in, end));
        }
        return readFixedItems(in, end, count, list, error, 0);
    } else {
        return readVariableItems(in, end, count, list, error);
    }
}

// A record of variable size checks the bytes left once per string or list: the check at a string's length
// or a list's count covers its bytes, the fixed fields after it and the length or count of the string or
// list after them, so that fixed fields are read unchecked. `cover[k]`: the bytes that a check before
// field k covers from there (the fixed fields up to the next field of variable size, and its length or
// count when it has one).
template <class M>
constexpr bool isFixedList = [] {
    if constexpr (IsVector<M>::value) {
        return WireFacts<typename IsVector<M>::Element>::fixed;
    } else {
        return false;
    }
}();

template <Schema S>
struct ReadCover {
    static constexpr std::array<std::size_t, FieldFacts<S>::count + 1> cover = [] {
        constexpr std::size_t count = FieldFacts<S>::count;
        std::array<std::size_t, count + 1> bytes{};
        std::array<bool, count + 1> fixed{};
        std::array<bool, count + 1> counted{};
        std::size_t i = 0;
        FieldFacts<S>::each([&]<class M>(M*) {
            fixed[i] = WireFacts<M>::fixed;
            bytes[i] = WireFacts<M>::size;
            counted[i] = std::is_same_v<M, std::string> || IsVector<M>::value;
            ++i;
        });
        // A fixed record of no fields takes no bytes but does not end the run.
        std::array<std::size_t, count + 1> result{};
        for (std::size_t k = count; k-- > 0;) {
            result[k] = fixed[k] ? bytes[k] + result[k + 1] : counted[k] ? 2 : 0;
        }
        return result;
    }();
};

// A string whose length and bytes are known to be there, `in` at its length.
inline const std::uint8_t* readCoveredString(const std::uint8_t* in, const std::uint8_t* end,
                                             std::size_t length, std::string& value, CodecError& error) {
    if (length <= kShortText) {
        if (const std::uint8_t* const next = readShortText(in, length, value)) {
            return next;
        }
    }
    return readStringChecked(in, end, value, error);
}

template <Schema S>
HG_CODEC_WALK const std::uint8_t* readRecord(const std::uint8_t* in, const std::uint8_t* end, S& record,
                                             CodecError& error) {
    using Facts = WireFacts<S>;
    if constexpr (Facts::fixed) {
        return bytesLeft(in, end) >= Facts::size ? readFixed(in, record, error)
                                                 : readRecordChecked(in, end, record, error);
    } else {
        constexpr auto& cover = ReadCover<S>::cover;
        // A check that fails near the end of the payload hands the rest of the record, from this field on,
        // to the checked path, which finds what is missing.
        constexpr std::size_t kCovered = ~std::size_t{0};
        std::size_t resume = kCovered;
        if (!fits(in, end, cover[0])) [[unlikely]] {
            resume = 0;
        }
        std::size_t index = 0;
        forEachField(record, [&](std::string_view name, auto& member) {
            const std::size_t field = index++;
            if (in == nullptr || resume != kCovered) {
                return;
            }
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (WireFacts<M>::fixed) {
                if constexpr (isRawMember<M>) {
                    readRawMember(in, record, reinterpret_cast<std::uint8_t*>(&member), field);
                    in += sizeof(M);
                    return;
                } else {
                    in = readFixed(in, member, error);
                }
            } else if constexpr (std::is_same_v<M, std::string>) {
                const std::size_t length = loadScalar<std::uint16_t>(in);
                if (!fits(in, end, 2 + length + cover[field + 1])) [[unlikely]] {
                    resume = field;
                    return;
                }
                in = readCoveredString(in, end, length, member, error);
            } else if constexpr (isFixedList<M>) {
                using E = typename IsVector<M>::Element;
                const std::size_t count = loadScalar<std::uint16_t>(in);
                if (!fits(in, end, 2 + count * WireFacts<E>::size + cover[field + 1])) [[unlikely]] {
                    resume = field;
                    return;
                }
                in = readFixedItems(in + 2, end, count, member, error, cover[field + 1]);
            } else {
                if constexpr (IsVector<M>::value) {
                    in = readVariableItems(in + 2, end, loadScalar<std::uint16_t>(in), member, error);
                } else {
                    in = readRecord(in, end, member, error);
                }
                if (in != nullptr && !fits(in, end, cover[field + 1])) [[unlikely]] {
                    resume = field + 1;
                    return;
                }
            }
            if (in == nullptr) {
                error.enter(name);
            }
        });
        return resume == kCovered ? in : readRecordChecked(in, end, record, error, resume);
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

// Whether a decode that stopped at `stop` (null when refused) read its payload to `end`; if not, `error`
// says why and `out` is left empty.
template <Schema S>
bool finishDecode(const std::uint8_t* stop, const std::uint8_t* end, S& out, const CodecError& codecError,
                  std::string& error) {
    if (stop == nullptr) {
        error = codecError.describe(schemaName<S>());
    } else if (stop != end) {
        error = trailingBytesError(schemaName<S>(), bytesLeft(stop, end));
    } else {
        return true;
    }
    out = S{};
    return false;
}

void writeFrameHeader(std::uint8_t* out, std::uint16_t typeId, std::size_t payloadSize);
void logEncodeFailure(std::string_view schema, std::uint16_t typeId, const std::string& reason);

}  // namespace detail

// Appends the payload of `msg` to `out`. Fails, leaving `out` as it was, when a string or list is over its
// limit; `error` then says which field.
template <Schema S, class A>
bool encodePayload(const S& msg, std::vector<std::uint8_t, A>& out, std::string& error) {
    detail::CodecError codecError;
    std::size_t size = 0;
    if (!detail::encodeInto(msg, out, out.size(), codecError, size)) {
        error = codecError.describe(schemaName<S>());
        return false;
    }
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
    return detail::finishDecode(detail::readRecord(begin, end, out, codecError), end, out, codecError, error);
}

// A whole frame for `typeId`. On failure (a field over its limit, a frame over kMaxFrameLength) it logs
// an error and returns an empty buffer: such a message is never sent.
template <Schema S>
FrameBuffer encodeFrame(std::uint16_t typeId, const S& msg) {
    detail::CodecError codecError;
    FrameBuffer frame;
    std::size_t size = 0;
    if (!detail::encodeInto(msg, frame, kFrameHeaderBytes, codecError, size)) {
        detail::logEncodeFailure(schemaName<S>(), typeId, codecError.describe(schemaName<S>()));
        return {};
    }
    if (size + kTypeIdBytes > kMaxFrameLength) {
        detail::logEncodeFailure(schemaName<S>(), typeId, detail::frameTooBigError(size));
        return {};
    }
    detail::writeFrameHeader(frame.data(), typeId, size);
    // A frame waits in the send queue: it keeps no more than its own bytes' worth of spare room.
    if (frame.capacity() > 2 * frame.size()) {
        frame.shrink_to_fit();
    }
    return frame;
}

// A frame around an already encoded payload; empty (and logged) when over the limit.
FrameBuffer encodeRawFrame(std::uint16_t typeId, std::span<const std::uint8_t> payload);

// Splits a byte stream into frames. A frame whose length cannot hold a type id is dropped (Malformed) and
// the stream goes on after it; a length over the limit (Oversize) leaves the stream unusable: the owner
// closes the connection.
class FrameParser {
  public:
    enum class Result { Frame, NeedMore, Malformed, Oversize };

    explicit FrameParser(std::uint32_t maxLength = kMaxFrameLength) : maxLength_(maxLength) {}

    void append(std::span<const std::uint8_t> bytes);
    Result next(Frame& frame, std::string& error);
    Result next(FrameView& frame, std::string& error);
    std::size_t buffered() const { return buffer_.size() - offset_; }
    void clear();

  private:
    Result needMore();

    static constexpr std::size_t kKeptRoom = 64 * 1024;

    std::vector<std::uint8_t> buffer_;
    std::size_t offset_ = 0;
    std::uint32_t maxLength_;
    bool broken_ = false;
};

}  // namespace engine::net
