/*
 * Supplies the catalogue parts for the hero, arena, shop, inventory, player, dungeon, formation,
 * mission and friend modules. Unlike the common module's functions, these use several labels, and
 * lists from different headers share one when they belong to the same module. Each function adds
 * its list to the caller's vector and keeps nothing. The order here is not the table's order: the
 * Catalogue constructor sets that with its calls.
 */
#include "app/public/PacketCatalogueParts.h"

#include "app/public/ArenaPacket.h"
#include "app/public/BagPacket.h"
#include "app/public/ChapterPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/FriendListPacket.h"
#include "app/public/FriendPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/HeroTalentPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/MirrorConvertPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/OutfitPacket.h"
#include "app/public/PYPacket.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/RenamePacket.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/SeaTrialsPacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/public/SoulWeaponPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/WingPacket.h"

namespace catalogue_detail {

// Adds four schemas: the messages with ids 524, 526 and 528, then the record CostItem, which has
// no id. As the first call of the constructor it fills the start of the table, so entry 0 is
// SC_PY_UpStar.
void appendPYPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::PYPacketSchemas>(entries, "PYPacket");
}

// Labelled PYPacket because the hero windows' messages stay in that module although they have a
// header of their own.
void appendHeroTalentPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::HeroTalentPacketSchemas>(entries, "PYPacket");
}

void appendArenaPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ArenaPacketSchemas>(entries, "ArenaPacket");
}

// Defined right after the arena part, but called only once the whole common run is in.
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

// Ends the five lists that share the ShopPacket label.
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

// BagPacket.h is the last of six headers whose schemas report InventoryPacket. Bag sale messages
// are apart from it, under CommonPacket.
void appendBagPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::BagPacketSchemas>(entries, "InventoryPacket");
}

void appendPlayerPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::PlayerPacketSchemas>(entries, "PlayerPacket");
}

void appendLoginPlayerPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::LoginPlayerPacketSchemas>(entries, "PlayerPacket");
}

void appendDupPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::DupPacketSchemas>(entries, "DupPacket");
}

void appendChapterPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ChapterPacketSchemas>(entries, "DupPacket");
}

void appendSeaTrialsPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::SeaTrialsPacketSchemas>(entries, "DupPacket");
}

// Called ahead of the lineup and outfit parts, which share its label; OutfitPacket.h includes this
// list's header.
void appendFormationPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FormationPacketSchemas>(entries, "FormationPacket");
}

void appendLineupPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::LineupPacketSchemas>(entries, "FormationPacket");
}

// Adds eight messages with ids between 1201 and 1212; the ids are not contiguous, for example 1201
// is followed by 1204. HyDressItem, which SC_FormationHyDressRet carries in a vector, is not in
// this list and so is not added here.
void appendOutfitPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::OutfitPacketSchemas>(entries, "FormationPacket");
}

void appendMissionCDPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MissionCDPacketSchemas>(entries, "MissionCDPacket");
}

void appendFriendPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FriendPacketSchemas>(entries, "FriendPacket");
}

// Stands far from appendArenaPacket here, yet the constructor calls it straight after that one, so
// the ArenaPacket entries form one run.
void appendRankedArenaPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::RankedArenaPacketSchemas>(entries, "ArenaPacket");
}

void appendPeakArenaBetPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::PeakArenaBetPacketSchemas>(entries, "ArenaPacket");
}

// Shares the FriendPacket label and is called directly after appendFriendPacket.
void appendFriendListPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FriendListPacketSchemas>(entries, "FriendPacket");
}

}  // namespace catalogue_detail
