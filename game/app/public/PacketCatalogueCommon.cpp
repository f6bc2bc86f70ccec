/*
 * Supplies the common module's part of the catalogue, one append function for each header's schema
 * list. Each function passes its list as a template argument and the label "CommonPacket", so
 * schemas spread over many headers still report a single module. The functions keep no state and
 * add to the vector they are given. They stand here in the order in which the Catalogue
 * constructor calls them, but it is that constructor, not this order, that decides where the
 * entries land. A function that the constructor doesn't call adds nothing to the table.
 */
#include "app/public/PacketCatalogueParts.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/AllChargeRankPacket.h"
#include "app/public/AllChargeWelfarePacket.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/AvatarPacket.h"
#include "app/public/BagSalePacket.h"
#include "app/public/BattleReplayPacket.h"
#include "app/public/BeastTreasurePacket.h"
#include "app/public/ChargeGroupPacket.h"
#include "app/public/ChatPacket.h"
#include "app/public/ComebackPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/ConstellationPacket.h"
#include "app/public/ConsumeRankPacket.h"
#include "app/public/CumulativeSpendPacket.h"
#include "app/public/DrawLinePacket.h"
#include "app/public/EncCenterPacket.h"
#include "app/public/FestivalPacket.h"
#include "app/public/FirstRechargePacket.h"
#include "app/public/FirstTitlePacket.h"
#include "app/public/GlazeBallPacket.h"
#include "app/public/GoldWeekPacket.h"
#include "app/public/GuidePacket.h"
#include "app/public/HeartMethodPacket.h"
#include "app/public/HorseRacePacket.h"
#include "app/public/HunLingPacket.h"
#include "app/public/InfiniteResourcePacket.h"
#include "app/public/KnightPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/LuckyCarnivalPacket.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/MailPacket.h"
#include "app/public/MarathonPacket.h"
#include "app/public/MirrorPacket.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/public/MysteryMinePacket.h"
#include "app/public/MysteryPacket.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/NewFirstChargePacket.h"
#include "app/public/NightFairPacket.h"
#include "app/public/OneDiamondPacket.h"
#include "app/public/OnlineCheckPacket.h"
#include "app/public/OnlineRewardPacket.h"
#include "app/public/OpenServerLevelPacket.h"
#include "app/public/PeakArenaPacket.h"
#include "app/public/PrivilegeInvestPacket.h"
#include "app/public/PubCardPacket.h"
#include "app/public/QuizPacket.h"
#include "app/public/RecyclePacket.h"
#include "app/public/SevenDayPacket.h"
#include "app/public/SevenReturnPacket.h"
#include "app/public/ShareChargePacket.h"
#include "app/public/StoreChargePacket.h"
#include "app/public/StoreVipPacket.h"
#include "app/public/SweepSettingPacket.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/VelkarPacket.h"
#include "app/public/VoucherPacket.h"
#include "app/public/WeekTargetPacket.h"
#include "app/public/WeekendSignPacket.h"
#include "app/public/WorldCheerPacket.h"
#include "app/public/ZeroGiftPacket.h"

namespace catalogue_detail {

// First of the common module's stretches, so its schemas come before those of the other
// CommonPacket headers. The label is a plain string: a misspelt one would still compile and would
// show up as a wrong answer from moduleOfSchema.
void appendCommonPacketCore(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CommonPacketCoreSchemas>(entries, "CommonPacket");
}

// The list type comes from MailPacket.h, while the label names the module. The two differ on
// purpose, as splitting a header off must not change the module its schemas report.
void appendMailPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MailPacketSchemas>(entries, "CommonPacket");
}

void appendRecyclePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::RecyclePacketSchemas>(entries, "CommonPacket");
}

void appendEncCenterPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::EncCenterPacketSchemas>(entries, "CommonPacket");
}

// Separate from appendSevenReturnPacket, which adds another list much later in the run.
void appendSevenDayPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::SevenDayPacketSchemas>(entries, "CommonPacket");
}

void appendChatPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ChatPacketSchemas>(entries, "CommonPacket");
}

void appendBagSalePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::BagSalePacketSchemas>(entries, "CommonPacket");
}

void appendConstellationPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ConstellationPacketSchemas>(entries, "CommonPacket");
}

// The second CommonPacket stretch. It is appended between two feature headers, not next to the
// core stretch, so the stretches can't be merged into one list without moving entries.
void appendCommonPacketActivity(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CommonPacketActivitySchemas>(entries, "CommonPacket");
}

// Reports CommonPacket although HeroStorePacket's schemas report ShopPacket; the label follows the
// module and not the word in the name.
void appendStoreVipPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::StoreVipPacketSchemas>(entries, "CommonPacket");
}

void appendLuckyDrawPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::LuckyDrawPacketSchemas>(entries, "CommonPacket");
}

// Adds only FirstRechargePacketSchemas. CommonPacketRechargeSchemas and
// NewFirstChargePacketSchemas are lists of their own, each with its own call later on.
void appendFirstRechargePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FirstRechargePacketSchemas>(entries, "CommonPacket");
}

void appendActivityPagePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ActivityPagePacketSchemas>(entries, "CommonPacket");
}

void appendFestivalPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FestivalPacketSchemas>(entries, "CommonPacket");
}

void appendGuidePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::GuidePacketSchemas>(entries, "CommonPacket");
}

void appendKnightPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::KnightPacketSchemas>(entries, "CommonPacket");
}

// Not to be confused with appendLoginPlayerPacket, whose schemas report PlayerPacket and come
// after the whole common run.
void appendLoginPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::LoginPacketSchemas>(entries, "CommonPacket");
}

void appendBattleReplayPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::BattleReplayPacketSchemas>(entries, "CommonPacket");
}

// A stretch of the common module, placed after the battle replay schemas and before the mystery
// ones.
void appendCommonPacketRecharge(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CommonPacketRechargeSchemas>(entries, "CommonPacket");
}

// The three lists with Mystery in their names in this module, this one, MysteryMine and
// MysteryWell, are appended at separate places, so each needs its own function.
void appendMysteryPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MysteryPacketSchemas>(entries, "CommonPacket");
}

void appendVoucherPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::VoucherPacketSchemas>(entries, "CommonPacket");
}

void appendWeekendSignPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::WeekendSignPacketSchemas>(entries, "CommonPacket");
}

// StoreVipPacket has its own list, appended thirteen calls earlier; the two are not neighbours in
// the table.
void appendStoreChargePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::StoreChargePacketSchemas>(entries, "CommonPacket");
}

// Called before appendOneDiamondPacket, whose header includes CommonPacketRuins.h. That keeps the
// table in step with the headers: what is included comes before what uses it.
void appendCommonPacketRuins(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CommonPacketRuinsSchemas>(entries, "CommonPacket");
}

// Follows the ruins stretch directly but adds a different list; dropping either call would leave
// the other's schemas in place and lose its own.
void appendAncientRuinsPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::AncientRuinsPacketSchemas>(entries, "CommonPacket");
}

void appendPubCardPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::PubCardPacketSchemas>(entries, "CommonPacket");
}

void appendMysteryMinePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MysteryMinePacketSchemas>(entries, "CommonPacket");
}

// Adds seven schemas: the six messages with ids 757 to 762 and the record SC_PddBuyData, which has
// no id and stands just before SC_PddGetBuyData, the message that carries a vector of it.
// SC_PddGoods is used by SC_PddGetInfo but is not in this list, so it is not added here.
void appendOneDiamondPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::OneDiamondPacketSchemas>(entries, "CommonPacket");
}

void appendZeroGiftPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ZeroGiftPacketSchemas>(entries, "CommonPacket");
}

void appendSevenReturnPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::SevenReturnPacketSchemas>(entries, "CommonPacket");
}

void appendCumulativeSpendPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CumulativeSpendPacketSchemas>(entries, "CommonPacket");
}

// The shared quiz stretch, appended immediately before QuizPacketSchemas. The two function names
// differ only by the CommonPacket prefix, and both calls are needed.
void appendCommonPacketQuiz(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CommonPacketQuizSchemas>(entries, "CommonPacket");
}

void appendQuizPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::QuizPacketSchemas>(entries, "CommonPacket");
}

void appendMonthEndDrawPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MonthEndDrawPacketSchemas>(entries, "CommonPacket");
}

// A new feature header of the common module takes the same four steps as this one: include the
// header, define the function here, declare it in PacketCatalogueParts.h and call it from the
// Catalogue constructor at its place in the load order.
void appendComebackPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ComebackPacketSchemas>(entries, "CommonPacket");
}

void appendMysteryWellPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MysteryWellPacketSchemas>(entries, "CommonPacket");
}

void appendChargeGroupPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ChargeGroupPacketSchemas>(entries, "CommonPacket");
}

void appendWorldCheerPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::WorldCheerPacketSchemas>(entries, "CommonPacket");
}

void appendGoldWeekPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::GoldWeekPacketSchemas>(entries, "CommonPacket");
}

void appendMarathonPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MarathonPacketSchemas>(entries, "CommonPacket");
}

// Reports CommonPacket, while the schemas of PeakArenaBetPacket report ArenaPacket and are
// appended before the common run begins. A search by module for the peak arena therefore has to
// look under both labels.
void appendPeakArenaPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::PeakArenaPacketSchemas>(entries, "CommonPacket");
}

void appendHunLingPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::HunLingPacketSchemas>(entries, "CommonPacket");
}

// The carnival stretch comes just before LuckyCarnivalPacketSchemas, a separate list.
void appendCommonPacketCarnival(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CommonPacketCarnivalSchemas>(entries, "CommonPacket");
}

void appendLuckyCarnivalPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::LuckyCarnivalPacketSchemas>(entries, "CommonPacket");
}

void appendAvatarPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::AvatarPacketSchemas>(entries, "CommonPacket");
}

void appendSweepSettingPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::SweepSettingPacketSchemas>(entries, "CommonPacket");
}

void appendHorseRacePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::HorseRacePacketSchemas>(entries, "CommonPacket");
}

// MirrorConvertPacket's schemas, in contrast, report ShopPacket and come after this module's run.
void appendMirrorPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::MirrorPacketSchemas>(entries, "CommonPacket");
}

// Labelled CommonPacket, not DupPacket, which is the label of the Dup, Chapter and SeaTrials
// lists.
void appendTeamDupPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::TeamDupPacketSchemas>(entries, "CommonPacket");
}

// Adds five schemas: four messages with ids 907 to 910 and the record OpenserverUpgState. The
// record is second in the list, ahead of SC_OpenserverUpgMainRet, which holds a vector of it.
void appendOpenServerLevelPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::OpenServerLevelPacketSchemas>(entries, "CommonPacket");
}

void appendGlazeBallPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::GlazeBallPacketSchemas>(entries, "CommonPacket");
}

void appendFirstTitlePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::FirstTitlePacketSchemas>(entries, "CommonPacket");
}

// The stretch goes in right before BeastTreasurePacketSchemas; as with the quiz pair, the two
// lists have separate headers and separate calls.
void appendCommonPacketBeastTreasure(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CommonPacketBeastTreasureSchemas>(entries, "CommonPacket");
}

void appendBeastTreasurePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::BeastTreasurePacketSchemas>(entries, "CommonPacket");
}

void appendConsumeRankPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ConsumeRankPacketSchemas>(entries, "CommonPacket");
}

void appendNewFirstChargePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::NewFirstChargePacketSchemas>(entries, "CommonPacket");
}

void appendVelkarPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::VelkarPacketSchemas>(entries, "CommonPacket");
}

// Adds four messages, ids 961 to 964, in two request and answer pairs. The list has no record, so
// each of its entries has an id to travel under.
void appendOnlineCheckPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::OnlineCheckPacketSchemas>(entries, "CommonPacket");
}

void appendWeekTargetPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::WeekTargetPacketSchemas>(entries, "CommonPacket");
}

// DrawLinePacketSchemas sits between this stretch and NightFairPacketSchemas, so these two are not
// adjacent in the table.
void appendCommonPacketNightFair(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::CommonPacketNightFairSchemas>(entries, "CommonPacket");
}

void appendDrawLinePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::DrawLinePacketSchemas>(entries, "CommonPacket");
}

void appendNightFairPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::NightFairPacketSchemas>(entries, "CommonPacket");
}

void appendPrivilegeInvestPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::PrivilegeInvestPacketSchemas>(entries, "CommonPacket");
}

// Its companion by name, AllChargeWelfarePacketSchemas, comes two calls later, after
// HeartMethodPacketSchemas.
void appendAllChargeRankPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::AllChargeRankPacketSchemas>(entries, "CommonPacket");
}

void appendHeartMethodPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::HeartMethodPacketSchemas>(entries, "CommonPacket");
}

void appendAllChargeWelfarePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::AllChargeWelfarePacketSchemas>(entries, "CommonPacket");
}

void appendInfiniteResourcePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::InfiniteResourcePacketSchemas>(entries, "CommonPacket");
}

// The last call but one of the common run. Inserting a new call anywhere earlier shifts the index
// of the entries after it, so callers should look schemas up by name and not by a remembered
// position.
void appendShareChargePacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::ShareChargePacketSchemas>(entries, "CommonPacket");
}

// Closes the common run with four messages, ids 1027 to 1030. The next entries in the table are
// those of ShopPacket, so a further CommonPacket list belongs before that change of module.
void appendOnlineRewardPacket(std::vector<CatalogueEntry>& entries) {
    appendSchemas<pkt::OnlineRewardPacketSchemas>(entries, "CommonPacket");
}

}  // namespace catalogue_detail
