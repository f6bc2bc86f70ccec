#include "app/public/PacketCatalogueParts.h"

#include "app/public/CopperBirdPavilionPacket.h"
#include "app/public/FactionPacket.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/HandBookPacket.h"
#include "app/public/MammonPacket.h"
#include "app/public/TitlePacket.h"
#include "app/public/WanFaPackets.h"

namespace catalogue_detail {

void appendWanFaPackets(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::WanFaPacketsSchemas>(entries, "WanFaPackets");
}

void appendFactionPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FactionPacketSchemas>(entries, "FactionPacket");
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

}  // namespace catalogue_detail
