/*
 * Continues the common stretch of the decoder table with the recharge, ruins and quiz CommonPacket
 * lists and the feature packets set among them. The lists have to be complete types here, so each
 * one needs its header included above as well as its call below. The sequence of the includes has
 * no bearing on the table, that of the calls decides it.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/AncientRuinsPacket.h"
#include "app/public/ChargeGroupPacket.h"
#include "app/public/ComebackPacket.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/CumulativeSpendPacket.h"
#include "app/public/GoldWeekPacket.h"
#include "app/public/HunLingPacket.h"
#include "app/public/MarathonPacket.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/public/MysteryMinePacket.h"
#include "app/public/MysteryPacket.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/OneDiamondPacket.h"
#include "app/public/PeakArenaPacket.h"
#include "app/public/PubCardPacket.h"
#include "app/public/QuizPacket.h"
#include "app/public/SevenReturnPacket.h"
#include "app/public/StoreChargePacket.h"
#include "app/public/VoucherPacket.h"
#include "app/public/WeekendSignPacket.h"
#include "app/public/WorldCheerPacket.h"
#include "app/public/ZeroGiftPacket.h"

namespace fuzz {

// Leaving the second template argument at false lets hasRoute choose for each schema: one with a
// route is checked through the codec the client registered, one without has its own codec
// instantiated in this unit.
void appendCommonDecoders2(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::CommonPacketRechargeSchemas>(out);
    appendDecoders<pkt::MysteryPacketSchemas>(out);
    appendDecoders<pkt::VoucherPacketSchemas>(out);
    appendDecoders<pkt::WeekendSignPacketSchemas>(out);
    appendDecoders<pkt::StoreChargePacketSchemas>(out);
    appendDecoders<pkt::CommonPacketRuinsSchemas>(out);
    appendDecoders<pkt::AncientRuinsPacketSchemas>(out);
    appendDecoders<pkt::PubCardPacketSchemas>(out);
    appendDecoders<pkt::MysteryMinePacketSchemas>(out);
    appendDecoders<pkt::OneDiamondPacketSchemas>(out);
    appendDecoders<pkt::ZeroGiftPacketSchemas>(out);
    appendDecoders<pkt::SevenReturnPacketSchemas>(out);
    appendDecoders<pkt::CumulativeSpendPacketSchemas>(out);
    appendDecoders<pkt::CommonPacketQuizSchemas>(out);
    appendDecoders<pkt::QuizPacketSchemas>(out);
    appendDecoders<pkt::MonthEndDrawPacketSchemas>(out);
    appendDecoders<pkt::ComebackPacketSchemas>(out);
    appendDecoders<pkt::MysteryWellPacketSchemas>(out);
    appendDecoders<pkt::ChargeGroupPacketSchemas>(out);
    appendDecoders<pkt::WorldCheerPacketSchemas>(out);
    appendDecoders<pkt::GoldWeekPacketSchemas>(out);
    appendDecoders<pkt::MarathonPacketSchemas>(out);
    appendDecoders<pkt::PeakArenaPacketSchemas>(out);
    // Being last here does not make this the end of the table: a list added below still moves the
    // entries of any function called afterwards on the same vector.
    appendDecoders<pkt::HunLingPacketSchemas>(out);
}

}  // namespace fuzz
