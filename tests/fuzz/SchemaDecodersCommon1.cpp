/*
 * Fills the first common stretch of the decoder table from eighteen packet lists. Each call walks
 * one list at compile time and pushes an entry per schema, holding its name and the addresses of
 * its check, zero and shape instantiations. The entries land behind whatever the vector already
 * holds.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/BagSalePacket.h"
#include "app/public/BattleReplayPacket.h"
#include "app/public/ChatPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/ConstellationPacket.h"
#include "app/public/EncCenterPacket.h"
#include "app/public/FestivalPacket.h"
#include "app/public/FirstRechargePacket.h"
#include "app/public/GuidePacket.h"
#include "app/public/KnightPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/MailPacket.h"
#include "app/public/RecyclePacket.h"
#include "app/public/SevenDayPacket.h"
#include "app/public/StoreVipPacket.h"

namespace fuzz {

// The order of the calls is part of the result, since a corpus file picks its schema by position:
// swapping two lists makes old inputs run against other schemas.
void appendCommonDecoders1(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::CommonPacketCoreSchemas>(out);
    appendDecoders<pkt::MailPacketSchemas>(out);
    appendDecoders<pkt::RecyclePacketSchemas>(out);
    appendDecoders<pkt::EncCenterPacketSchemas>(out);
    appendDecoders<pkt::SevenDayPacketSchemas>(out);
    appendDecoders<pkt::ChatPacketSchemas>(out);
    appendDecoders<pkt::BagSalePacketSchemas>(out);
    appendDecoders<pkt::ConstellationPacketSchemas>(out);
    appendDecoders<pkt::CommonPacketActivitySchemas>(out);
    appendDecoders<pkt::StoreVipPacketSchemas>(out);
    appendDecoders<pkt::LuckyDrawPacketSchemas>(out);
    appendDecoders<pkt::FirstRechargePacketSchemas>(out);
    appendDecoders<pkt::ActivityPagePacketSchemas>(out);
    appendDecoders<pkt::FestivalPacketSchemas>(out);
    appendDecoders<pkt::GuidePacketSchemas>(out);
    appendDecoders<pkt::KnightPacketSchemas>(out);
    // Not the login phase's list, which is LoginPackSchemas in appendCoreDecoders2: here a schema
    // uses the registered codec only if it has a route.
    appendDecoders<pkt::LoginPacketSchemas>(out);
    appendDecoders<pkt::BattleReplayPacketSchemas>(out);
}

}  // namespace fuzz
