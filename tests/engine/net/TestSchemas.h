/*
 * Declares the message records that the codec, schema and JSON tests work on, and registers an
 * erased codec for each. An `HG_SCHEMA` line names a record and then its fields as pairs of type
 * and name; the order of the pairs is the order of the fields on the wire and in the metadata. A
 * record used as a field must be declared before the one that holds it. Registration happens while
 * a namespace-scope constant is initialised, so a test gets it by including the header.
 */
#pragma once

#include "engine/net/ErasedCodecOf.h"
#include "engine/net/Schema.h"

#include <cstdint>
#include <string>
#include <vector>

// Schemas shaped like the catalogue's: every tag, nesting five levels deep, lists of records and scalars,
// keyword-named fields, a field named after its own record, a schema with no fields, and one of 80 fields.
namespace nettest {

// The type id the suites send `OneReward` under.
inline constexpr std::uint16_t kRewardId = 40;

// Twelve bytes on the wire, three numbers of four. With the two-byte type id that makes the frame
// length 14.
HG_SCHEMA(OneReward, (uint32_t, RewardType), (uint32_t, defineid), (uint32_t, count));

// The fixed fields take 1+2+4+1+2+4+1+4+8 = 27 bytes and the empty string's length two more. Tests
// patch bytes by offset, such as `flag` at 14, so a change of order breaks them.
HG_SCHEMA(AllTags, (uint8_t, u8), (uint16_t, u16), (uint32_t, u32), (int8_t, i8), (int16_t, i16),
          (int32_t, i32), (bool, flag), (float, f), (double, d), (std::string, text));

// Nine bytes for each element, the figure that list counts are checked against.
HG_SCHEMA(seniorlist, (uint32_t, id), (uint8_t, state), (uint32_t, endtime));
HG_SCHEMA(SC_BuySenior, (uint8_t, errorcode), (std::vector<seniorlist>, seniorlist));

// The trailing underscore keeps the names legal in C++ and is dropped in the metadata and in JSON:
// `auto_` appears there as `auto`.
HG_SCHEMA(Keywords, (bool, auto_), (std::vector<int16_t>, typeid_), (OneReward, friend_), (int32_t, class_));

// `ids` and `names` must stay the first two lists: hand-written payloads begin with a count of 0
// for the one and go straight on to the other.
HG_SCHEMA(ScalarLists, (std::vector<uint32_t>, ids), (std::vector<std::string>, names),
          (std::vector<bool>, flags), (std::vector<double>, hpleft), (std::vector<int8_t>, deltas));

HG_SCHEMA(CS_NoFields);

HG_SCHEMA(Day7_OneItem, (uint8_t, state), (std::string, desc));
HG_SCHEMA(Day7_Task, (uint32_t, id), (std::vector<Day7_OneItem>, items));
// At least six bytes: one for `day`, two for the count of `tasks`, and three for `summary` with
// its empty string.
HG_SCHEMA(Day7_Day, (uint8_t, day), (std::vector<Day7_Task>, tasks), (Day7_OneItem, summary));
HG_SCHEMA(Day7_Page, (std::vector<Day7_Day>, days));
HG_SCHEMA(SC_Day7Cfg, (uint32_t, endtime), (std::vector<Day7_Page>, pages), (Day7_Page, current),
          (std::vector<OneReward>, rewards));

// One byte for each field and no counts, so the payload is 80 bytes with `f1` first and `f80`
// last.
HG_SCHEMA(Wide, (uint8_t, f1), (uint8_t, f2), (uint8_t, f3), (uint8_t, f4), (uint8_t, f5), (uint8_t, f6),
          (uint8_t, f7), (uint8_t, f8), (uint8_t, f9), (uint8_t, f10), (uint8_t, f11), (uint8_t, f12),
          (uint8_t, f13), (uint8_t, f14), (uint8_t, f15), (uint8_t, f16), (uint8_t, f17), (uint8_t, f18),
          (uint8_t, f19), (uint8_t, f20), (uint8_t, f21), (uint8_t, f22), (uint8_t, f23), (uint8_t, f24),
          (uint8_t, f25), (uint8_t, f26), (uint8_t, f27), (uint8_t, f28), (uint8_t, f29), (uint8_t, f30),
          (uint8_t, f31), (uint8_t, f32), (uint8_t, f33), (uint8_t, f34), (uint8_t, f35), (uint8_t, f36),
          (uint8_t, f37), (uint8_t, f38), (uint8_t, f39), (uint8_t, f40), (uint8_t, f41), (uint8_t, f42),
          (uint8_t, f43), (uint8_t, f44), (uint8_t, f45), (uint8_t, f46), (uint8_t, f47), (uint8_t, f48),
          (uint8_t, f49), (uint8_t, f50), (uint8_t, f51), (uint8_t, f52), (uint8_t, f53), (uint8_t, f54),
          (uint8_t, f55), (uint8_t, f56), (uint8_t, f57), (uint8_t, f58), (uint8_t, f59), (uint8_t, f60),
          (uint8_t, f61), (uint8_t, f62), (uint8_t, f63), (uint8_t, f64), (uint8_t, f65), (uint8_t, f66),
          (uint8_t, f67), (uint8_t, f68), (uint8_t, f69), (uint8_t, f70), (uint8_t, f71), (uint8_t, f72),
          (uint8_t, f73), (uint8_t, f74), (uint8_t, f75), (uint8_t, f76), (uint8_t, f77), (uint8_t, f78),
          (uint8_t, f79), (uint8_t, f80));

// Registered for the registries of these tests, as the protocol library registers the client's schemas.
inline const bool testSchemaCodecsRegistered = [] {
    // The variable is inline, so these calls run once in a program however many sources include
    // the header. A schema added above needs a line of its own here.
    engine::net::registerErasedCodec<OneReward>();
    engine::net::registerErasedCodec<AllTags>();
    engine::net::registerErasedCodec<seniorlist>();
    engine::net::registerErasedCodec<SC_BuySenior>();
    engine::net::registerErasedCodec<Keywords>();
    engine::net::registerErasedCodec<ScalarLists>();
    engine::net::registerErasedCodec<CS_NoFields>();
    engine::net::registerErasedCodec<Day7_OneItem>();
    engine::net::registerErasedCodec<Day7_Task>();
    engine::net::registerErasedCodec<Day7_Day>();
    engine::net::registerErasedCodec<Day7_Page>();
    engine::net::registerErasedCodec<SC_Day7Cfg>();
    engine::net::registerErasedCodec<Wide>();
    return true;
}();

}  // namespace nettest
