#include "fuzz/SchemaDecoders.h"

#include "app/public/CommonPacketQuiz.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/MysteryPacket.h"
#include "app/public/VoucherPacket.h"
#include "app/public/WeekendSignPacket.h"

namespace fuzz {

void appendCommonDecoders2(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::CommonPacketRechargeSchemas>(out);
    appendDecoders<pkt::MysteryPacketSchemas>(out);
    appendDecoders<pkt::VoucherPacketSchemas>(out);
    appendDecoders<pkt::WeekendSignPacketSchemas>(out);
    appendDecoders<pkt::CommonPacketRuinsSchemas>(out);
    appendDecoders<pkt::CommonPacketQuizSchemas>(out);
}

}  // namespace fuzz
