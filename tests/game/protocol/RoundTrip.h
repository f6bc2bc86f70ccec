#pragma once

#include "app/public/PacketRoutes.h"
#include "app/public/SchemaList.h"
#include "engine/net/Codec.h"
#include "engine/net/ErasedCodec.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace protocoltest {

using Bytes = std::vector<std::uint8_t>;

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {
    using Element = T;
};

// Fills every field with a value that differs from its default and from every other field's: a running
// counter feeds the scalars, texts carry it too (with a Chinese character, so that UTF-8 is exercised), and
// every list holds two elements. A field left at its default, or two fields swapped on the wire, no longer
// compare equal after the round trip.
class Filler {
  public:
    template <class T>
    void fill(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = true;
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(next()) + static_cast<T>(0.5);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            // Negative, to show that signed fields keep their sign.
            value = static_cast<T>(-static_cast<int>(next() % 100) - 1);
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(next() % 200 + 1 + (sizeof(T) > 1 ? 0x300 * sizeof(T) : 0));
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = "值" + std::to_string(next());
        } else if constexpr (IsList<T>::value) {
            value.resize(2);
            for (std::size_t i = 0; i < value.size(); ++i) {
                typename IsList<T>::Element element{};
                fill(element);
                value[i] = element;
            }
        } else {
            engine::net::forEachField(value, [&](std::string_view, auto& member) { fill(member); });
        }
    }

  private:
    unsigned next() { return ++counter_; }
    unsigned counter_ = 0;
};

// The size of a message whose fields are all unset: scalars at their width, texts and lists at their 2-byte
// length, records as the sum of their fields.
template <class T>
std::size_t emptyWireSize() {
    if constexpr (std::is_same_v<T, std::string> || IsList<T>::value) {
        return 2;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return sizeof(T);
    } else {
        std::size_t total = 0;
        const T sample{};
        engine::net::forEachField(sample, [&](std::string_view, const auto& member) {
            total += emptyWireSize<std::remove_cvref_t<decltype(member)>>();
        });
        return total;
    }
}

// The schemas that travel go through the codecs the client registered (the code it runs); records through
// their own.
template <class S>
Bytes encodeOrFail(const S& msg) {
    Bytes out;
    std::string error;
    if constexpr (hasRoute<S>) {
        EXPECT_TRUE(engine::net::encodeRegisteredPayload(msg, out, error)) << error;
    } else {
        EXPECT_TRUE(engine::net::encodePayload(msg, out, error)) << error;
    }
    return out;
}

// Decodes from a block of exactly the payload's size, so that a read past the end trips ASan.
template <class S>
bool decodeExact(const Bytes& bytes, S& out, std::string& error) {
    std::vector<std::uint8_t> block(bytes);
    block.shrink_to_fit();
    const std::span<const std::uint8_t> payload(block.data(), block.size());
    if constexpr (hasRoute<S>) {
        return engine::net::decodeRegistered(payload, out, error);
    } else {
        return engine::net::decodePayload(payload, out, error);
    }
}

// Where a message that came back different re-encodes apart from what was sent.
inline std::string firstDifference(const Bytes& sent, const Bytes& back) {
    const auto at = std::mismatch(sent.begin(), sent.end(), back.begin(), back.end()).first;
    return fmt::format("{} bytes sent, {} re-encoded, first difference at byte {}", sent.size(), back.size(),
                       at - sent.begin());
}

// A filled message comes back equal, field by field; an empty one encodes as zeros only, at the least size
// the layout allows, and comes back empty.
template <engine::net::Schema S>
void expectRoundTrip() {
    const std::string name(engine::net::schemaName<S>());

    S filled;
    Filler filler;
    filler.fill(filled);
    const Bytes bytes = encodeOrFail(filled);
    S back;
    std::string error;
    ASSERT_TRUE(decodeExact(bytes, back, error)) << name << ": " << error;
    EXPECT_TRUE(back == filled) << name
                                << " changed on the way: " << firstDifference(bytes, encodeOrFail(back));
    if (!engine::net::schemaInfo<S>().fields.empty()) {
        EXPECT_FALSE(filled == S{}) << name << ": the filler left the message empty";
    }

    const Bytes empty = encodeOrFail(S{});
    EXPECT_EQ(empty.size(), emptyWireSize<S>()) << name;
    EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](std::uint8_t byte) { return byte == 0; }))
        << name << ": an unset field did not encode as zero";
    S emptyBack;
    emptyBack = filled;
    ASSERT_TRUE(decodeExact(empty, emptyBack, error)) << name << ": " << error;
    EXPECT_TRUE(emptyBack == S{}) << name;
}

template <class List>
void expectModuleRoundTrips() {
    std::size_t count = 0;
    pkt::forEachSchema<List>([&]<class S>() {
        expectRoundTrip<S>();
        ++count;
    });
    EXPECT_EQ(count, List::size);
}

}  // namespace protocoltest

// One test per schema module (or stretch of the common module): every schema it declares round-trips.
#define PROTOCOL_ROUND_TRIP_TEST(Module)                              \
    TEST(SchemaRoundTrip, Module) {                                   \
        protocoltest::expectModuleRoundTrips<pkt::Module##Schemas>(); \
    }
