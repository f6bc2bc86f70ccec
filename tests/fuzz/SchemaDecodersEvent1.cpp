/*
 * Adds twelve further schema groups to the shared decoder list, through one template call for
 * each. The list builder runs this after the cross decoders and before the second event part.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/GrouponPacket.h"
#include "app/public/JinDiPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/LevelPackagePacket.h"
#include "app/public/MidasPacket.h"
#include "app/public/OldTowerHubPacket.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/RedPacketPacket.h"
#include "app/public/TimeGiftPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/WelfarePacket.h"
#include "app/public/WorldBossPacket.h"

namespace fuzz {

void appendEventDecoders1(std::vector<SchemaDecoder>& out) {
    // A new group put in here shifts the index of every decoder after it, so seed files written
    // earlier then pick other schemas until they are made again.
    appendDecoders<pkt::WanFaPacketsSchemas>(out);
    appendDecoders<pkt::WorldBossPacketSchemas>(out);
    appendDecoders<pkt::JinDiPacketSchemas>(out);
    appendDecoders<pkt::LayerTowerPacketSchemas>(out);
    appendDecoders<pkt::RedPacketPacketSchemas>(out);
    appendDecoders<pkt::GrouponPacketSchemas>(out);
    appendDecoders<pkt::LevelPackagePacketSchemas>(out);
    appendDecoders<pkt::MidasPacketSchemas>(out);
    appendDecoders<pkt::TimeGiftPacketSchemas>(out);
    appendDecoders<pkt::WelfarePacketSchemas>(out);
    appendDecoders<pkt::OldTowerPacketSchemas>(out);
    appendDecoders<pkt::OldTowerHubPacketSchemas>(out);
}

}  // namespace fuzz
