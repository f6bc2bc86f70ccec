/*
 * Files the schemas of a run of message headers in the catalogue: each function hands one header's
 * schema list to `appendSchemas` with a module label, and the rows land at the end of the caller's
 * vector. The functions share no state and do not call each other, so the order in which the
 * caller runs them, not their order here, fixes the order of the rows. The label is not always the
 * function's own name: several headers are filed under a neighbour's label, and that label is what
 * `PacketRoute::module` later shows.
 */
#include "app/public/PacketCatalogueParts.h"

#include "app/public/AQPacket.h"
#include "app/public/BountyArenaPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/LegionBossFightPacket.h"
#include "app/public/MiningPackets.h"
#include "app/public/MysterySortPacket.h"
#include "app/public/PrivilegePacket.h"
#include "app/public/SeaShipChestPacket.h"
#include "app/public/SeaShipPackets.h"
#include "app/public/ShenHePacket.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/TimeLimitPreferentialPacket.h"
#include "app/public/legionBossPacket.h"

namespace catalogue_detail {

void appendKFPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::KFPacketSchemas>(entries, "KFPacket");
}

void appendCrossServerPacket(std::vector<CatalogueEntry>& entries) {
    // Filed under `KFPacket`, as the function above is, so that both sets of schemas come out as
    // one module in the route table.
    appendSchemas<pkt::CrossServerPacketSchemas>(entries, "KFPacket");
}

void appendMysterySortPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MysterySortPacketSchemas>(entries, "KFPacket");
}

void appendTimeLimitPreferentialPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::TimeLimitPreferentialPacketSchemas>(entries, "TimeLimitPreferentialPacket");
}

void appendSubmitArenaPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::SubmitArenaPacketSchemas>(entries, "SubmitArenaPacket");
}

void appendBountyArenaPacket(std::vector<CatalogueEntry>& entries) {
    // Takes the label of `appendSubmitArenaPacket`; a label made from this function's own name
    // would split the module in two.
    appendSchemas<pkt::BountyArenaPacketSchemas>(entries, "SubmitArenaPacket");
}

void appendTeamPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::TeamPacketSchemas>(entries, "TeamPacket");
}

void appendTeamBattlePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::TeamBattlePacketSchemas>(entries, "TeamPacket");
}

void appendCrossFunctionPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CrossFunctionPacketSchemas>(entries, "CrossFunctionPacket");
}

void appendCleanUpPacket(std::vector<CatalogueEntry>& entries) {
    // Shares its label with the function above and with `appendPrivilegePacket` below.
    appendSchemas<pkt::CleanUpPacketSchemas>(entries, "CrossFunctionPacket");
}

void appendPrivilegePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::PrivilegePacketSchemas>(entries, "CrossFunctionPacket");
}

void appendAQPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::AQPacketSchemas>(entries, "AQPacket");
}

void appendHiddenWeaponPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::HiddenWeaponPacketSchemas>(entries, "AQPacket");
}

void appendSeaShipPackets(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::SeaShipPacketsSchemas>(entries, "SeaShipPackets");
}

void appendSeaShipChestPacket(std::vector<CatalogueEntry>& entries) {
    // The shared label is plural here. Labels are plain strings, so a misspelt one still compiles
    // and shows up as a separate module.
    appendSchemas<pkt::SeaShipChestPacketSchemas>(entries, "SeaShipPackets");
}

void appendMiningPackets(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MiningPacketsSchemas>(entries, "MiningPackets");
}

void appendShenHePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ShenHePacketSchemas>(entries, "ShenHePacket");
}

void appendlegionBossPacket(std::vector<CatalogueEntry>& entries) {
    // The small first letter belongs to both the list's name and the label, and case counts in
    // both; `appendLegionBossFightPacket` repeats the label in the same spelling.
    appendSchemas<pkt::legionBossPacketSchemas>(entries, "legionBossPacket");
}

void appendLegionBossFightPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::LegionBossFightPacketSchemas>(entries, "legionBossPacket");
}

void appendKFArenaPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::KFArenaPacketSchemas>(entries, "KFArenaPacket");
}

}  // namespace catalogue_detail
