#pragma once

#include "fuzz/FuzzTargets.h"

#include "app/public/PacketRoutes.h"
#include "app/public/SchemaList.h"

#include "engine/net/Codec.h"
#include "engine/net/ErasedCodec.h"
#include "engine/net/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// One entry per schema of the catalogue and of the login phase, filled in several files (as the catalogue is)
// so that the instantiations of some fifteen hundred schemas compile side by side.
namespace fuzz {

struct SchemaDecoder {
    std::string_view name;
    void (*check)(std::span<const std::uint8_t> payload);
    // The payload of the schema with every field zero (seeds).
    std::vector<std::uint8_t> (*zero)();
    // A payload that always decodes, its values taken from the bytes: what a server may send, so that the
    // receive path reaches the handlers with every kind of value rather than mostly malformed frames.
    std::vector<std::uint8_t> (*shape)(std::span<const std::uint8_t> bytes);
};

// Reads values off the bytes; past their end everything is zero.
class ByteSource {
  public:
    explicit ByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint8_t take() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
void shapeValue(ByteSource& in, T& value, int depth) {
    if constexpr (std::is_same_v<T, bool>) {
        value = (in.take() & 1) != 0;
    } else if constexpr (std::is_arithmetic_v<T>) {
        std::uint8_t raw[sizeof(T)];
        for (std::uint8_t& byte : raw) {
            byte = in.take();
        }
        std::memcpy(&value, raw, sizeof(T));
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Short texts of ASCII and one Chinese character, always valid UTF-8.
        const int length = in.take() % 24;
        for (int i = 0; i < length; ++i) {
            const std::uint8_t byte = in.take();
            value +=
                byte == 0xFF ? std::string("\xE5\xA5\xBD") : std::string(1, static_cast<char>(byte & 0x7F));
        }
    } else if constexpr (IsList<T>::value) {
        const int count = depth > 4 ? 0 : in.take() % 6;
        value.resize(static_cast<std::size_t>(count));
        for (auto& element : value) {
            shapeValue(in, element, depth + 1);
        }
    } else {
        engine::net::forEachField(value,
                                  [&](std::string_view, auto& member) { shapeValue(in, member, depth + 1); });
    }
}

// The schemas that travel, and the login phase's, decode and encode through the codecs the client registered
// (engine/net/ErasedCodec.h): the code the client runs, and these units need not compile some twelve
// hundred codecs again. Records are checked through their own, kept out of checkSchema, whose own branches
// have no coverage counters: inlined there, a record's codec would lose its counters too.
template <engine::net::Schema S, bool Registered>
[[gnu::noinline]] bool decodeChecked(std::span<const std::uint8_t> payload, S& msg, std::string& error) {
    if constexpr (Registered) {
        if (engine::net::findErasedCodec(typeid(S)) == nullptr) {
            fail(engine::net::missingCodecError(engine::net::schemaName<S>()));
        }
        return engine::net::decodeRegistered(payload, msg, error);
    } else {
        return engine::net::decodePayload(payload, msg, error);
    }
}

template <engine::net::Schema S, bool Registered>
[[gnu::noinline]] bool encodeChecked(const S& msg, std::vector<std::uint8_t>& out, std::string& error) {
    if constexpr (Registered) {
        return engine::net::encodeRegisteredPayload(msg, out, error);
    } else {
        return engine::net::encodePayload(msg, out, error);
    }
}

template <engine::net::Schema S, bool Registered>
std::vector<std::uint8_t> shapePayload(std::span<const std::uint8_t> bytes) {
    ByteSource in(bytes);
    S msg;
    shapeValue(in, msg, 0);
    std::vector<std::uint8_t> out;
    std::string error;
    encodeChecked<S, Registered>(msg, out, error);
    return out;
}

template <engine::net::Schema S, bool Registered>
std::vector<std::uint8_t> zeroPayload() {
    std::vector<std::uint8_t> out;
    std::string error;
    encodeChecked<S, Registered>(S{}, out, error);
    return out;
}

inline bool holdsNull(const nlohmann::json& json) {
    // Held in memory, a value with no JSON form is still a number: it is null only once written out.
    if (json.is_null() || (json.is_number_float() && !std::isfinite(json.get<double>()))) {
        return true;
    }
    if (json.is_structured()) {
        for (const auto& element : json) {
            if (holdsNull(element)) {
                return true;
            }
        }
    }
    return false;
}

template <engine::net::Schema S, bool Registered>
void checkSchema(std::span<const std::uint8_t> payload) {
    const std::string_view name = engine::net::schemaName<S>();
    S msg;
    std::string error;
    if (!decodeChecked<S, Registered>(payload, msg, error)) {
        if (error.empty()) {
            fail(fmt::format("{}: a refused payload came without a reason", name));
        }
        return;
    }
    std::vector<std::uint8_t> again;
    if (!encodeChecked<S, Registered>(msg, again, error)) {
        fail(fmt::format("{}: a decoded message does not encode: {}", name, error));
    }
    if (!std::equal(again.begin(), again.end(), payload.begin(), payload.end())) {
        fail(fmt::format("{}: a decoded message encodes to other bytes", name));
    }
    const nlohmann::json json = engine::net::toJson(msg);
    // Not-a-number and infinities have no JSON form (they show as null), so only the others go back.
    if (holdsNull(json)) {
        return;
    }
    S back;
    if (!engine::net::fromJson(json, back, error)) {
        fail(fmt::format("{}: the JSON form of a decoded message does not read back: {}", name, error));
    }
    again.clear();
    if (!encodeChecked<S, Registered>(back, again, error) ||
        !std::equal(again.begin(), again.end(), payload.begin(), payload.end())) {
        fail(fmt::format("{}: the message read back from its JSON form encodes to other bytes", name));
    }
}

// `AllRegistered`: the list's schemas are registered whether they have a route or not (the login phase's).
template <class List, bool AllRegistered = false>
void appendDecoders(std::vector<SchemaDecoder>& out) {
    pkt::forEachSchema<List>([&]<class S>() {
        constexpr bool registered = AllRegistered || hasRoute<S>;
        out.push_back({engine::net::schemaName<S>(), &checkSchema<S, registered>, &zeroPayload<S, registered>,
                       &shapePayload<S, registered>});
    });
}

// Each in a unit of its own: a unit's time and memory grow with the schemas it instantiates.
void appendCoreDecoders1(std::vector<SchemaDecoder>& out);
void appendCoreDecoders2(std::vector<SchemaDecoder>& out);
void appendCommonDecoders1(std::vector<SchemaDecoder>& out);
void appendCommonDecoders2(std::vector<SchemaDecoder>& out);
void appendCommonDecoders3(std::vector<SchemaDecoder>& out);
void appendCrossDecoders1(std::vector<SchemaDecoder>& out);
void appendCrossDecoders2(std::vector<SchemaDecoder>& out);
void appendEventDecoders1(std::vector<SchemaDecoder>& out);
void appendEventDecoders2(std::vector<SchemaDecoder>& out);

// Every schema of the catalogue and of the login phase, in a fixed order (the corpus files choose by
// position).
const std::vector<SchemaDecoder>& schemaDecoders();

}  // namespace fuzz
