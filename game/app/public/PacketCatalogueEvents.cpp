/*
 * Files the schemas of another run of message headers in the catalogue, one function to a header,
 * each a single call of `appendSchemas` with that header's list and a module label. A function
 * only adds rows to the vector it is given and leaves the rows already there in place, so the
 * caller may share one vector among them all. Twelve of the functions use the label
 * `WanFaPackets`, and two smaller groups share `FactionPacket` and `TitlePacket`; the rest carry a
 * label of their own.
 */
#include "app/public/PacketCatalogueParts.h"

#include "app/public/CopperBirdPavilionPacket.h"
#include "app/public/DesignationPacket.h"
#include "app/public/FactionPacket.h"
#include "app/public/FactionShopPacket.h"
#include "app/public/GrouponPacket.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/HandBookPacket.h"
#include "app/public/JinDiPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/LevelPackagePacket.h"
#include "app/public/MammonPacket.h"
#include "app/public/MidasPacket.h"
#include "app/public/OldTowerHubPacket.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/RedPacketPacket.h"
#include "app/public/TimeGiftPacket.h"
#include "app/public/TitlePacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/WelfarePacket.h"
#include "app/public/WorldBossPacket.h"

namespace catalogue_detail {

void appendWanFaPackets(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::WanFaPacketsSchemas>(entries, "WanFaPackets");
}

void appendFactionPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FactionPacketSchemas>(entries, "FactionPacket");
}

void appendLegionPacket(std::vector<CatalogueEntry>& entries) {
    // The schema list comes from the legion header but the rows are labelled `FactionPacket`, as
    // are those of `appendFactionShopPacket`. To look for these messages by module, use the label,
    // not the header's name.
    appendSchemas<pkt::LegionPacketSchemas>(entries, "FactionPacket");
}

void appendFactionShopPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FactionShopPacketSchemas>(entries, "FactionPacket");
}

void appendHallOfFamePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::HallOfFamePacketSchemas>(entries, "HallOfFamePacket");
}

void appendMammonPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MammonPacketSchemas>(entries, "MammonPacket");
}

void appendCopperBirdPavilionPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CopperBirdPavilionPacketSchemas>(entries, "CopperBirdPavilionPacket");
}

void appendHandBookPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::HandBookPacketSchemas>(entries, "HandBookPacket");
}

void appendTitlePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::TitlePacketSchemas>(entries, "TitlePacket");
}

void appendWorldBossPacket(std::vector<CatalogueEntry>& entries) {
    // From here to `appendWelfarePacket` each function files its rows under `WanFaPackets`,
    // although each takes its list from a header of its own.
    appendSchemas<pkt::WorldBossPacketSchemas>(entries, "WanFaPackets");
}

void appendJinDiPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::JinDiPacketSchemas>(entries, "WanFaPackets");
}

void appendLayerTowerPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::LayerTowerPacketSchemas>(entries, "WanFaPackets");
}

void appendRedPacketPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::RedPacketPacketSchemas>(entries, "WanFaPackets");
}

void appendGrouponPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::GrouponPacketSchemas>(entries, "WanFaPackets");
}

void appendLevelPackagePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::LevelPackagePacketSchemas>(entries, "WanFaPackets");
}

void appendMidasPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MidasPacketSchemas>(entries, "WanFaPackets");
}

void appendTimeGiftPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::TimeGiftPacketSchemas>(entries, "WanFaPackets");
}

void appendWelfarePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::WelfarePacketSchemas>(entries, "WanFaPackets");
}

void appendDesignationPacket(std::vector<CatalogueEntry>& entries) {
    // Belongs with `appendTitlePacket`, not with the `WanFaPackets` functions on either side of
    // it.
    appendSchemas<pkt::DesignationPacketSchemas>(entries, "TitlePacket");
}

void appendOldTowerPacket(std::vector<CatalogueEntry>& entries) {
    // Back to the `WanFaPackets` label, which the next function uses too. The break in between has
    // no effect on the catalogue, since definition order does not decide row order.
    appendSchemas<pkt::OldTowerPacketSchemas>(entries, "WanFaPackets");
}

void appendOldTowerHubPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::OldTowerHubPacketSchemas>(entries, "WanFaPackets");
}

}  // namespace catalogue_detail
