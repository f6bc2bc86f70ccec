/*
 * Adds nine groups of packet schemas to the decoder list that the schema fuzz target builds. Each
 * call instantiates appendDecoders for one group and passes the same vector on. A fuzz record
 * picks its decoder by index, so reordering these calls changes which schema a stored input
 * reaches.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/AQPacket.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/LegionBossFightPacket.h"
#include "app/public/MiningPackets.h"
#include "app/public/SeaShipChestPacket.h"
#include "app/public/SeaShipPackets.h"
#include "app/public/ShenHePacket.h"
#include "app/public/legionBossPacket.h"

namespace fuzz {

void appendCrossDecoders2(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::AQPacketSchemas>(out);
    appendDecoders<pkt::HiddenWeaponPacketSchemas>(out);
    appendDecoders<pkt::SeaShipPacketsSchemas>(out);
    appendDecoders<pkt::SeaShipChestPacketSchemas>(out);
    appendDecoders<pkt::MiningPacketsSchemas>(out);
    appendDecoders<pkt::ShenHePacketSchemas>(out);
    appendDecoders<pkt::legionBossPacketSchemas>(out);
    appendDecoders<pkt::LegionBossFightPacketSchemas>(out);
    appendDecoders<pkt::KFArenaPacketSchemas>(out);
}

}  // namespace fuzz
