/*
 * Builds decoder table entries for the schemas of eight CommonPacket lists, appending them to the
 * caller's vector one list after another.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/CommonPacketRuins.h"

namespace fuzz {

// Nothing looks for entries already present: appendCommonDecoders1 to 3 append these eight lists
// as well, so one vector passed to all four would hold their schemas twice.
void appendCommonDecoders(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::CommonPacketCoreSchemas>(out);
    appendDecoders<pkt::CommonPacketActivitySchemas>(out);
    appendDecoders<pkt::CommonPacketRechargeSchemas>(out);
    appendDecoders<pkt::CommonPacketRuinsSchemas>(out);
    appendDecoders<pkt::CommonPacketQuizSchemas>(out);
    appendDecoders<pkt::CommonPacketCarnivalSchemas>(out);
    appendDecoders<pkt::CommonPacketBeastTreasureSchemas>(out);
    appendDecoders<pkt::CommonPacketNightFairSchemas>(out);
}

}  // namespace fuzz
