/*
 * Contributes the last nine schema groups, as the list builder calls this function after all the
 * others. A group must be listed in just one of the append functions: the replay test expects each
 * catalogue schema exactly once, so a forgotten or doubled group fails there.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/CopperBirdPavilionPacket.h"
#include "app/public/DesignationPacket.h"
#include "app/public/FactionPacket.h"
#include "app/public/FactionShopPacket.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/HandBookPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/MammonPacket.h"
#include "app/public/TitlePacket.h"

namespace fuzz {

void appendEventDecoders2(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::FactionPacketSchemas>(out);
    appendDecoders<pkt::LegionPacketSchemas>(out);
    appendDecoders<pkt::FactionShopPacketSchemas>(out);
    appendDecoders<pkt::HallOfFamePacketSchemas>(out);
    appendDecoders<pkt::MammonPacketSchemas>(out);
    appendDecoders<pkt::CopperBirdPavilionPacketSchemas>(out);
    appendDecoders<pkt::HandBookPacketSchemas>(out);
    appendDecoders<pkt::TitlePacketSchemas>(out);
    appendDecoders<pkt::DesignationPacketSchemas>(out);
}

}  // namespace fuzz
