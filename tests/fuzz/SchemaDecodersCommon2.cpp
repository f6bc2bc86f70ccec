#include "fuzz/SchemaDecoders.h"

#include "app/public/CommonPacketQuiz.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/CommonPacketRuins.h"

namespace fuzz {

void appendCommonDecoders2(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::CommonPacketRechargeSchemas>(out);
    appendDecoders<pkt::CommonPacketRuinsSchemas>(out);
    appendDecoders<pkt::CommonPacketQuizSchemas>(out);
}

}  // namespace fuzz
