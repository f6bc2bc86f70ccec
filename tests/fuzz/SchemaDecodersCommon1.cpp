#include "fuzz/SchemaDecoders.h"

#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/MailPacket.h"

namespace fuzz {

void appendCommonDecoders1(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::CommonPacketCoreSchemas>(out);
    appendDecoders<pkt::MailPacketSchemas>(out);
    appendDecoders<pkt::CommonPacketActivitySchemas>(out);
}

}  // namespace fuzz
