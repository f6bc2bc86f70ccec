/*
 * Checks how the devserver decides which feature answers a message, mostly by asking a freshly
 * built server for its registered routes without any network traffic. A message has one owner, and
 * other features may hold claims on it that are asked before the owner. The tests compare this
 * registry with a table of known messages and with the client's own route table, then add small
 * features of their own to provoke conflicts and to try a claim over a real connection. Each test
 * builds its own server, so a feature added in one does not reach the next.
 */
#include "devserver/DevServerFeature.h"
#include "devserver/WireClient.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/BagPacket.h"
#include "app/public/BountyArenaPacket.h"
#include "app/public/ChapterPacket.h"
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
#include "app/public/CrossFunctionPacket.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/DesignationPacket.h"
#include "app/public/FactionShopPacket.h"
#include "app/public/FirstRechargePacket.h"
#include "app/public/FriendListPacket.h"
#include "app/public/GrouponPacket.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/HeartMethodPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/HeroTalentPacket.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/public/JinDiPacket.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/LevelPackagePacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/MammonPacket.h"
#include "app/public/MidasPacket.h"
#include "app/public/MiningPackets.h"
#include "app/public/MirrorPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/public/MysteryPacket.h"
#include "app/public/NightFairPacket.h"
#include "app/public/OutfitPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PacketRoutes.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/public/PrivilegeInvestPacket.h"
#include "app/public/PubCardPacket.h"
#include "app/public/QuizPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/RecyclePacket.h"
#include "app/public/RedPacketPacket.h"
#include "app/public/RenamePacket.h"
#include "app/public/SeaShipPackets.h"
#include "app/public/SeaTrialsPacket.h"
#include "app/public/SevenReturnPacket.h"
#include "app/public/ShenHePacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/public/SoulWeaponPacket.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/WelfarePacket.h"
#include "app/public/WingPacket.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/WorldCheerPacket.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

using devserver::DevServer;

// Pairs a feature's registered name with one message it must own. The name is compared as text
// with both the feature list and the route owner, so renaming a feature means changing its row
// too.
struct KnownRoute {
    const char* feature;
    std::uint16_t typeId;
};

// One message of each feature file. A feature the linker dropped, or one whose add() lost its routes, leaves
// its message without an owner here.
const KnownRoute kKnownRoutes[] = {
    {"Activity", packetId(PktType::CS_ActivityDataList)},
    {"ActivityExtras", packetId(PktType::CS_GetSevenReward)},
    {"ActivityPages", packetId(PktType::C2S_InvestInfo)},
    {"ActivityPagesMore", packetId(PktType::C2S_GetMammonData)},
    {"ActivityRanks", packetId(PktType::CS_NewPrivilegeInvestmentMain)},
    {"Arena", packetId(PktType::C2S_ArenaPlayerList)},
    {"BountyArena", packetId(PktType::C2S_GetSubmitArenaData)},
    {"BoxEquip", packetId(PktType::CS_AQCompose)},
    {"Chat", packetId(PktType::CS_OpenChat)},
    {"Comeback", packetId(PktType::CS_PlayerComebackGetEnc)},
    {"CrossServer", packetId(PktType::CS_OpenKFDlg)},
    {"CurrencyShop", packetId(PktType::CS_OpenMarket)},
    {"DayEvents", packetId(PktType::C2S_GetMissionCDReward)},
    {"DrawLine", packetId(PktType::CS_DrawLineMain)},
    {"Dress", packetId(PktType::C2S_FormationUpDressPacket)},
    {"Dungeon", packetId(PktType::C2S_GetChapters)},
    {"EnterMainReplies", packetId(PktType::CS_GMStoreMain)},
    {"EquipDev", packetId(PktType::C2S_EquipQianghua)},
    {"EquipPages", packetId(PktType::CS_EquipUpStar)},
    {"Fame", packetId(PktType::C2S_GetHallOfFameData)},
    {"Forging", packetId(PktType::CS_SoulWpForgingOpenUI)},
    {"Friends", packetId(PktType::CS_FriendList)},
    {"GlazeBall", packetId(PktType::CS_BallMian)},
    {"GroupBuy", packetId(PktType::C2S_GetGroupBuyData)},
    {"GroupRecharge", packetId(PktType::CS_ChargeGroupMain)},
    {"Growth", packetId(PktType::C2S_PartnerUpgrade)},
    {"GuildActivities", packetId(PktType::CS_FactionGetDupBaseInfo)},
    {"GuildSacrifice", packetId(PktType::CS_FactionStartSfc)},
    {"HeartMethod", packetId(PktType::CS_HeartSystemMain)},
    {"HeroGrowth", packetId(PktType::CS_TalentUpgrade)},
    {"Horse", packetId(PktType::CS_RacingMain)},
    {"ItemStores", packetId(PktType::CS_InventoryItemSPCompose)},
    {"JinDi", packetId(PktType::CS_OpenJdxl)},
    {"Legion", packetId(PktType::CS_FactionBaseInfo)},
    {"LegionCore", packetId(PktType::CS_FactionGetList)},
    {"LegionMembers", packetId(PktType::CS_FactionOperateMem)},
    {"LegionWar", packetId(PktType::CS_FactionPvp_SignUp)},
    {"LegionWarInfo", packetId(PktType::CS_FactionPvp_GetFormation)},
    {"Lineup", packetId(PktType::C2S_FormationOperatePacket)},
    {"Lucky", packetId(PktType::CS_LuckyDrawDataList)},
    {"MainCity", packetId(PktType::C2S_ChangeName)},
    {"Midas", packetId(PktType::C2S_MidasTouchPray)},
    {"Mine", packetId(PktType::CS_SMMine)},
    {"Mirror", packetId(PktType::CS_MirrorCost)},
    {"MonthEnd", packetId(PktType::CS_XYCJ_RandomEnc)},
    {"Mystery", packetId(PktType::CS_GetPubInfo)},
    {"MysteryGames", packetId(PktType::CS_HSDB_OpenDlg)},
    {"NightFair", packetId(PktType::CS_NightFairMain)},
    {"OldTower", packetId(PktType::CS_OpenSjzd)},
    {"PeakArena", packetId(PktType::CS_TopAreanGetMain)},
    {"Promotion", packetId(PktType::CS_TGQueryEnc)},
    {"Quiz", packetId(PktType::CS_OpenAnswerUI)},
    {"Recharge", packetId(PktType::CS_ShouChongGetEnc)},
    {"Recycle", packetId(PktType::CS_Recycle)},
    {"RedPackets", packetId(PktType::C2S_GiveOutRedPacket)},
    {"Ruins", packetId(PktType::C2S_EntryVoidBattleField)},
    {"SeaShip", packetId(PktType::CS_SeaShipOpenSwitch)},
    {"SeasonArena", packetId(PktType::CS_KFArenaGetMain)},
    {"ShareCharge", packetId(PktType::C2S_GetLevelGift)},
    {"ShenHe", packetId(PktType::CS_OpenShenHe_altarMain)},
    {"SignIn", packetId(PktType::CS_SignUp)},
    {"SoulTool", packetId(PktType::CS_SoulToolQiangHua)},
    {"SoulWp", packetId(PktType::CS_SoulWpQianghua)},
    {"ShopScore", packetId(PktType::CS_FactionShopOpen)},
    {"Store", packetId(PktType::CS_OpenStore)},
    {"TeQuan", packetId(PktType::CS_TeQuanActiveData)},
    {"TeamBattle", packetId(PktType::CS_GetTeam)},
    {"TeamDup", packetId(PktType::CS_TeamDupMain)},
    {"Titles", packetId(PktType::C2S_GetTitleData)},
    {"Tower", packetId(PktType::CS_Sjzd_GetAllLayerInfo)},
    {"TowerOffers", packetId(PktType::CS_Sjzd_GetChoosePropInfo)},
    {"Treasure", packetId(PktType::C2S_FabaoQianghua)},
    {"Trials", packetId(PktType::C2S_BuySeaTrialsProduct)},
    {"Velkaris", packetId(PktType::CS_VelkarOpen)},
    {"Vouchers", packetId(PktType::CS_DJQListQuest)},
    {"Welfare", packetId(PktType::C2S_GetWeekBenefitsData)},
    {"Wing", packetId(PktType::CS_WingQianghua)},
    {"World", packetId(PktType::CS_WorldMain)},
    {"WorldBoss", packetId(PktType::CS_MBossGetInfo)},
};

// Works in both directions: each row of the table must be found in the server, and the count at
// the end catches a feature that has no row. The expectations in the loop do not stop the test, so
// one run names all the features that are missing.
TEST(DevServerFeatures, EveryFeatureIsAddedAndAnswersItsKnownMessage) {
    DevServer server;
    const std::vector<std::string> names = server.featureNames();
    for (const KnownRoute& known : kKnownRoutes) {
        EXPECT_NE(std::find(names.begin(), names.end(), known.feature), names.end()) << known.feature;
        // Being listed is not enough, since a feature can be added and still register nothing. The
        // owner lookup shows that its routes arrived, and under the right name.
        EXPECT_EQ(server.routeOwner(known.typeId), known.feature) << packetLabel(known.typeId);
    }
    // A feature whose only answers are ranking lists.
    EXPECT_EQ(server.sortDataOwner(toIndex(SortType::TeamDupScore)), "ChallengeRanks");
    // The extra one is ChallengeRanks, which owns a ranking list but no message and so cannot have
    // a row. A new feature needs a row in the table, or this count fails.
    EXPECT_EQ(names.size(), std::size(kKnownRoutes) + 1);
    // Login belongs to the server's own handlers, which are reported under the name core. That
    // name is not among the features, as the count above leaves no room for it.
    EXPECT_EQ(server.routeOwner(packetId(EScriptPacketType::EPacket_CS_LoginGame)), "core");
    // The start also checks every DevServer<Name>.cpp of the build against the added features.
    EXPECT_TRUE(server.start());
}

// Every request of the client's route table has an answer on the devserver, or is one the client sends
// without awaiting anything, which the server takes quietly; an unanswered request would leave the client's
// waiting layer up until the connection is dropped.
TEST(DevServerFeatures, EveryRequestTheClientCanSendIsAnsweredOrTakenAsAwaitingNothing) {
    // The server is not started here: routes are already registered once it is constructed.
    DevServer server;
    std::set<std::uint16_t> requests;
    std::string quiet;
    std::size_t quietCount = 0;
    for (const PacketRoute& route : packetRoutes()) {
        // The direction is tested first, so ids of server messages never enter the set. The insert
        // then reports whether the id is new, so a request listed twice in the table is examined
        // and counted once.
        if (route.direction != PacketDirection::ClientToServer || !requests.insert(route.id).second) {
            continue;
        }
        // The owner is checked before the quiet list, which means a quiet request needs an owner
        // as well. Being on the quiet list alone does not excuse a request from having a route.
        if (server.routeOwner(route.id).empty()) {
            ADD_FAILURE() << route.schema << " (" << packetLabel(route.id) << ") is left unanswered";
        } else if (server.quietRequests().contains(route.id)) {
            quiet += (quiet.empty() ? "" : ", ") + std::string(route.schema);
            ++quietCount;
        }
    }
    // With an empty route table the loop above would have nothing to check and would pass, so this
    // stops the test from succeeding on no data.
    ASSERT_FALSE(requests.empty()) << "the route table lists the client's requests";
    // The opposite check: an id that stays on the quiet list after the client's request is gone
    // from the route table is reported here.
    for (const std::uint16_t id : server.quietRequests()) {
        EXPECT_TRUE(requests.contains(id)) << packetLabel(id) << " is taken quietly but is no client request";
    }
    // The subtraction holds because quietCount, like the set, counts each id once: 300 requests
    // with 20 quiet ones would print 280 answered.
    std::cout << "requests the client can send: " << requests.size()
              << "; answered: " << requests.size() - quietCount << "; awaiting nothing: " << quiet << "\n";
}

// Conflicts are collected while features register, so they can be read without starting the
// server. Each one adds its own failure, and all clashing pairs show up in a single run.
TEST(DevServerFeatures, NoTwoFeaturesAnswerOneMessage) {
    DevServer server;
    for (const DevServer::RouteConflict& conflict : server.routeConflicts()) {
        ADD_FAILURE() << conflict.first << " and " << conflict.second << " both answer " << conflict.route;
    }
}

// Claims stand beside ownership and do not count as conflicts: the owner stays the same however
// many features claim part of its message.
TEST(DevServerFeatures, FeaturesThatAnswerPartOfAnotherFeaturesMessageAreAskedFirstInNameOrder) {
    DevServer server;
    EXPECT_EQ(server.routeOwner(packetId(PktType::CS_ActivityGetEnc)), "Activity");
    // The whole list is compared, order included, so DayEvents is asked before Lucky, and Activity
    // gets only what both decline. A further claimant on this message has to be entered here at
    // its place by name.
    EXPECT_EQ(server.routeClaimants(packetId(PktType::CS_ActivityGetEnc)),
              (std::vector<std::string>{"DayEvents", "Lucky"}));
    EXPECT_EQ(server.routeClaimants(packetId(PktType::CS_ActivityDataList)),
              std::vector<std::string>{"Lucky"});
    EXPECT_EQ(server.routeOwner(packetId(PktType::C2S_FormationOperatePacket)), "Lineup");
    EXPECT_EQ(server.routeClaimants(packetId(PktType::C2S_FormationOperatePacket)),
              std::vector<std::string>{"Treasure"});
    // ItemStores owns this message according to the table above. Treasure claims part of it while
    // owning messages of its own, so one feature can be both owner and claimant.
    EXPECT_EQ(server.routeClaimants(packetId(PktType::CS_InventoryItemSPCompose)),
              std::vector<std::string>{"Treasure"});
}

// A feature that answers what another one answers already, as a feature file copied without renaming its
// messages would.
class IntruderFeature final : public devserver::Feature {
  public:
    using Feature::Feature;
    // Registers three answers that are already taken: one owned by a feature, one ranking list,
    // and one message of the core. The test below reads the conflicts by index, so changing the
    // order of these calls changes what it must expect.
    void add() override {
        addRoute(packetId(PktType::C2S_MidasTouchPray),
                 [](devserver::Session&, const engine::net::Frame&) {});
        // Ranking lists are owned by list index and not by message id, so this clashes with
        // ChallengeRanks over one list, separately from the clash over CS_GetSortData itself.
        answerSortData(toIndex(SortType::TeamDupScore),
                       [](devserver::Session&, const pkt::CS_GetSortData&) {});
        addRoute(packetId(PktType::CS_GetSortData), [](devserver::Session&, const engine::net::Frame&) {});
    }
};

// The intruder is added after the built-in features have registered in the constructor, which
// makes it the latecomer in all three conflicts.
TEST(DevServerFeatures, ASecondAnswerToAMessageIsLoggedKeepsTheFirstAndFailsTheStart) {
    DevServer server;
    // The capture must exist before the feature is added, or a line logged during registration
    // would be missed.
    engine::LogCapture log;
    server.addFeature("Intruder", &devserver::makeFeature<IntruderFeature>);

    // Stops the test on a wrong count, because the lambda below indexes the list without a bounds
    // check.
    ASSERT_EQ(server.routeConflicts().size(), 3u);
    // Joins a conflict into one string, with the route, the holder and the latecomer in that
    // order, so a single comparison covers all three fields and a failure prints them together.
    const auto conflict = [&server](std::size_t i) {
        const DevServer::RouteConflict& c = server.routeConflicts()[i];
        return c.route + " " + c.first + " " + c.second;
    };
    EXPECT_EQ(conflict(0), packetLabel(packetId(PktType::C2S_MidasTouchPray)) + " Midas Intruder");
    EXPECT_EQ(conflict(1),
              fmt::format("ranking list {} ChallengeRanks Intruder", toIndex(SortType::TeamDupScore)));
    EXPECT_EQ(conflict(2), packetLabel(packetId(PktType::CS_GetSortData)) + " core Intruder");
    // The second registration was refused and did not replace the first, so the route still
    // belongs to Midas.
    EXPECT_EQ(server.routeOwner(packetId(PktType::C2S_MidasTouchPray)), "Midas");
    // A conflict does not stop registration, but it does stop the server from starting, so a clash
    // cannot go unnoticed in a run.
    EXPECT_FALSE(server.start());
    const auto lines = log.lines();
    // Only the level and the two names in holder-first order are matched, which leaves the rest of
    // the log text free to change.
    const bool named = std::any_of(lines.begin(), lines.end(), [](const engine::LogCapture::Line& line) {
        return line.level == engine::log::Level::Error &&
               line.text.find("Midas and Intruder") != std::string::npos;
    });
    EXPECT_TRUE(named);
}

// Claims pings of one value; the core answers every other ping.
class PingClaimFeature final : public devserver::Feature {
  public:
    using Feature::Feature;
    // A claim's handler returns whether it took the message. False passes the message on towards
    // its owner, and true ends the matter, so a handler must send its answer before returning true
    // and send nothing before returning false.
    void add() override {
        // The claim has to use S2C_Ping, the id under which a client's ping arrives, while the
        // answer goes out as C2S_Ping. Under the other id it would not see these pings.
        claim<pkt::C2S_Ping>(packetId(PktType::S2C_Ping),
                             [this](devserver::Session& s, const pkt::C2S_Ping& ping) {
                                 if (ping.Ping != 7) {
                                     return false;
                                 }
                                 // The core sends a ping's own value back, so 700 in place of 7
                                 // shows that the claim gave the answer.
                                 send(s, packetId(PktType::C2S_Ping), pkt::C2S_Ping{700});
                                 return true;
                             });
    }
};

// Sends one ping the claim takes and one it declines over a real connection, then tells from the
// returned values who answered each.
TEST(DevServerFeatures, AClaimAnswersTheMessagesItTakesAndLeavesTheRestToTheOwner) {
    DevServer server;
    // Claiming a message that the core owns is no conflict, so the start below succeeds, unlike
    // with the intruder's second route.
    server.addFeature("PingClaim", &devserver::makeFeature<PingClaimFeature>);
    ASSERT_TRUE(server.start());
    WireClient game(server);
    ASSERT_TRUE(game.connect(server.gamePort()));
    for (const std::uint32_t value : {7u, 8u}) {
        game.send(packetId(PktType::S2C_Ping), pkt::C2S_Ping{value});
    }
    // Waits for two answers and not for particular values, leaving those to the comparison at the
    // end.
    ASSERT_TRUE(game.pump([&game] { return game.count(packetId(PktType::C2S_Ping)) == 2; }));
    std::vector<std::uint32_t> answers;
    for (const engine::net::Frame& frame : game.frames()) {
        pkt::C2S_Ping ping;
        std::string error;
        // The type is checked before decoding, since other frames may be in the list. A ping
        // answer that fails to decode is left out, which makes the list too short and fails the
        // comparison.
        if (frame.typeId == packetId(PktType::C2S_Ping) &&
            engine::net::decodePayload(frame.payload, ping, error)) {
            answers.push_back(ping.Ping);
        }
    }
    // The order counts too: 7 is claimed and becomes 700, then 8 is declined and comes back
    // unchanged from the core. Had the core also answered the claimed ping, a 7 would appear in
    // the list.
    EXPECT_EQ(answers, (std::vector<std::uint32_t>{700, 8}));
}

}  // namespace
