#include "app/public/PacketCatalogueParts.h"

#include "app/public/ArenaPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/FriendPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/MirrorConvertPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/PYPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/RenamePacket.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/public/SoulWeaponPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/WingPacket.h"

namespace catalogue_detail {

void appendPYPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::PYPacketSchemas>(entries, "PYPacket");
}

void appendArenaPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ArenaPacketSchemas>(entries, "ArenaPacket");
}

void appendShopPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ShopPacketSchemas>(entries, "ShopPacket");
}

void appendHeroStorePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::HeroStorePacketSchemas>(entries, "ShopPacket");
}

void appendScoreShopPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ScoreShopPacketSchemas>(entries, "ShopPacket");
}

void appendRenamePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::RenamePacketSchemas>(entries, "ShopPacket");
}

void appendMirrorConvertPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MirrorConvertPacketSchemas>(entries, "ShopPacket");
}

void appendInventoryPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::InventoryPacketSchemas>(entries, "InventoryPacket");
}

void appendWingPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::WingPacketSchemas>(entries, "InventoryPacket");
}

void appendTreasurePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::TreasurePacketSchemas>(entries, "InventoryPacket");
}

void appendSoulWeaponPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::SoulWeaponPacketSchemas>(entries, "InventoryPacket");
}

void appendSoulWeaponForgingPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::SoulWeaponForgingPacketSchemas>(entries, "InventoryPacket");
}

void appendPlayerPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::PlayerPacketSchemas>(entries, "PlayerPacket");
}

void appendDupPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::DupPacketSchemas>(entries, "DupPacket");
}

void appendFormationPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FormationPacketSchemas>(entries, "FormationPacket");
}

void appendMissionCDPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MissionCDPacketSchemas>(entries, "MissionCDPacket");
}

void appendFriendPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FriendPacketSchemas>(entries, "FriendPacket");
}

}  // namespace catalogue_detail
