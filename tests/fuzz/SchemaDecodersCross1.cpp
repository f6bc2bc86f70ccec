#include "fuzz/SchemaDecoders.h"

#include "app/public/CrossFunctionPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/TimeLimitPreferentialPacket.h"

namespace fuzz {

void appendCrossDecoders1(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::KFPacketSchemas>(out);
    appendDecoders<pkt::TimeLimitPreferentialPacketSchemas>(out);
    appendDecoders<pkt::SubmitArenaPacketSchemas>(out);
    appendDecoders<pkt::TeamPacketSchemas>(out);
    appendDecoders<pkt::CrossFunctionPacketSchemas>(out);
}

}  // namespace fuzz
