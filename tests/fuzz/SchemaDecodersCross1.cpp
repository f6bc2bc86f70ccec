/*
 * Supplies the first cross stretch of the decoder table, eleven lists appended in a fixed order.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/BountyArenaPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/MysterySortPacket.h"
#include "app/public/PrivilegePacket.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/TimeLimitPreferentialPacket.h"

namespace fuzz {

void appendCrossDecoders1(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::KFPacketSchemas>(out);
    // Starts where the KF list ends: with 100 entries on arrival and 40 KF schemas, the first one
    // here gets index 140. A 41st KF schema pushes it to 141, and a corpus file that chose 140
    // then checks a KF schema.
    appendDecoders<pkt::CrossServerPacketSchemas>(out);
    appendDecoders<pkt::MysterySortPacketSchemas>(out);
    appendDecoders<pkt::TimeLimitPreferentialPacketSchemas>(out);
    appendDecoders<pkt::SubmitArenaPacketSchemas>(out);
    appendDecoders<pkt::BountyArenaPacketSchemas>(out);
    appendDecoders<pkt::TeamPacketSchemas>(out);
    appendDecoders<pkt::TeamBattlePacketSchemas>(out);
    appendDecoders<pkt::CrossFunctionPacketSchemas>(out);
    appendDecoders<pkt::CleanUpPacketSchemas>(out);
    appendDecoders<pkt::PrivilegePacketSchemas>(out);
}

}  // namespace fuzz
