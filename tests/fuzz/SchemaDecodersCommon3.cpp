/*
 * Adds the third common stretch of the decoder table: the carnival, beast treasure and night fair
 * CommonPacket lists with the feature packets around them. It is a separate unit because every
 * schema named here instantiates its own check, zero and shape functions, which costs compile time
 * and memory. Moving a list to another unit to even out that cost also moves its entries in the
 * table.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/AllChargeRankPacket.h"
#include "app/public/AllChargeWelfarePacket.h"
#include "app/public/AvatarPacket.h"
#include "app/public/BeastTreasurePacket.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/ConsumeRankPacket.h"
#include "app/public/DrawLinePacket.h"
#include "app/public/FirstTitlePacket.h"
#include "app/public/GlazeBallPacket.h"
#include "app/public/HeartMethodPacket.h"
#include "app/public/HorseRacePacket.h"
#include "app/public/InfiniteResourcePacket.h"
#include "app/public/LuckyCarnivalPacket.h"
#include "app/public/MirrorPacket.h"
#include "app/public/NewFirstChargePacket.h"
#include "app/public/NightFairPacket.h"
#include "app/public/OnlineCheckPacket.h"
#include "app/public/OnlineRewardPacket.h"
#include "app/public/OpenServerLevelPacket.h"
#include "app/public/PrivilegeInvestPacket.h"
#include "app/public/ShareChargePacket.h"
#include "app/public/SweepSettingPacket.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/VelkarPacket.h"
#include "app/public/WeekTargetPacket.h"

namespace fuzz {

// Only ever appends, leaving the existing entries and their order alone. The vector may reallocate
// as it grows, so a reference or pointer to an earlier entry must not be kept across the call,
// while an index stays good.
void appendCommonDecoders3(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::CommonPacketCarnivalSchemas>(out);
    appendDecoders<pkt::LuckyCarnivalPacketSchemas>(out);
    appendDecoders<pkt::AvatarPacketSchemas>(out);
    appendDecoders<pkt::SweepSettingPacketSchemas>(out);
    appendDecoders<pkt::HorseRacePacketSchemas>(out);
    appendDecoders<pkt::MirrorPacketSchemas>(out);
    appendDecoders<pkt::TeamDupPacketSchemas>(out);
    appendDecoders<pkt::OpenServerLevelPacketSchemas>(out);
    appendDecoders<pkt::GlazeBallPacketSchemas>(out);
    appendDecoders<pkt::FirstTitlePacketSchemas>(out);
    // Two lists share the beast treasure name, this one and the next; each contributes its own
    // schemas, so dropping either would leave those without a check from this function.
    appendDecoders<pkt::CommonPacketBeastTreasureSchemas>(out);
    appendDecoders<pkt::BeastTreasurePacketSchemas>(out);
    appendDecoders<pkt::ConsumeRankPacketSchemas>(out);
    appendDecoders<pkt::NewFirstChargePacketSchemas>(out);
    appendDecoders<pkt::VelkarPacketSchemas>(out);
    appendDecoders<pkt::OnlineCheckPacketSchemas>(out);
    appendDecoders<pkt::WeekTargetPacketSchemas>(out);
    appendDecoders<pkt::CommonPacketNightFairSchemas>(out);
    appendDecoders<pkt::DrawLinePacketSchemas>(out);
    appendDecoders<pkt::NightFairPacketSchemas>(out);
    appendDecoders<pkt::PrivilegeInvestPacketSchemas>(out);
    appendDecoders<pkt::AllChargeRankPacketSchemas>(out);
    appendDecoders<pkt::HeartMethodPacketSchemas>(out);
    appendDecoders<pkt::AllChargeWelfarePacketSchemas>(out);
    appendDecoders<pkt::InfiniteResourcePacketSchemas>(out);
    appendDecoders<pkt::ShareChargePacketSchemas>(out);
    appendDecoders<pkt::OnlineRewardPacketSchemas>(out);
}

}  // namespace fuzz
