#include "fuzz/SchemaDecoders.h"

#include "app/public/AQPacket.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/MiningPackets.h"
#include "app/public/SeaShipPackets.h"
#include "app/public/ShenHePacket.h"
#include "app/public/legionBossPacket.h"

namespace fuzz {

void appendCrossDecoders2(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::AQPacketSchemas>(out);
    appendDecoders<pkt::SeaShipPacketsSchemas>(out);
    appendDecoders<pkt::MiningPacketsSchemas>(out);
    appendDecoders<pkt::ShenHePacketSchemas>(out);
    appendDecoders<pkt::legionBossPacketSchemas>(out);
    appendDecoders<pkt::KFArenaPacketSchemas>(out);
}

}  // namespace fuzz
