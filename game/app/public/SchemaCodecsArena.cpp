/*
 * Registers the routed codecs of five modules while its static is initialised; nothing reads the
 * flag, whose initialiser is there for its side effect.
 */
#include "app/public/ArenaPacket.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/SchemaCodecs.h"
#include "app/public/ShenHePacket.h"

namespace {

[[maybe_unused]] const bool registered =
    pkt::registerRoutedSchemaCodecs<pkt::ShenHePacketSchemas, pkt::DupPacketSchemas, pkt::ArenaPacketSchemas,
                                    pkt::FormationPacketSchemas, pkt::CrossFunctionPacketSchemas>();

}  // namespace
