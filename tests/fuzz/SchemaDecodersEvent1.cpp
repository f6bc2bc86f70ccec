#include "fuzz/SchemaDecoders.h"

#include "app/public/WanFaPackets.h"

namespace fuzz {

void appendEventDecoders1(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::WanFaPacketsSchemas>(out);
}

}  // namespace fuzz
