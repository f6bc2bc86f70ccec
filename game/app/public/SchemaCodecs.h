#pragma once

#include "app/public/SchemaList.h"

#include "engine/net/ErasedCodecOf.h"

namespace pkt {

// Registers the decoder of every schema of the lists, for the handlers bound anywhere in the client and the
// devserver (engine/net/ErasedCodec.h). Each SchemaCodecs unit registers a share of the modules as the
// protocol library loads; true, for the static that runs it.
template <class... Lists>
bool registerSchemaCodecs() {
    (forEachSchema<Lists>([]<class S>() { engine::net::registerErasedCodec<S>(); }), ...);
    return true;
}

}  // namespace pkt
