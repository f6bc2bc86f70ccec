#pragma once

#include "engine/net/Codec.h"
#include "engine/net/ErasedCodec.h"
#include "engine/net/Schema.h"

// The codec of a schema behind plain function pointers, for the units that list schema modules; a unit that
// includes this header compiles the decoder of every schema it registers.
namespace engine::net {

template <Schema S>
bool decodeErased(std::span<const std::uint8_t> payload, void* out, std::string& error) {
    return decodePayload(payload, *static_cast<S*>(out), error);
}

template <Schema S>
FrameBuffer encodeFrameErased(std::uint16_t typeId, const void* message) {
    return encodeFrame(typeId, *static_cast<const S*>(message));
}

template <Schema S>
void registerErasedCodec() {
    addErasedCodec(typeid(S), ErasedCodec{&decodeErased<S>, &encodeFrameErased<S>});
}

}  // namespace engine::net
