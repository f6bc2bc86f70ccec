/*
 * Registers the routed codecs of four lists during static initialisation; SeaShipItem has no route
 * and is skipped, unlike the two switch messages.
 */
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/SchemaCodecs.h"
#include "app/public/SeaShipPackets.h"

namespace {

[[maybe_unused]] const bool registered =
    pkt::registerRoutedSchemaCodecs<pkt::CommonPacketNightFairSchemas, pkt::CommonPacketBeastTreasureSchemas,
                                    pkt::SeaShipPacketsSchemas, pkt::KFArenaPacketSchemas>();

}  // namespace
