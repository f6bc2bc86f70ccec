#include "fuzz/SchemaDecoders.h"

#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/EncCenterPacket.h"
#include "app/public/FirstRechargePacket.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/MailPacket.h"
#include "app/public/RecyclePacket.h"
#include "app/public/SevenDayPacket.h"
#include "app/public/StoreVipPacket.h"

namespace fuzz {

void appendCommonDecoders1(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::CommonPacketCoreSchemas>(out);
    appendDecoders<pkt::MailPacketSchemas>(out);
    appendDecoders<pkt::RecyclePacketSchemas>(out);
    appendDecoders<pkt::EncCenterPacketSchemas>(out);
    appendDecoders<pkt::SevenDayPacketSchemas>(out);
    appendDecoders<pkt::CommonPacketActivitySchemas>(out);
    appendDecoders<pkt::StoreVipPacketSchemas>(out);
    appendDecoders<pkt::LuckyDrawPacketSchemas>(out);
    appendDecoders<pkt::FirstRechargePacketSchemas>(out);
}

}  // namespace fuzz
