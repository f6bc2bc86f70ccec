/*
 * Registers the faction list's routed codecs during static initialisation.
 */
#include "app/public/FactionPacket.h"
#include "app/public/SchemaCodecs.h"

namespace {

[[maybe_unused]] const bool registered = pkt::registerRoutedSchemaCodecs<pkt::FactionPacketSchemas>();

}  // namespace
