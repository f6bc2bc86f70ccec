/*
 * Registers the routed codecs of seven modules during static initialisation.
 */
#include "app/public/CopperBirdPavilionPacket.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/HandBookPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/MammonPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/SchemaCodecs.h"

namespace {

// From the player list, AutoIncValue and OneComData are skipped for want of a route, while
// SC_PlayerMoneyModify qualifies through its separate HG_ROUTES line.
[[maybe_unused]] const bool registered =
    pkt::registerRoutedSchemaCodecs<pkt::InventoryPacketSchemas, pkt::PlayerPacketSchemas,
                                    pkt::MissionCDPacketSchemas, pkt::HallOfFamePacketSchemas,
                                    pkt::MammonPacketSchemas, pkt::HandBookPacketSchemas,
                                    pkt::CopperBirdPavilionPacketSchemas>();

}  // namespace
