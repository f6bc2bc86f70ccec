/*
 * Checks the wire format from several sides: pinned bytes, round trips, refused payloads, stream
 * framing and the JSON form. Most tests build a message, encode it and compare the bytes with a
 * layout written out by hand or put together field by field, then decode it from a block of
 * exactly the right size. Others cut, patch or randomly change a valid payload and expect a
 * refusal that names the field and leaves the target empty. The helpers near the top carry this
 * path, so a change to them reaches nearly every test. The records of `codectest` are shaped to
 * bring out particular memory layouts, and their field order is part of what is tested.
 */
#include "engine/net/Codec.h"
#include "engine/base/Log.h"
#include "engine/net/Json.h"

#include "TestSchemas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

namespace codectest {

// A record whose bytes in memory are its wire bytes, one with padding between its members, and one with a
// bool: the lists of the first go out in one copy, the others field by field.
HG_SCHEMA(Packed, (std::uint16_t, a), (std::uint8_t, b), (std::int8_t, c), (float, f));
// Five bytes on the wire, but usually eight in memory, where `b` is aligned to four. A list of
// these cannot be copied as one block.
HG_SCHEMA(Padded, (std::uint8_t, a), (std::uint32_t, b));
// Two bytes in both places, yet the `on` byte has to be looked at: a value other than 0 or 1 must
// be refused.
HG_SCHEMA(Flagged, (std::uint8_t, a), (bool, on));
HG_SCHEMA(Lists, (std::vector<Packed>, packed), (std::vector<Padded>, padded),
          (std::vector<Flagged>, flagged), (std::vector<std::int16_t>, shorts));

// Neighbouring fields that lie next to each other in memory as on the wire move together; padding, a bool
// or a field of variable size ends such a stretch. `Mixed` has fixed size (a list of it is decoded element
// by element without checks of its own), `Texted` has a string in the middle, `Holder` nests both ways.
HG_SCHEMA(Mixed, (std::uint8_t, a), (std::uint32_t, b), (std::uint32_t, c), (double, d), (float, e),
          (double, f), (std::uint8_t, g), (bool, h), (std::int8_t, i), (Packed, p), (std::uint16_t, j));
// The length of `s` decides where each later field starts, so those fields have no fixed offset in
// the payload.
HG_SCHEMA(Texted, (std::uint8_t, a), (std::uint32_t, b), (std::uint32_t, c), (std::string, s),
          (std::uint16_t, d), (std::uint16_t, e), (Packed, p), (bool, flag), (double, x));
// `one` and `last` are written without a count, directly behind the lists, so a decoder that
// leaves a list at the wrong byte spoils them.
HG_SCHEMA(Holder, (std::vector<Mixed>, mixed), (Mixed, one), (std::vector<Texted>, texted), (Texted, last));

// A string's length is checked once with the fixed fields after it: `Named` has fixed fields before its
// first string and after it, a string alone after a list and a fixed field after that.
HG_SCHEMA(Named, (std::uint32_t, id), (std::string, name), (std::uint16_t, level),
          (std::vector<std::uint8_t>, marks), (std::string, note), (std::uint8_t, last));
// `tail` ends the payload with a string, so its last byte is also the last byte that may be read.
HG_SCHEMA(NamedList, (std::vector<Named>, items), (std::string, tail));

// Records of scalars only, with padding between them in memory, of 16 to 64 bytes: their bytes move as
// 16-byte shuffles. `Target` is two chunks on the wire and three in memory, `Wide` three and four (and ends
// on padding), `Tail` overlaps its chunks both ways; `Scattered` holds them in lists and alone, and ends on
// a list of short records whose last ones lie within 16 bytes of the end.
HG_SCHEMA(Target, (std::uint8_t, pos), (std::uint32_t, effect), (std::uint32_t, type), (double, hp),
          (float, anger), (double, param), (std::uint8_t, a), (std::uint8_t, b));
// On the wire 1+8+1+8+1+8+2+4+1 = 34 bytes, in memory 64 with the usual alignment. `nettest` has a
// record of the same name, so tests that want this one bring it in with a using declaration.
HG_SCHEMA(Wide, (std::uint8_t, a), (double, b), (std::int8_t, c), (double, d), (std::uint8_t, e), (double, f),
          (std::uint16_t, g), (std::int32_t, h), (std::uint8_t, i));
// 17 bytes on the wire and 24 in memory. Neither is a multiple of 16, so a second chunk of 16 has
// to start inside the first.
HG_SCHEMA(Tail, (double, a), (double, b), (std::uint8_t, c));
// 13 bytes on the wire, 16 in memory: read as one chunk where 16 bytes are left, so not at the very end.
HG_SCHEMA(Star, (std::uint8_t, level), (std::uint32_t, exp), (std::uint32_t, lucky), (float, rate));
// A stretch of such members between a string and a list of a record of variable size moves the same way.
HG_SCHEMA(Hero, (std::uint32_t, id), (std::string, uuid), (std::uint8_t, level), (std::uint32_t, exp),
          (std::uint8_t, tp), (std::uint32_t, atk), (std::uint32_t, def), (std::int8_t, cacheAtk),
          (std::int8_t, cacheDef), (std::uint8_t, tm), (std::uint32_t, tmExp), (std::uint8_t, jx),
          (std::vector<std::uint32_t>, items), (std::uint8_t, last));
// `stars` must stay last: the final `Star` then has just its own 13 bytes before the end of the
// payload, too few for a 16-byte read.
HG_SCHEMA(Scattered, (std::vector<Target>, targets), (Wide, wide), (std::vector<Tail>, tails), (Target, last),
          (std::vector<Wide>, wides), (std::vector<Hero>, heroes), (std::vector<Star>, stars));

// Every kind of field that a record of variable size reads after one check at a length or a count: short,
// long and Chinese strings, lists copied whole, read by shuffles or element by element, a list of records
// of variable size, and nested records of fixed and of variable size.
HG_SCHEMA(Kit, (std::uint32_t, id), (std::string, uuid), (std::uint8_t, level), (std::uint32_t, exp),
          (std::vector<Star>, stars), (std::vector<std::uint32_t>, marks), (std::vector<bool>, flags),
          (std::vector<Flagged>, flagged), (Packed, packed), (std::string, note), (std::vector<Named>, named),
          (Texted, texted), (std::uint8_t, last));
// The string in front shifts the records by its length, so they do not start at a fixed offset.
HG_SCHEMA(KitList, (std::string, operate), (std::vector<Kit>, kits));
// A record of no fields among fixed ones takes no bytes and leaves the fields after it to the same check.
HG_SCHEMA(Hollow, (std::uint32_t, a), (nettest::CS_NoFields, none), (std::uint32_t, b), (std::string, s));

}  // namespace codectest

namespace {

using namespace nettest;
using Bytes = std::vector<std::uint8_t>;

template <class S>
Bytes encode(const S& msg) {
    Bytes out;
    std::string error;
    // An EXPECT, because the ASSERT macros need a function that returns void. After a failure the
    // caller goes on with whatever is in `out`, and the test is already marked as failed.
    EXPECT_TRUE(engine::net::encodePayload(msg, out, error)) << error;
    return out;
}

// Decodes from a heap block of exactly the payload's size, so that a read past the end trips ASan.
template <class S>
bool decodeExact(const Bytes& bytes, S& out, std::string& error) {
    // A vector may own more memory than its size, and a read slightly past the end could then land
    // in valid storage. This array ends where the payload ends. For an empty payload it has length
    // zero and the decoder gets an empty span.
    auto block = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), block.get());
    return engine::net::decodePayload(std::span<const std::uint8_t>(block.get(), bytes.size()), out, error);
}

// Takes both directions through the exact-size decoder into a fresh message. If decoding fails,
// the partly failed result is still returned, so the caller's comparison reports as well.
template <class S>
S roundTrip(const S& msg) {
    S back;
    std::string error;
    EXPECT_TRUE(decodeExact(encode(msg), back, error)) << error;
    return back;
}

// The field access sits in a requires expression on a template parameter, so a record without the
// field makes the concept false instead of stopping the build.
template <class T>
concept HasCount = requires(T reward) {
    reward.count;
};
// The name is misspelt on purpose: the schema test asserts that this concept is false for
// `OneReward`.
template <class T>
concept HasCuont = requires(T reward) {
    reward.cuont;
};

// Mixes filled and empty parts at each depth: a task without items, an item with an empty text, a
// default day beside a filled one and an empty page. A count of zero therefore occurs between
// lists that have elements.
SC_Day7Cfg makeDay7() {
    SC_Day7Cfg cfg;
    cfg.endtime = 1700000000;
    Day7_Day day;
    day.day = 3;
    day.summary = {2, "第三天"};
    day.tasks = {{11, {{1, "登录"}, {0, ""}}}, {12, {}}};
    Day7_Page page;
    page.days = {day, Day7_Day{}};
    cfg.pages = {page, Day7_Page{}};
    cfg.current = page;
    cfg.rewards = {{1, 1001, 5}, {2, 0, 300}};
    return cfg;
}

TEST(Codec, EveryTagHasItsPinnedLittleEndianLayout) {
    AllTags msg;
    msg.u8 = 0x12;
    msg.u16 = 0x3456;
    msg.u32 = 0x789ABCDE;
    msg.i8 = -2;
    msg.i16 = -300;
    msg.i32 = -70000;
    msg.flag = true;
    msg.f = 1.5f;
    msg.d = -2.25;
    msg.text = "龙";
    // Each number has its low byte first: 0x3456 becomes 56 34, -300 is 0xFED4 and becomes D4 FE,
    // -70000 is 0xFFFEEE90 and becomes 90 EE FE FF. The text is preceded by its length in bytes, 3
    // for the one character, not by a count of characters.
    const Bytes expected = {0x12, 0x56, 0x34, 0xDE, 0xBC, 0x9A, 0x78, 0xFE, 0xD4, 0xFE, 0x90,
                            0xEE, 0xFE, 0xFF, 0x01, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x02, 0xC0, 0x03, 0x00, 0xE9, 0xBE, 0x99};
    EXPECT_EQ(encode(msg), expected);
    EXPECT_EQ(roundTrip(msg), msg);
}

TEST(Codec, ListsCopiedWholeOrFieldByFieldKeepThePinnedLayout) {
    codectest::Lists msg;
    // The -0.0f compares equal to 0.0f, so the round trip alone would not notice a lost sign. The
    // pinned bytes do: its last byte is 0x80.
    msg.packed = {{0x0102, 3, -4, 1.5f}, {0xFFFF, 0, 127, -0.0f}};
    msg.padded = {{5, 0x06070809}};
    msg.flagged = {{1, true}, {2, false}};
    msg.shorts = {-2, 0x1234};
    const Bytes expected = {2,   0, 0x02, 0x01, 3,    0xFC, 0, 0,    0xC0, 0x3F, 0xFF, 0xFF, 0,
                            127, 0, 0,    0,    0x80, 1,    0, 5,    9,    8,    7,    6,    2,
                            0,   1, 1,    2,    0,    2,    0, 0xFE, 0xFF, 0x34, 0x12};
    EXPECT_EQ(encode(msg), expected);
    EXPECT_EQ(roundTrip(msg), msg);

    Bytes badFlag = expected;
    // Offset 30 is the `on` byte of the second flagged record: 2+16 bytes of packed records, 2+5
    // of padded ones, 2 for the count, 2 for the first record, then one for `a`.
    badFlag[30] = 2;
    codectest::Lists out;
    std::string error;
    EXPECT_FALSE(decodeExact(badFlag, out, error));
    EXPECT_EQ(error, "Lists: field flagged[1].on: bool byte 2 is neither 0 nor 1");
    EXPECT_EQ(out, codectest::Lists{}) << "a refused payload leaves the target empty";
}

// Little-endian bytes of each value in turn, for pinned layouts.
class WireBytes {
  public:
    // The type of each argument decides how many bytes are written, so a bare literal such as 2
    // would add four. Callers pass fixed-width types, and turn bool into a byte themselves. The
    // fold over the comma operator keeps the arguments in order.
    template <class... T>
    WireBytes& put(T... values) {
        (append(values), ...);
        return *this;
    }
    const Bytes& bytes() const { return bytes_; }

  private:
    template <class T>
    void append(T value) {
        std::uint8_t raw[sizeof(T)];
        // Copies the value in the byte order of the machine, so the result is the little-endian
        // layout when the tests run on a little-endian machine.
        std::memcpy(raw, &value, sizeof(T));
        bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
    }
    Bytes bytes_;
};

TEST(Codec, NeighbouringFieldsMovedTogetherKeepThePinnedLayout) {
    using codectest::Mixed;
    using codectest::Texted;
    // The seed changes `a`, `b`, `d` and `h`, so records that land in each other's place do not
    // compare equal. `h` is true for an even seed, which gives both values of the bool within the
    // message.
    const auto mixed = [](std::uint8_t seed) {
        return Mixed{static_cast<std::uint8_t>(seed + 1),
                     0x02030405u + seed,
                     0x06070809u,
                     -1.25 - seed,
                     3.5f,
                     1e300,
                     0xA1,
                     seed % 2 == 0,
                     -7,
                     {0x0B0C, 0x0D, -0x0E, 0.75f},
                     0xF00D};
    };
    const auto texted = [](const char* text) {
        return Texted{0x11, 0x12131415u, 0x16171819u, text, 0x2122, 0x2324, {0x3132, 0x33, 0x34, -2.0f},
                      true, 6.5};
    };
    codectest::Holder msg{{mixed(0), mixed(1)}, mixed(2), {texted("第一"), texted("")}, texted("tail")};

    // Put together one field at a time and without help from the encoder, so it is an independent
    // statement of the layout that grouped copies have to reproduce.
    WireBytes wire;
    const auto putMixed = [&](const Mixed& m) {
        wire.put(m.a, m.b, m.c, m.d, m.e, m.f, m.g, static_cast<std::uint8_t>(m.h ? 1 : 0), m.i, m.p.a, m.p.b,
                 m.p.c, m.p.f, m.j);
    };
    const auto putTexted = [&](const Texted& t) {
        // The length goes in as 16 bits before the text, and the text follows byte by byte without
        // a terminator.
        wire.put(t.a, t.b, t.c, static_cast<std::uint16_t>(t.s.size()));
        for (const char ch : t.s) {
            wire.put(static_cast<std::uint8_t>(ch));
        }
        wire.put(t.d, t.e, t.p.a, t.p.b, t.p.c, t.p.f, static_cast<std::uint8_t>(t.flag ? 1 : 0), t.x);
    };
    // A list begins with its count in 16 bits. The single `one` and `last` have no count.
    wire.put(std::uint16_t{2});
    putMixed(msg.mixed[0]);
    putMixed(msg.mixed[1]);
    putMixed(msg.one);
    wire.put(std::uint16_t{2});
    putTexted(msg.texted[0]);
    putTexted(msg.texted[1]);
    putTexted(msg.last);
    EXPECT_EQ(encode(msg), wire.bytes());
    EXPECT_EQ(roundTrip(msg), msg);

    // A bad bool inside a stretch of fixed fields still names its field.
    const std::size_t mixedBytes = 1 + 4 + 4 + 8 + 4 + 8 + 1 + 1 + 1 + 8 + 2;
    struct BadBool {
        std::size_t at;
        const char* reason;
    };
    // A `Mixed` takes 42 bytes, and 1+4+4+8+4+8+1 = 30 of them come before `h`. The first case is
    // therefore byte 2+42+30 = 74. For the third, 128 bytes of records and counts are followed by
    // 9 fixed bytes, 2 of length, 6 of text, 4 for `d` and `e` and 8 for `p`, which gives 159.
    const BadBool cases[] = {
        {2 + mixedBytes + 30, "Holder: field mixed[1].h: bool byte 2 is neither 0 nor 1"},
        {2 + 2 * mixedBytes + 30, "Holder: field one.h: bool byte 2 is neither 0 nor 1"},
        {2 + 3 * mixedBytes + 2 + 9 + 2 + 6 + 4 + 8,
         "Holder: field texted[0].flag: bool byte 2 is neither 0 nor 1"},
    };
    for (const auto& bad : cases) {
        // A new copy for each case, so that exactly one byte is wrong and the reported field can
        // only come from that byte.
        Bytes bytes = wire.bytes();
        bytes[bad.at] = 2;
        codectest::Holder out;
        std::string error;
        EXPECT_FALSE(decodeExact(bytes, out, error)) << bad.reason;
        EXPECT_EQ(error, bad.reason);
    }
}

TEST(Codec, PaddedRecordsOfScalarsKeepThePinnedLayout) {
    using codectest::Tail;
    using codectest::Target;
    using codectest::Wide;
    // The multi-byte integers hold a different value in each byte, so a byte moved to the wrong
    // place changes the number. The seed alters both the first and the last field, which shows a
    // record shifted as a whole.
    const auto target = [](std::uint8_t seed) {
        return Target{static_cast<std::uint8_t>(0xF0 + seed),
                      0x01020304u + seed,
                      0x05060708u,
                      -1.5e8 - seed,
                      2.25f,
                      6.02e23,
                      0xA0,
                      static_cast<std::uint8_t>(0xB0 + seed)};
    };
    const auto wide = [](std::uint8_t seed) {
        return Wide{static_cast<std::uint8_t>(seed + 1),
                    1.0 / 3,
                    -5,
                    -2e-300,
                    0xEE,
                    7.0 + seed,
                    0xBEEF,
                    -123456789,
                    0x7F};
    };
    // Between the string and the list lie 1+4+1+4+4+1+1+1+4+1 = 22 bytes of fixed fields, more
    // than one chunk of 16 but less than two. The string itself is 15 bytes long for a one-digit
    // seed.
    const auto hero = [](std::uint8_t seed) {
        return codectest::Hero{0x0A0B0C0Du + seed,
                               "hero-5f3a9c1e-" + std::to_string(seed),
                               static_cast<std::uint8_t>(80 + seed),
                               0x01020304u,
                               7,
                               0x11121314u,
                               0x21222324u,
                               -3,
                               -4,
                               5,
                               0x31323334u,
                               6,
                               {1, 2, 3},
                               0xEE};
    };
    // With three stars at the end, 39, 26 and then 13 bytes are left as each one is reached: the
    // first two have room for a 16-byte read, the last does not.
    codectest::Scattered msg{{target(0), target(1), target(2)},
                             wide(0),
                             {{0.5, -0.25, 9}, {1e10, 2e10, 8}},
                             target(9),
                             {wide(1), wide(2)},
                             {hero(0), hero(1)},
                             {{1, 0x01020304, 0x05060708, 0.5f},
                              {4, 0x11121314, 0x15161718, -1.5f},
                              {7, 0x21222324, 0x25262728, 2.0f}}};

    WireBytes wire;
    const auto putTarget = [&](const Target& t) {
        wire.put(t.pos, t.effect, t.type, t.hp, t.anger, t.param, t.a, t.b);
    };
    const auto putWide = [&](const Wide& w) { wire.put(w.a, w.b, w.c, w.d, w.e, w.f, w.g, w.h, w.i); };
    wire.put(std::uint16_t{3});
    for (const Target& t : msg.targets) {
        putTarget(t);
    }
    putWide(msg.wide);
    wire.put(std::uint16_t{2});
    for (const Tail& t : msg.tails) {
        wire.put(t.a, t.b, t.c);
    }
    putTarget(msg.last);
    wire.put(std::uint16_t{2});
    for (const Wide& w : msg.wides) {
        putWide(w);
    }
    wire.put(std::uint16_t{2});
    for (const codectest::Hero& h : msg.heroes) {
        // The length of `uuid` and the count of `items` are the two places where the record's size
        // varies. The fixed fields between them are written without any gap, whatever padding they
        // have in memory.
        wire.put(h.id, static_cast<std::uint16_t>(h.uuid.size()));
        for (const char ch : h.uuid) {
            wire.put(static_cast<std::uint8_t>(ch));
        }
        wire.put(h.level, h.exp, h.tp, h.atk, h.def, h.cacheAtk, h.cacheDef, h.tm, h.tmExp, h.jx,
                 static_cast<std::uint16_t>(h.items.size()));
        for (const std::uint32_t item : h.items) {
            wire.put(item);
        }
        wire.put(h.last);
    }
    wire.put(std::uint16_t{3});
    for (const codectest::Star& star : msg.stars) {
        wire.put(star.level, star.exp, star.lucky, star.rate);
    }
    EXPECT_EQ(encode(msg), wire.bytes());
    EXPECT_EQ(roundTrip(msg), msg);

    // Decoded over a message that holds other values, and every cut refused.
    codectest::Scattered reused{{target(7)}, wide(7),       {}, target(8), {wide(8), wide(9), wide(3)},
                                {hero(5)},   {{9, 9, 9, 9}}};
    std::string error;
    // The target starts with fewer targets, tails, heroes and stars than the payload and with more
    // wides, so its lists have to grow as well as shrink, and none of the old values may remain.
    ASSERT_TRUE(decodeExact(wire.bytes(), reused, error)) << error;
    EXPECT_EQ(reused, msg);
    // Each prefix is tried, from no bytes up to all but the last. The full length is left out
    // because it is the valid payload.
    for (std::size_t cut = 0; cut < wire.bytes().size(); ++cut) {
        codectest::Scattered out;
        EXPECT_FALSE(decodeExact(
            Bytes(wire.bytes().begin(), wire.bytes().begin() + static_cast<std::ptrdiff_t>(cut)), out, error))
            << "cut at " << cut;
    }
}

// Strings of each size around the word copies of short text, after fixed fields, alone after a list and at
// the very end (where less than a short string's room is left): the bytes are the pinned layout, they decode
// back over the message before, and every cut of them is refused with the target left empty.
TEST(Codec, ShortAndLongStringsAmongFixedFieldsKeepThePinnedLayout) {
    using codectest::Named;
    using codectest::NamedList;
    // The sizes sit just below, on and just above 8, 16, 32 and 64, where a copy by blocks changes
    // from one width to the next. 300 needs both bytes of the length.
    const std::size_t sizes[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 34, 63, 64, 65, 300};
    // Kept across the whole loop, so each payload is decoded over the strings of the one before,
    // which may be longer, shorter or made of other characters.
    NamedList reused;
    for (const std::size_t size : sizes) {
        for (const bool wide : {false, true}) {
            std::string text;
            while (text.size() < size) {
                text += wide ? std::string("剑") : std::string(1, static_cast<char>('a' + text.size() % 26));
            }
            // The loop above stops at or past the wanted size, and this cuts back to whole
            // characters of three bytes: for size 8 it builds 9 bytes and keeps 6. Sizes 1 and 2
            // give an empty text.
            text.resize(wide ? size / 3 * 3 : size);
            const std::string label = std::to_string(text.size()) + (wide ? " bytes of 剑" : " ASCII bytes");
            NamedList msg;
            // Places the text as the name, as the note and as both, with empty strings in the
            // other places. Neighbours with all bits set, such as 0xFFFFFFFF and 0xFFFF, show a
            // copy that spills over the end of a string.
            msg.items = {{0xFFFFFFFFu, text, 0xFFFF, {}, "", 0},
                         {0, "", 0, {1, 2, 3}, text, 0xFF},
                         {7, text, 1, {9}, text, 2}};
            msg.tail = text;

            WireBytes wire;
            const auto putText = [&](const std::string& value) {
                wire.put(static_cast<std::uint16_t>(value.size()));
                for (const char ch : value) {
                    wire.put(static_cast<std::uint8_t>(ch));
                }
            };
            wire.put(static_cast<std::uint16_t>(msg.items.size()));
            for (const Named& item : msg.items) {
                wire.put(item.id);
                putText(item.name);
                // The count of `marks` is written here along with `level`. For an empty list the
                // note's length follows directly after it.
                wire.put(item.level, static_cast<std::uint16_t>(item.marks.size()));
                for (const std::uint8_t mark : item.marks) {
                    wire.put(mark);
                }
                putText(item.note);
                wire.put(item.last);
            }
            putText(msg.tail);
            const Bytes& bytes = wire.bytes();
            EXPECT_EQ(encode(msg), bytes) << label;

            std::string error;
            ASSERT_TRUE(decodeExact(bytes, reused, error)) << label << ": " << error;
            EXPECT_EQ(reused, msg) << label;
            // The cuts fall inside lengths, counts, fixed fields and text alike, so each bounds
            // check on the way is reached with too few bytes.
            for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
                NamedList out;
                EXPECT_FALSE(decodeExact(
                    Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)), out, error))
                    << label << ", cut at " << cut;
                EXPECT_EQ(out, NamedList{}) << label << ", cut at " << cut;
            }
        }
    }

    // Bad text is refused with its field both where a short string's room is there and where it is not.
    for (const std::size_t following : {0u, 64u}) {
        NamedList bad;
        // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte. After this string
        // come 2+2+2+1+2 = 9 more bytes when the tail is empty, and 73 with a tail of 64.
        bad.items = {{5, "\xC3\x28", 1, {}, "", 0}};
        bad.tail = std::string(following, 'x');
        NamedList out;
        std::string error;
        // `encode` expects success here: the encoder takes the bytes of a string as they are, and
        // it is the decoder that tests them for UTF-8.
        EXPECT_FALSE(decodeExact(encode(bad), out, error)) << following << " bytes after";
        EXPECT_EQ(error, "NamedList: field items[0].name: string of 2 bytes is not valid UTF-8")
            << following << " bytes after";
    }
}

// The encoder grows its buffer as it goes and starts the next message of a schema at the size the last one
// took: a message after a much smaller or larger one, appended after other bytes, or in a frame, has the
// same bytes.
TEST(CodecEncode, MessagesOfAnySizeInAnyOrderEncodeTheSame) {
    SC_Day7Cfg big = makeDay7();
    // 3000 rewards of 12 bytes are 36000 bytes by themselves, far above the small message, so a
    // buffer sized for the one does not suit the other.
    big.rewards.resize(3000, {7, 8, 9});
    big.pages.resize(40, big.pages.front());
    const SC_Day7Cfg small = makeDay7();
    const Bytes bigBytes = encode(big);
    const Bytes smallBytes = encode(small);
    ASSERT_GT(bigBytes.size(), 30000u);
    // Gives each change of size once or more: small to big, big to big, big to small and small to
    // big again.
    const std::vector<const SC_Day7Cfg*> order = {&small, &big, &big, &small, &big};
    for (const SC_Day7Cfg* msg : order) {
        const Bytes& expected = msg == &big ? bigBytes : smallBytes;
        EXPECT_EQ(encode(*msg), expected);
        // The two bytes already there must survive, and the payload must begin right after them:
        // the encoder appends and does not replace.
        Bytes out = {0xAA, 0xBB};
        std::string error;
        ASSERT_TRUE(engine::net::encodePayload(*msg, out, error)) << error;
        EXPECT_EQ(Bytes(out.begin(), out.begin() + 2), (Bytes{0xAA, 0xBB}));
        EXPECT_EQ(Bytes(out.begin() + 2, out.end()), expected);
        const auto frame = engine::net::encodeFrame(5, *msg);
        // A frame is the fixed header followed by the same bytes that a plain payload has, so the
        // two paths are compared byte for byte.
        ASSERT_EQ(frame.size(), engine::net::kFrameHeaderBytes + expected.size());
        EXPECT_EQ(Bytes(frame.begin() + engine::net::kFrameHeaderBytes, frame.end()), expected);
        SC_Day7Cfg back;
        ASSERT_TRUE(decodeExact(expected, back, error)) << error;
        EXPECT_EQ(back, *msg);
    }
}

// Decoding over a message that already holds longer or shorter strings and lists gives what decoding into
// a fresh one gives.
TEST(CodecDecode, DecodingOverAUsedMessageEqualsAFreshDecode) {
    // The larger message has one page more, a text of 200 bytes and 40 rewards, so it differs in
    // size at several depths.
    SC_Day7Cfg big = makeDay7();
    big.pages.push_back(big.pages.front());
    big.pages.back().days.front().summary.desc = std::string(200, 'x');
    big.rewards.resize(40, {9, 9, 9});
    // The order makes the target grow, become wholly empty, grow again and shrink. The empty
    // message in the middle shows whether anything of the earlier one is left behind.
    const std::vector<SC_Day7Cfg> messages = {makeDay7(), big, SC_Day7Cfg{}, big, makeDay7()};
    SC_Day7Cfg reused;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        std::string error;
        ASSERT_TRUE(decodeExact(encode(messages[i]), reused, error)) << error;
        EXPECT_EQ(reused, messages[i]) << "message " << i;
    }
}

// A message decoded over again mostly keeps its sizes: each string and list then already holds as many
// bytes or elements as the payload says, and every value must still be the payload's. Cut anywhere, such
// a payload is refused and leaves the message empty, as it does a fresh one.
TEST(CodecDecode, OverAMessageOfTheSameSizesEveryValueIsThePayloads) {
    using codectest::Kit;
    using codectest::KitList;
    // The seed changes values but no sizes: two messages from different seeds have equal string
    // lengths and list counts all the way down. The test depends on that, so a new field here must
    // keep to it.
    const auto make = [](std::uint8_t seed) {
        const auto text = [&](std::size_t size) {
            std::string value;
            for (std::size_t i = 0; i < size; ++i) {
                value += static_cast<char>('a' + (seed + i) % 26);
            }
            return value;
        };
        // Fills all four bytes from the base and then adds the seed: base 7 with seed 1 gives
        // 0x07070708. Fields with different bases cannot be mistaken for each other.
        const auto u32 = [&](std::uint32_t base) { return base * 0x01010101u + seed; };
        const auto b = [&](int base) { return static_cast<std::uint8_t>(base + seed); };
        KitList list;
        list.operate = text(9);
        for (std::size_t k = 0; k < 3; ++k) {
            Kit kit;
            kit.id = u32(1 + static_cast<std::uint32_t>(k));
            // One length for each kit, 19, 5 and 32 bytes, so texts of different sizes meet the
            // same fields behind them.
            kit.uuid = text(k == 0 ? 19 : k == 1 ? 5 : 32);
            kit.level = b(10);
            kit.exp = u32(7);
            // One, two and three stars for the three kits, so the list behaves differently near
            // its end each time.
            for (std::size_t i = 0; i < k + 1; ++i) {
                kit.stars.push_back({b(1), u32(2), u32(3), 0.5f * seed});
            }
            kit.marks = {u32(4), u32(5), u32(6), u32(7)};
            // The first two flags swap between an odd and an even seed, and the third stays true.
            // A list of the right length with old contents is thereby noticed.
            kit.flags = {seed % 2 == 0, seed % 2 == 1, true};
            kit.flagged = {{b(20), seed % 2 == 1}, {b(21), seed % 2 == 0}};
            kit.packed = {static_cast<std::uint16_t>(u32(8)), b(30), static_cast<std::int8_t>(-seed),
                          1.5f * seed};
            // Both Chinese texts have four characters and so 12 bytes, which keeps the size equal
            // for either seed. The third kit gets 70 bytes instead.
            kit.note = k == 2 ? text(70) : seed % 2 == 0 ? "龙腾四海" : "剑气纵横";
            kit.named = {{u32(9), text(5), 3, {b(1), b(2)}, text(20), b(40)},
                         {u32(10), "", 4, {}, "", b(41)}};
            kit.texted = {b(50),         u32(11),   u32(12), text(17), 1, 2, {3, b(4), 5, 6.0f},
                          seed % 2 == 0, 1.0 / seed};
            kit.last = b(60);
            list.kits.push_back(kit);
        }
        return list;
    };
    const KitList first = make(1);
    const KitList second = make(2);
    ASSERT_NE(first, second);
    const Bytes bytes = encode(second);
    // The point of the test rests on this: if the sizes differed, the strings and lists would be
    // resized and the path for equal sizes would not be taken.
    ASSERT_EQ(encode(first).size(), bytes.size());

    KitList reused;
    std::string error;
    // From the second round on, each message is decoded over the other one, where a value that was
    // skipped would still show the old contents.
    for (const KitList* msg : {&first, &second, &first, &second}) {
        ASSERT_TRUE(decodeExact(encode(*msg), reused, error)) << error;
        EXPECT_EQ(reused, *msg);
    }
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        // Starts from a filled message, unlike the cuts in the tests above that use a fresh one,
        // so a refusal has to clear values that were really there.
        KitList out = first;
        EXPECT_FALSE(
            decodeExact(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)), out, error))
            << "cut at " << cut;
        EXPECT_EQ(out, KitList{}) << "cut at " << cut;
    }
}

TEST(Codec, FrameCarriesLengthOfIdAndPayloadThenTheId) {
    const auto frame = engine::net::encodeFrame(0x0102, OneReward{1, 2, 3});
    // The length 0x0E is 14: two bytes of type id and twelve of payload, without the four bytes of
    // the length itself. The id 0x0102 follows as 02 01.
    const Bytes expected = {0x0E, 0, 0, 0, 0x02, 0x01, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
    EXPECT_EQ(Bytes(frame.begin(), frame.end()), expected);
    const auto empty = engine::net::encodeFrame(7, CS_NoFields{});
    EXPECT_EQ(Bytes(empty.begin(), empty.end()), (Bytes{2, 0, 0, 0, 7, 0}))
        << "an empty schema sends the id alone";
}

TEST(Codec, ExtremeValuesRoundTrip) {
    using L8 = std::numeric_limits<std::int8_t>;
    using L16 = std::numeric_limits<std::int16_t>;
    using L32 = std::numeric_limits<std::int32_t>;
    // Negative zero and the smallest denormal would change if a value went through arithmetic or a
    // conversion on its way, where a plain copy of the bits keeps them.
    const AllTags low{
        0, 0, 0, L8::min(), L16::min(), L32::min(), false, -0.0f, std::numeric_limits<double>::denorm_min(),
        ""};
    // The string has exactly the greatest length a 16-bit prefix can state. One byte more is
    // refused, as the test of the limits shows.
    const AllTags high{0xFF,
                       0xFFFF,
                       0xFFFFFFFF,
                       L8::max(),
                       L16::max(),
                       L32::max(),
                       true,
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<double>::max(),
                       std::string(engine::net::kMaxStringBytes, 'x')};
    EXPECT_EQ(roundTrip(low), low);
    // The comparison above accepts 0.0f for -0.0f, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(roundTrip(low).f));
    EXPECT_EQ(roundTrip(high), high);
}

TEST(Codec, NestedRecordsListsAndKeywordFieldsRoundTrip) {
    const SC_Day7Cfg cfg = makeDay7();
    EXPECT_EQ(roundTrip(cfg), cfg) << "five levels of nested lists and records";

    SC_BuySenior senior;
    senior.errorcode = 1;
    senior.seniorlist = {{7, 1, 99}, {8, 0, 100}};
    EXPECT_EQ(roundTrip(senior), senior);

    // Covers lists whose elements have no fixed size and `std::vector<bool>`, which hands out
    // proxy objects and cannot be copied as an array of bytes.
    ScalarLists lists;
    lists.ids = {1, 0xFFFFFFFF};
    lists.names = {"", "甲", std::string(300, 'n')};
    lists.flags = {true, false, true};
    lists.hpleft = {0.5, 1e300};
    lists.deltas = {-128, 127};
    EXPECT_EQ(roundTrip(lists), lists);

    Keywords keywords;
    keywords.auto_ = true;
    keywords.typeid_ = {-1, 2};
    keywords.friend_ = {3, 4, 5};
    keywords.class_ = -9;
    EXPECT_EQ(roundTrip(keywords), keywords);

    Wide wide;
    // Setting just the two ends shows that the fields are written in declaration order and that
    // none of the 80 is left out.
    wide.f1 = 1;
    wide.f80 = 80;
    const Bytes bytes = encode(wide);
    ASSERT_EQ(bytes.size(), 80u);
    EXPECT_EQ(bytes.front(), 1);
    EXPECT_EQ(bytes.back(), 80);
}

TEST(Codec, UnsetFieldsEncodeAsZeroFalseEmpty) {
    // The round brackets matter: they build 29 bytes of value zero, where braces would build a
    // list of the two numbers 29 and 0.
    EXPECT_EQ(encode(AllTags{}), Bytes(29, 0))
        << "27 bytes of zero numbers and the length of an empty string";
    // One byte for `errorcode` and two for a count of zero.
    EXPECT_EQ(encode(SC_BuySenior{}), (Bytes{0, 0, 0}));
}

TEST(Schema, MetadataKeepsNamesTypesAndOrder) {
    // The metadata describes types by their wire names: scalars by tag, nested records by schema
    // name, and lists by their element with "list of" in front.
    const engine::net::SchemaInfo& senior = engine::net::schemaInfo<SC_BuySenior>();
    EXPECT_EQ(senior.name, "SC_BuySenior");
    ASSERT_EQ(senior.fields.size(), 2u);
    EXPECT_EQ(senior.fields[0].name, "errorcode");
    EXPECT_EQ(engine::net::fieldTypeText(senior.fields[0]), "UINT8");
    EXPECT_EQ(senior.fields[1].name, "seniorlist");
    EXPECT_EQ(engine::net::fieldTypeText(senior.fields[1]), "list of seniorlist");

    std::vector<std::string> seen;
    // The names come without the underscore that the C++ members carry, which is also how they are
    // spelt in error messages and JSON.
    for (const auto& field : engine::net::schemaInfo<Keywords>().fields) {
        seen.push_back(std::string(field.name) + " " + engine::net::fieldTypeText(field));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"auto BOOL", "typeid list of INT16", "friend OneReward",
                                              "class INT32"}));

    seen.clear();
    for (const auto& field : engine::net::schemaInfo<AllTags>().fields) {
        seen.push_back(engine::net::fieldTypeText(field));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"UINT8", "UINT16", "UINT32", "INT8", "INT16", "INT32", "BOOL",
                                              "FLOAT", "DOUBLE", "STRING"}));

    const auto& wide = engine::net::schemaInfo<Wide>();
    ASSERT_EQ(wide.fields.size(), 80u);
    EXPECT_EQ(wide.fields[79].name, "f80");
    EXPECT_TRUE(engine::net::schemaInfo<CS_NoFields>().fields.empty());
    // The name can be read in a constant expression, so this and the two checks below it fail at
    // build time, not when the test runs.
    static_assert(engine::net::schemaName<Day7_OneItem>() == "Day7_OneItem");
    static_assert(HasCount<OneReward> && !HasCuont<OneReward>, "a misspelt field must not compile");
    static_assert(!engine::net::Schema<std::uint32_t> && engine::net::Schema<OneReward>);
}

TEST(CodecEncode, OverLimitStringsListsAndFramesAreRefusedNotTruncated) {
    // Must exist before the first frame that fails, since `encodeFrame` reports its reason through
    // the log and the checks below read it from here.
    engine::LogCapture log;
    Bytes out = {0xAA};
    std::string error;

    ScalarLists longString;
    // The first string is fine, so the encoder has already taken in part of the message when it
    // reaches the bad one. `out` must be unchanged all the same.
    longString.names = {"ok", std::string(engine::net::kMaxStringBytes + 1, 's')};
    EXPECT_FALSE(engine::net::encodePayload(longString, out, error));
    EXPECT_EQ(error, "ScalarLists: field names[1]: string of 65536 bytes is over the limit of 65535");
    EXPECT_EQ(out, Bytes{0xAA}) << "a failed encoding leaves the output as it was";

    ScalarLists longList;
    longList.ids.resize(engine::net::kMaxListCount + 1);
    EXPECT_FALSE(engine::net::encodePayload(longList, out, error));
    EXPECT_EQ(error, "ScalarLists: field ids: list of 65536 elements is over the limit of 65535");
    // The limit itself is allowed: 65535 elements pass where 65536 did not.
    longList.ids.resize(engine::net::kMaxListCount);
    EXPECT_TRUE(engine::net::encodePayload(longList, out, error));

    // `encodeFrame` has no error argument. It answers with an empty frame and logs the type id,
    // the schema and the reason.
    EXPECT_TRUE(engine::net::encodeFrame(9, longString).empty());
    EXPECT_TRUE(log.containsError("message 9 (ScalarLists) not sent: ScalarLists: field names[1]"));

    ScalarLists huge;
    // 70 strings of 60000 bytes are 4200000 bytes, just over the frame limit, while each string
    // and the list stay within their own limits. So the refusal can only come from the total.
    huge.names.assign(70, std::string(60000, 'h'));
    EXPECT_TRUE(engine::net::encodeFrame(10, huge).empty());
    EXPECT_TRUE(log.containsError("over the limit of 4194304"));
}

// Each case is a payload for SC_BuySenior or AllTags that must be refused with the given reason.
struct BadPayload {
    const char* label;
    Bytes bytes;
    // Looked for inside the error, not compared with all of it, so a case may leave out the schema
    // name or the start of the message.
    const char* reason;
};

template <class S>
void expectRefused(const std::vector<BadPayload>& cases) {
    for (const auto& bad : cases) {
        // Works on a fresh target for each case, so one refusal cannot influence the next.
        S out;
        std::string error;
        EXPECT_FALSE(decodeExact(bad.bytes, out, error)) << bad.label;
        EXPECT_NE(error.find(bad.reason), std::string::npos) << bad.label << ": " << error;
    }
}

TEST(CodecDecode, BadPayloadsAreRefusedWithTheFieldAndReason) {
    // The bytes E8 03 are the count 1000 with three bytes behind it. In the next case two elements
    // would need 18 bytes and 11 are left, so the list is refused at its count and not at the
    // field where the bytes would run out.
    expectRefused<SC_BuySenior>({
        {"empty", {}, "SC_BuySenior: field errorcode: needs 1 bytes, 0 left"},
        {"count cut", {0, 1}, "SC_BuySenior: field seniorlist: needs 2 bytes, 1 left"},
        {"count past the end",
         {0, 0xE8, 0x03, 1, 2, 3},
         "field seniorlist: list count 1000 runs past the end (3 bytes left)"},
        {"elements cannot fit",
         {0, 2, 0, 1, 0, 0, 0, 1, 2, 0, 0, 0, 5, 0},
         "field seniorlist: list count 2 runs past the end (11 bytes left)"},
        {"trailing", {0, 0, 0, 0x55}, "SC_BuySenior: 1 trailing bytes after the last field"},
    });
    // One byte for `auto`, two for an empty list and four for `RewardType` leave a single byte for
    // `defineid`. The error gives the path through the nested record.
    expectRefused<Keywords>({
        {"nested record cut",
         {1, 0, 0, 7, 0, 0, 0, 8},
         "Keywords: field friend.defineid: needs 4 bytes, 1 left"},
    });
    // A count is held to the fewest bytes its elements take (2 for a string, 6 for a Day7_Day) before its
    // list is sized: four strings cannot fit in 7 bytes, three can until the second says otherwise.
    expectRefused<ScalarLists>({
        {"string in a list cut",
         {0, 0, 2, 0, 1, 0, 'a', 4, 0, 'b'},
         "ScalarLists: field names[1]: string length 4 runs past the end (1 bytes left)"},
        {"more strings than bytes for their lengths",
         {0, 0, 4, 0, 1, 0, 'a', 5, 0, 0, 0},
         "ScalarLists: field names: list count 4 runs past the end (7 bytes left)"},
        {"as many strings as bytes for their lengths",
         {0, 0, 3, 0, 1, 0, 'a', 5, 0, 0, 0},
         "ScalarLists: field names[1]: string length 5 runs past the end (2 bytes left)"},
    });
    // The first four bytes are `endtime` and the next two say one page. In the second case that
    // page claims two days, which take at least 12 bytes, and 11 are left.
    expectRefused<SC_Day7Cfg>({
        {"nested count past what is left after it",
         {1, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0, 0, 0, 0},
         "SC_Day7Cfg: field pages[0].days: list count 65535 runs past the end (4 bytes left)"},
        {"nested records one byte short of their fewest",
         {1, 0, 0, 0, 1, 0, 2, 0, 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         "SC_Day7Cfg: field pages[0].days: list count 2 runs past the end (11 bytes left)"},
    });

    Bytes tags = encode(AllTags{});
    // Drops the two length bytes of the empty string and keeps the 27 bytes of numbers. Each case
    // then supplies its own length and text.
    tags.resize(tags.size() - 2);
    const auto withString = [&](Bytes text) {
        Bytes bytes = tags;
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    };
    Bytes badBool = encode(AllTags{});
    // The fields before `flag` take 1+2+4+1+2+4 = 14 bytes.
    badBool[14] = 2;
    // C0 AF would spell U+002F, which fits in one byte; ED A0 80 would be the surrogate U+D800; E9
    // BE lacks its third byte although the stated length of 2 is correct.
    expectRefused<AllTags>({
        {"string past the end", withString({5, 0, 'a', 'b'}),
         "field text: string length 5 runs past the end (2 bytes left)"},
        {"string length cut", withString({5}), "field text: needs 2 bytes, 1 left"},
        {"bad continuation", withString({2, 0, 0xC3, 0x28}),
         "field text: string of 2 bytes is not valid UTF-8"},
        {"overlong", withString({2, 0, 0xC0, 0xAF}), "not valid UTF-8"},
        {"surrogate", withString({3, 0, 0xED, 0xA0, 0x80}), "not valid UTF-8"},
        {"cut sequence", withString({2, 0, 0xE9, 0xBE}), "not valid UTF-8"},
        {"bool not 0 or 1", badBool, "field flag: bool byte 2 is neither 0 nor 1"},
    });
}

TEST(CodecDecode, Utf8CheckAcceptsTextAndRefusesBadSequencesAnywhere) {
    // Includes U+10FFFF as F4 8F BF BF, the highest code point, and texts of 8 and more ASCII
    // bytes, so a check that reads several bytes at a time is also taken to its end.
    const std::vector<std::string> good = {
        "", "abc", "龙腾四海", "abcdefgh中", "12345678901234567", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"};
    for (const auto& text : good) {
        EXPECT_TRUE(engine::net::isValidUtf8(text)) << text;
    }
    // The faults sit at the start, right after eight ASCII bytes and in the last byte of a
    // sixteen-byte text. F4 90 80 80 is one past the highest code point, and F8 would open a
    // five-byte form that does not exist.
    const std::vector<std::string> bad = {"\xFF",
                                          "abcdefghijklmno\xC3",
                                          "abcdefgh\x80"
                                          "zzzz",
                                          "\xE0\x80\x80",
                                          "\xF4\x90\x80\x80",
                                          "\xED\xBF\xBF",
                                          "\xF8\x88\x80\x80\x80"};
    for (const auto& text : bad) {
        EXPECT_FALSE(engine::net::isValidUtf8(text)) << testing::PrintToString(text);
    }
}

// The well-formed sequences by their definition: the code point a sequence spells, refused when a shorter
// sequence could spell it, when it is a UTF-16 surrogate or when it is past U+10FFFF.
bool utf8ByDefinition(const std::vector<std::uint8_t>& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        // The leading bits give the length: 0 for one byte, 110 for two, 1110 for three, 11110 for
        // four. A stray continuation byte and leads from 0xF8 up fall through to 0.
        std::size_t length = lead < 0x80         ? 1
                             : lead >> 5 == 0x6  ? 2
                             : lead >> 4 == 0xE  ? 3
                             : lead >> 3 == 0x1E ? 4
                                                 : 0;
        // The length of 0 has to be caught here, because `i` would otherwise never move on.
        if (length == 0 || i + length > bytes.size()) {
            return false;
        }
        // The shift leaves just the payload bits of the lead: 0x1F, 0x0F or 0x07. For E9 BE 99 the
        // code grows from 0x9 to 0x27E and then to 0x9F99.
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        // Indexed by length: the smallest code point that needs that many bytes. C0 AF spells
        // 0x2F, less than 0x80, and is refused as too long.
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

// Every lead byte with every second byte, and the bytes after them at the edges of their ranges, alone, after
// ASCII, before ASCII, after Chinese text (a run of three-byte sequences, read on a shorter path) and before
// a Chinese character cut short.
TEST(CodecDecode, Utf8CheckAgreesWithTheDefinitionOnEveryShortSequence) {
    // Values on both sides of the limits that matter for a continuation byte: 0x7F and 0x80, 0x8F
    // and 0x90, 0x9F and 0xA0, 0xBF and 0xC0.
    const std::uint8_t edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xF5, 0xFF};
    const std::vector<std::uint8_t> chinese = {0xE9, 0xBE, 0x99, 0xE8, 0x85, 0xBE};
    const std::vector<std::uint8_t> cutChinese = {0xE4, 0xB8};
    std::size_t disagreements = 0;
    const auto check = [&](std::vector<std::uint8_t> bytes) {
        for (const int where : {0, 1, 2, 3, 4}) {
            // A copy for each position, since the texts around the sequence are added to it in
            // place.
            std::vector<std::uint8_t> text = bytes;
            if (where == 1) {
                // Nine letters, one more than eight, so the sequence does not begin on a multiple
                // of eight bytes.
                text.insert(text.begin(), 9, 'a');
            } else if (where == 2) {
                text.insert(text.end(), 9, 'z');
            } else if (where == 3) {
                text.insert(text.begin(), chinese.begin(), chinese.end());
            } else if (where == 4) {
                // These two bytes open a three-byte character that never ends, so both checks have
                // to refuse the text even when the sequence before it is good.
                text.insert(text.end(), cutChinese.begin(), cutChinese.end());
            }
            const std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
            // The counter goes up only when the two answers differ, as the first half of the
            // condition decides whether the second is evaluated. The first ten differences are
            // printed and the rest just counted.
            if (engine::net::isValidUtf8(view) != utf8ByDefinition(text) && ++disagreements <= 10) {
                ADD_FAILURE() << testing::PrintToString(std::string(view));
            }
        }
    };
    for (int lead = 0; lead < 256; ++lead) {
        check({static_cast<std::uint8_t>(lead)});
        for (int second = 0; second < 256; ++second) {
            const auto a = static_cast<std::uint8_t>(lead);
            const auto b = static_cast<std::uint8_t>(second);
            check({a, b});
            // Leads below 0xE0 start no sequence of three bytes, so a third byte is tried from
            // here up, and a fourth from 0xF0 up.
            if (lead >= 0xE0) {
                for (const std::uint8_t c : edges) {
                    check({a, b, c});
                    if (lead >= 0xF0) {
                        // One valid continuation byte and one byte just past that range are enough
                        // for the last place.
                        check({a, b, c, 0x80});
                        check({a, b, c, 0xC0});
                    }
                }
            }
        }
    }
    EXPECT_EQ(disagreements, 0u);
}

TEST(CodecDecode, EveryTruncationOfAValidPayloadIsRefused) {
    // The payload holds nested lists, Chinese text and records of fixed size behind them, so the
    // cuts reach checks at five levels.
    const Bytes full = encode(makeDay7());
    for (std::size_t size = 0; size < full.size(); ++size) {
        SC_Day7Cfg out;
        std::string error;
        EXPECT_FALSE(
            decodeExact(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size)), out, error))
            << "prefix of " << size << " of " << full.size() << " bytes";
    }
}

TEST(CodecDecode, EveryTruncationAcrossARecordOfNoFieldsIsRefused) {
    const Bytes full = encode(codectest::Hollow{1, {}, 2, "text"});
    // 4+0+4+2+4 bytes: the record without fields adds nothing, and the two numbers lie directly
    // next to each other.
    ASSERT_EQ(full.size(), 14u);
    for (std::size_t size = 0; size < full.size(); ++size) {
        codectest::Hollow out;
        std::string error;
        EXPECT_FALSE(
            decodeExact(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size)), out, error))
            << "prefix of " << size << " of " << full.size() << " bytes";
    }
}

TEST(CodecDecode, DecodingResetsTheTarget) {
    SC_BuySenior out;
    // Filled first, so that the all-zero payload has something to remove: a decoder that just
    // skipped an empty list would leave this element behind.
    out.seniorlist = {{1, 1, 1}};
    out.errorcode = 9;
    std::string error;
    ASSERT_TRUE(decodeExact(Bytes{0, 0, 0}, out, error));
    EXPECT_EQ(out, SC_BuySenior{});
}

// Random and mutated payloads: the decoder never reads out of bounds or crashes, and whatever it accepts
// encodes back to exactly the same bytes.
template <class S>
void fuzzSchema(const std::vector<Bytes>& seeds, std::mt19937& random, int iterations) {
    // The distribution draws int because the standard does not define it for 8-bit types; the
    // result is cast where it is used.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < iterations; ++i) {
        Bytes bytes = seeds[static_cast<std::size_t>(random() % seeds.size())];
        // Five equally likely draws with three cases of their own, so noise, a cut and an
        // insertion get one fifth each and overwriting single bytes gets two.
        switch (random() % 5) {
            case 0:
                bytes.resize(random() % 64);
                for (auto& b : bytes) {
                    b = static_cast<std::uint8_t>(byte(random));
                }
                break;
            case 1:
                // Also keeps the remainder below from dividing by zero. The new size is strictly
                // smaller than the old one.
                if (!bytes.empty()) {
                    bytes.resize(random() % bytes.size());
                }
                break;
            case 2:
                // The added one makes the place behind the last byte possible, and keeps the
                // division valid for an empty payload.
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(random() % (bytes.size() + 1)),
                             static_cast<std::uint8_t>(byte(random)));
                break;
            default:
                // One to four bytes are overwritten. A draw may hit the value already there, so
                // some payloads stay valid and go through the branch that encodes them again.
                for (int flips = 1 + static_cast<int>(random() % 4); flips > 0 && !bytes.empty(); --flips) {
                    bytes[random() % bytes.size()] = static_cast<std::uint8_t>(byte(random));
                }
                break;
        }
        S out;
        std::string error;
        if (decodeExact(bytes, out, error)) {
            // Compares bytes, not messages: a random float may be NaN, which is unequal to itself.
            // It also means that no two payloads may decode to the same message.
            ASSERT_EQ(encode(out), bytes) << "iteration " << i;
        } else {
            ASSERT_FALSE(error.empty());
        }
    }
}

TEST(CodecDecode, RandomAndMutatedPayloadsNeverCrash) {
    // A fixed seed, so a failure comes back with the same iteration number on the next run.
    std::mt19937 random(20240611);
    SC_BuySenior senior;
    senior.seniorlist = {{1, 2, 3}, {4, 5, 6}};
    ScalarLists lists;
    lists.names = {"天", "地"};
    lists.flags = {true};
    lists.deltas = {-1};
    AllTags tags;
    tags.text = "text";
    // The empty message is a second seed, so some mutations act on a payload made up almost wholly
    // of counts. All four calls draw from one generator, so changing the iterations of one changes
    // the input of those after it.
    fuzzSchema<SC_Day7Cfg>({encode(makeDay7()), encode(SC_Day7Cfg{})}, random, 1500);
    fuzzSchema<SC_BuySenior>({encode(senior)}, random, 500);
    fuzzSchema<ScalarLists>({encode(lists)}, random, 500);
    fuzzSchema<AllTags>({encode(tags)}, random, 500);
}

TEST(FrameParser, SplitsAStreamCutAnywhere) {
    Bytes stream;
    for (std::uint16_t id = 1; id <= 3; ++id) {
        // Each frame is 4+2+12 = 18 bytes, and the id is repeated in the fields so that the
        // payload can be matched with its header.
        const auto frame = engine::net::encodeFrame(id, OneReward{id, id, id});
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        engine::net::FrameParser parser;
        std::vector<std::uint16_t> ids;
        std::size_t at = 0;
        while (at < stream.size()) {
            // One to nine bytes, at most half a frame, so each frame arrives in two pieces or
            // more, and a cut may fall inside the length or the id.
            const std::size_t chunk = std::min<std::size_t>(1 + random() % 9, stream.size() - at);
            parser.append(std::span(stream.data() + at, chunk));
            at += chunk;
            // Even rounds copy each payload out, odd ones read it where it lies.
            const bool inPlace = round % 2 == 1;
            engine::net::Frame frame;
            engine::net::FrameView view;
            std::string error;
            // Asks again after each frame until the parser wants more bytes. The loop also ends on
            // an error result, and the list of ids then comes out too short.
            while ((inPlace ? parser.next(view, error) : parser.next(frame, error)) ==
                   engine::net::FrameParser::Result::Frame) {
                const std::uint16_t id = inPlace ? view.typeId : frame.typeId;
                const std::span<const std::uint8_t> payload =
                    inPlace ? view.payload : std::span<const std::uint8_t>(frame.payload);
                OneReward reward;
                // Decoded before the parser is called again, which matters for odd rounds, where
                // the span points at bytes that the parser holds.
                ASSERT_TRUE(engine::net::decodePayload(payload, reward, error)) << error;
                EXPECT_EQ(reward.count, id);
                ids.push_back(id);
            }
        }
        EXPECT_EQ(ids, (std::vector<std::uint16_t>{1, 2, 3}));
        EXPECT_EQ(parser.buffered(), 0u);
    }
}

TEST(FrameParser, ShortFrameIsSkippedAndOversizeBreaksTheStream) {
    using Result = engine::net::FrameParser::Result;
    engine::net::FrameParser parser;
    engine::net::Frame frame;
    std::string error;
    // States a length of 1 and brings that one byte. The parser has to drop exactly these five
    // bytes for the good frame behind them to be found.
    parser.append(Bytes{1, 0, 0, 0, 0xAB});
    const auto good = engine::net::encodeFrame(5, CS_NoFields{});
    parser.append(good);
    EXPECT_EQ(parser.next(frame, error), Result::Malformed);
    EXPECT_EQ(error, "frame length 1 is too short for a type id");
    ASSERT_EQ(parser.next(frame, error), Result::Frame);
    EXPECT_EQ(frame.typeId, 5);
    EXPECT_EQ(parser.next(frame, error), Result::NeedMore);

    // Decided from the header alone: the body of an oversize frame is never awaited.
    parser.append(Bytes{0x01, 0x00, 0x40, 0x00});
    // The bytes 01 00 40 00 are 0x400001, one over the limit of 4194304.
    EXPECT_EQ(parser.next(frame, error), Result::Oversize);
    EXPECT_EQ(error, "frame length 4194305 is over the limit of 4194304");
    parser.append(good);
    // The good frame just added is not reached: the oversize state stays until `clear`, which also
    // drops the bytes held so far.
    EXPECT_EQ(parser.next(frame, error), Result::Oversize);
    parser.clear();
    parser.append(good);
    EXPECT_EQ(parser.next(frame, error), Result::Frame);
}

TEST(Json, MessagesBecomeObjectsByRuntimeFieldNames) {
    Keywords keywords;
    keywords.auto_ = true;
    keywords.typeid_ = {-1, 2};
    keywords.friend_ = {3, 4, 5};
    // `class_` was never set and still appears, as 0: the object has an entry for each field of
    // the schema.
    const nlohmann::json json = engine::net::toJson(keywords);
    EXPECT_EQ(
        json,
        nlohmann::json::parse(
            R"({"auto":true,"typeid":[-1,2],"friend":{"RewardType":3,"defineid":4,"count":5},"class":0})"));
    AllTags tags;
    tags.u8 = 200;
    tags.i8 = -5;
    // The member types are character types in C++, and a JSON library could take them for text.
    EXPECT_EQ(engine::net::toJson(tags)["u8"], 200) << "8-bit fields are numbers, not characters";
    EXPECT_EQ(engine::net::toJson(tags)["i8"], -5);

    Keywords back;
    std::string error;
    ASSERT_TRUE(engine::net::fromJson(json, back, error)) << error;
    EXPECT_EQ(back, keywords);
    SC_Day7Cfg day7;
    // Goes through JSON and back with the deepest message, so nested lists, empty ones and Chinese
    // text are covered in both directions.
    ASSERT_TRUE(engine::net::fromJson(engine::net::toJson(makeDay7()), day7, error)) << error;
    EXPECT_EQ(day7, makeDay7());
}

TEST(Json, BadFixturesAreRefusedWithTheField) {
    // In the case with two elements, the first leaves out `state` and `endtime` and the error
    // still points to the second, so absent fields are accepted. A name that the schema does not
    // have is refused, as is `true` where a number is expected.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"errorcode":1,"senoirlist":[]})", "SC_BuySenior: unknown field \"senoirlist\" in SC_BuySenior"},
        {R"({"errorcode":256})", "SC_BuySenior: errorcode: number 256 is out of range"},
        {R"({"errorcode":-1})", "SC_BuySenior: errorcode: number -1 is out of range"},
        {R"({"errorcode":"1"})", "SC_BuySenior: errorcode: expects a whole number"},
        {R"({"seniorlist":[{"id":1},{"state":true}]})",
         "SC_BuySenior: seniorlist: [1] state: expects a whole number"},
        {R"([1])", "SC_BuySenior: expects an object"},
    };
    for (const auto& [text, reason] : cases) {
        SC_BuySenior out;
        std::string error;
        EXPECT_FALSE(engine::net::fromJson(nlohmann::json::parse(text), out, error)) << text;
        EXPECT_EQ(error, reason) << text;
    }
}

TEST(Json, DumpSurvivesBytesThatAreNotUtf8) {
    AllTags tags;
    // 0xFF occurs in no UTF-8 text. The library's own dump throws on such a string by default, so
    // this shows that `dumpJson` still returns output.
    tags.text = std::string("a\xFF", 2);
    // Looks just at the part before the bad byte and leaves open what is written in its place.
    EXPECT_NE(engine::net::dumpJson(tags).find("\"text\":\"a"), std::string::npos);
}

}  // namespace
