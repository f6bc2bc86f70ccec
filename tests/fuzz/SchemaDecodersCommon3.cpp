#include "fuzz/SchemaDecoders.h"

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketNightFair.h"

namespace fuzz {

void appendCommonDecoders3(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::CommonPacketCarnivalSchemas>(out);
    appendDecoders<pkt::CommonPacketBeastTreasureSchemas>(out);
    appendDecoders<pkt::CommonPacketNightFairSchemas>(out);
}

}  // namespace fuzz
