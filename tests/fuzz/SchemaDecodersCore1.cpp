#include "fuzz/SchemaDecoders.h"

#include "app/public/ArenaPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PYPacket.h"
#include "app/public/ShopPacket.h"

namespace fuzz {

void appendCoreDecoders1(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::PYPacketSchemas>(out);
    appendDecoders<pkt::ArenaPacketSchemas>(out);
    appendDecoders<pkt::ShopPacketSchemas>(out);
    appendDecoders<pkt::InventoryPacketSchemas>(out);
}

}  // namespace fuzz
