#include "app/public/PacketCatalogueParts.h"

#include "app/public/AQPacket.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/MiningPackets.h"
#include "app/public/SeaShipPackets.h"
#include "app/public/ShenHePacket.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/TimeLimitPreferentialPacket.h"
#include "app/public/legionBossPacket.h"

namespace catalogue_detail {

void appendKFPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::KFPacketSchemas>(entries, "KFPacket");
}

void appendTimeLimitPreferentialPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::TimeLimitPreferentialPacketSchemas>(entries, "TimeLimitPreferentialPacket");
}

void appendSubmitArenaPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::SubmitArenaPacketSchemas>(entries, "SubmitArenaPacket");
}

void appendTeamPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::TeamPacketSchemas>(entries, "TeamPacket");
}

void appendCrossFunctionPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CrossFunctionPacketSchemas>(entries, "CrossFunctionPacket");
}

void appendAQPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::AQPacketSchemas>(entries, "AQPacket");
}

void appendSeaShipPackets(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::SeaShipPacketsSchemas>(entries, "SeaShipPackets");
}

void appendMiningPackets(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MiningPacketsSchemas>(entries, "MiningPackets");
}

void appendShenHePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ShenHePacketSchemas>(entries, "ShenHePacket");
}

void appendlegionBossPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::legionBossPacketSchemas>(entries, "legionBossPacket");
}

void appendKFArenaPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::KFArenaPacketSchemas>(entries, "KFArenaPacket");
}

}  // namespace catalogue_detail
