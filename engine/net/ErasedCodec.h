#pragma once

#include "engine/net/FrameBuffer.h"
#include "engine/net/Schema.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine::net {

// A schema's decoder and frame encoder behind plain function pointers. The unit that lists a
// schema module (the protocol catalogue, the login phase, a test's own schemas) builds them once; a unit that
// only binds a handler or sends a message looks them up, so it does not compile the schema's codec again (at
// -O2 the decoders alone were a third of a window batch's compile).
struct ErasedCodec {
    bool (*decode)(std::span<const std::uint8_t> payload, void* out, std::string& error) = nullptr;
    // The whole frame (engine/net/Codec.h encodeFrame); empty, and logged, when the message does not encode.
    FrameBuffer (*encodeFrame)(std::uint16_t typeId, const void* message) = nullptr;
};

// The codec registered for the type, or null. Types compare by their mangled names, so a schema registered
// in one library is found from another.
const ErasedCodec* findErasedCodec(const std::type_info& type);

// Registers the type's codec; a second registration of a type keeps the first.
void addErasedCodec(const std::type_info& type, const ErasedCodec& codec);

// "schema X has no registered codec ..."
std::string missingCodecError(std::string_view schema);
void logMissingCodec(std::string_view schema, std::uint16_t typeId);

// Decodes through the registered codec of S; false with `error` set when the payload does not decode or no
// codec is registered.
template <Schema S>
bool decodeRegistered(std::span<const std::uint8_t> payload, S& out, std::string& error) {
    const ErasedCodec* codec = findErasedCodec(typeid(S));
    if (codec == nullptr) {
        error = missingCodecError(schemaName<S>());
        return false;
    }
    return codec->decode(payload, &out, error);
}

// The frame of the message under `typeId` through the registered codec of S; empty, and logged, when none is
// registered or the message does not encode: such a message is never sent.
template <Schema S>
FrameBuffer encodeRegisteredFrame(std::uint16_t typeId, const S& msg) {
    const ErasedCodec* codec = findErasedCodec(typeid(S));
    if (codec == nullptr) {
        logMissingCodec(schemaName<S>(), typeId);
        return {};
    }
    return codec->encodeFrame(typeId, &msg);
}

// The payload of an encoded frame, without its header; false with `error` set when the frame is empty (the
// message did not encode).
bool payloadOfFrame(const FrameBuffer& frame, std::string_view schema, std::vector<std::uint8_t>& out,
                    std::string& error);

// The payload alone through the registered codec of S (tests and fuzz targets, which check the codec the
// client runs).
template <Schema S>
bool encodeRegisteredPayload(const S& msg, std::vector<std::uint8_t>& out, std::string& error) {
    return payloadOfFrame(encodeRegisteredFrame(0, msg), schemaName<S>(), out, error);
}

}  // namespace engine::net
