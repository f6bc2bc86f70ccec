/*
 * Registers the routed codecs of the carnival and core lists during static initialisation.
 */
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/SchemaCodecs.h"

namespace {

[[maybe_unused]] const bool registered =
    pkt::registerRoutedSchemaCodecs<pkt::CommonPacketCarnivalSchemas, pkt::CommonPacketCoreSchemas>();

}  // namespace
