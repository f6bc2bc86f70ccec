/*
 * Registers the routed codecs of the common module's activity and recharge lists and of the title
 * list during static initialisation.
 */
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/SchemaCodecs.h"
#include "app/public/TitlePacket.h"

namespace {

[[maybe_unused]] const bool registered =
    pkt::registerRoutedSchemaCodecs<pkt::CommonPacketActivitySchemas, pkt::CommonPacketRechargeSchemas,
                                    pkt::TitlePacketSchemas>();

}  // namespace
