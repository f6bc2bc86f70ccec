#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include "engine/net/ErasedCodecOf.h"

namespace pkt {

// Registers the codec of every schema of the lists, for the handlers bound and the messages sent anywhere in
// the client and the devserver (engine/net/ErasedCodec.h); true, for the static that runs it.
template <class... Lists>
bool registerSchemaCodecs() {
    (forEachSchema<Lists>([]<class S>() { engine::net::registerErasedCodec<S>(); }), ...);
    return true;
}

// As above for the schemas of the lists that have a route: the catalogue's records only travel inside other
// schemas, whose codecs hold their code. Each SchemaCodecs unit registers a share of the modules as the
// protocol library loads.
template <class... Lists>
bool registerRoutedSchemaCodecs() {
    (forEachSchema<Lists>([]<class S>() {
         if constexpr (hasRoute<S>) {
             engine::net::registerErasedCodec<S>();
         }
     }),
     ...);
    return true;
}

}  // namespace pkt
