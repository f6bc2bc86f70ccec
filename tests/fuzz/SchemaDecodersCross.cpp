/*
 * Builds decoder table entries from eleven packet lists, the KF, team, mining and sea ship ones
 * among them, in the order of the calls.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/AQPacket.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/MiningPackets.h"
#include "app/public/SeaShipPackets.h"
#include "app/public/ShenHePacket.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/TimeLimitPreferentialPacket.h"
#include "app/public/legionBossPacket.h"

namespace fuzz {

// Five of these lists (KF, TimeLimitPreferential, SubmitArena, Team and CrossFunction) are also
// appended by appendCrossDecoders1; filling one vector from both would give their schemas two
// entries each.
void appendCrossDecoders(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::KFPacketSchemas>(out);
    appendDecoders<pkt::TimeLimitPreferentialPacketSchemas>(out);
    appendDecoders<pkt::SubmitArenaPacketSchemas>(out);
    appendDecoders<pkt::TeamPacketSchemas>(out);
    appendDecoders<pkt::CrossFunctionPacketSchemas>(out);
    appendDecoders<pkt::AQPacketSchemas>(out);
    appendDecoders<pkt::SeaShipPacketsSchemas>(out);
    appendDecoders<pkt::MiningPacketsSchemas>(out);
    appendDecoders<pkt::ShenHePacketSchemas>(out);
    appendDecoders<pkt::legionBossPacketSchemas>(out);
    appendDecoders<pkt::KFArenaPacketSchemas>(out);
}

}  // namespace fuzz
