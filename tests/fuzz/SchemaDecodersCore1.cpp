/*
 * Supplies the first core stretch of the decoder table, sixteen lists from the arena, shop, hero,
 * soul weapon and bag packets among others. Filling the table only stores names and function
 * addresses; payloads are decoded when an entry's check is called.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/ArenaPacket.h"
#include "app/public/BagPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/HeroTalentPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/MirrorConvertPacket.h"
#include "app/public/PYPacket.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/RenamePacket.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/public/SoulWeaponPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/WingPacket.h"

namespace fuzz {

// May run before the client has registered its codecs, as nothing is looked up here. They must be
// there by the time a check runs: for a schema with a route, decodeChecked fails when
// findErasedCodec returns null.
void appendCoreDecoders1(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::PYPacketSchemas>(out);
    appendDecoders<pkt::HeroTalentPacketSchemas>(out);
    appendDecoders<pkt::ArenaPacketSchemas>(out);
    appendDecoders<pkt::ShopPacketSchemas>(out);
    appendDecoders<pkt::HeroStorePacketSchemas>(out);
    appendDecoders<pkt::ScoreShopPacketSchemas>(out);
    appendDecoders<pkt::RenamePacketSchemas>(out);
    appendDecoders<pkt::MirrorConvertPacketSchemas>(out);
    appendDecoders<pkt::InventoryPacketSchemas>(out);
    appendDecoders<pkt::WingPacketSchemas>(out);
    appendDecoders<pkt::TreasurePacketSchemas>(out);
    appendDecoders<pkt::SoulWeaponPacketSchemas>(out);
    appendDecoders<pkt::SoulWeaponForgingPacketSchemas>(out);
    appendDecoders<pkt::RankedArenaPacketSchemas>(out);
    appendDecoders<pkt::PeakArenaBetPacketSchemas>(out);
    appendDecoders<pkt::BagPacketSchemas>(out);
}

}  // namespace fuzz
