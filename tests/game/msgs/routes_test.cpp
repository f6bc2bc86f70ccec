/*
 * Checks that packet ids, schemas, senders and handlers agree with the route table. Compile-time
 * checks cover the ids derived from schema types, and run-time tests compare the handlers a client
 * registers, and the frames its senders produce, with what findRoute names for the id. The last
 * group tests the sending rules: ids named otherwise, repeats, the skip set and a closed
 * connection. The repeat count and the skip set are shared by the whole process, so the tests that
 * change them use a fixture that resets both.
 */
#include "game/msgs/MsgsFixture.h"

#include "app/global/CoreHooks.h"
#include "app/public/CommonPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/FriendListPacket.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/MysteryMinePacket.h"
#include "app/public/OutfitPacket.h"
#include "app/public/PacketRoutes.h"
#include "app/public/PrivilegePacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/StoreVipPacket.h"
#include "config/Config.h"

#include <functional>
#include <set>

namespace {

// Goes through the table of known ids and keeps those with a handler at this moment. The result
// depends on which client is alive and in which phase, so it is taken once for each client and
// compared.
std::set<std::uint16_t> registeredIds() {
    std::set<std::uint16_t> ids;
    for (const PacketIdEntry& entry : packetIdTable()) {
        if (ScriptPacketManager::GetScriptPacketDefine(entry.id) != nullptr) {
            ids.insert(entry.id);
        }
    }
    return ids;
}

// The id of a schema comes from the route table at compile time, the aliases included; a schema without a
// route, or with two in one direction, names its id itself.
static_assert(sendIdOf<pkt::C2S_Ping> == packetId(PktType::S2C_Ping));
// The ping is the case where the direction matters: the same schema is sent under the id named
// S2C_Ping and received under C2S_Ping. Swapping the two lookups would still compile elsewhere,
// but fails here.
static_assert(receiveIdOf<pkt::C2S_Ping> == packetId(PktType::C2S_Ping));
// An alias on the receiving side: the schema name does not match the name of the id it arrives
// under.
static_assert(receiveIdOf<pkt::FormationPartnerPacket> == packetId(PktType::S2C_PlayerFormation));
// Two plain cases, where the name of the id matches the schema, one with each style of prefix.
static_assert(sendIdOf<pkt::CS_OpenShop> == packetId(PktType::C2S_OpenShop));
static_assert(sendIdOf<pkt::CS_FriendList> == packetId(PktType::CS_FriendList));
// The negated checks keep the concept strict: a schema with two ids in a direction, with no route,
// or with a route in the other direction only must not get an id picked for it.
static_assert(!RoutedSchema<pkt::CS_LiuliExit, PacketDirection::ClientToServer>,
              "two ids: named at the send");
static_assert(!RoutedSchema<pkt::OneReward, PacketDirection::ServerToClient>,
              "a record travels alone nowhere");
static_assert(!RoutedSchema<pkt::CS_FriendList, PacketDirection::ServerToClient>, "sent, never handled");

// Handlers register by schema type, so each one's id is its schema's route by construction; what is left to
// check is that every handler a module registers has such a route and decodes the schema the route names.
TEST(MessageModuleRoutes, EveryHandlerDecodesTheSchemaItsRouteNames) {
    // The login phase's handlers take raw ids; those the module list behind the login screen adds are
    // checked.
    std::set<std::uint16_t> before;
    {
        // The block ends the login client before the full one is built, so the two sets come from
        // separate clients and the difference is what the later module list adds.
        TestClient login(TestClient::Phase::Login);
        before = registeredIds();
    }
    TestClient client;
    const std::set<std::uint16_t> after = registeredIds();
    // Guards against an empty pass: if the modules added no handler, the loop below would skip
    // every id and report success.
    ASSERT_GT(after.size(), before.size()) << "the message modules registered no handler";
    for (const std::uint16_t id : after) {
        // Handlers known from the login phase are left out, as their ids are not bound to a schema
        // through the route table.
        if (before.contains(id)) {
            continue;
        }
        // The direction belongs to the lookup, since one id can name different schemas for sending
        // and receiving. A missing route stops the test, because the schema name is read from it
        // next.
        const PacketRoute* route = findRoute(id, PacketDirection::ServerToClient);
        ASSERT_NE(route, nullptr) << packetLabel(id) << " is handled but no schema arrives under it";
        EXPECT_EQ(ScriptPacketManager::GetScriptPacketDefine(id)->name, route->schema) << packetLabel(id);
    }
    // The lineup pushes arrive under ids named otherwise.
    EXPECT_EQ(ScriptPacketManager::GetScriptPacketDefine(packetId(PktType::S2C_PlayerFormation))->name,
              "FormationPartnerPacket");
    // Names the schema outright and not through the route, so a wrong entry in the table cannot
    // agree with itself. The checks before and after do the same for the other lineup pushes.
    EXPECT_EQ(
        ScriptPacketManager::GetScriptPacketDefine(packetId(PktType::S2C_PlayerFormationOneChange))->name,
        "FormationOneUpdatePacket");
    EXPECT_EQ(
        ScriptPacketManager::GetScriptPacketDefine(packetId(PktType::S2C_PlayerFormationSgzLevel))->name,
        "FormationSGZUpdatePacket");
}

// Adds nothing to the fixture; it gives the sender test its own suite name.
class MessageSenders : public MsgsTest {};

// Runs the senders one after another on one client. For each it checks three links: the call
// produces a single frame, the frame's id leads to the expected schema, and the reply it waits for
// has a handler.
TEST_F(MessageSenders, EachRequestGoesUnderItsRouteAndAwaitsAHandledReply) {
    // A sender with the schema it must send and the reply it must wait for. The call is wrapped in
    // a function so that it runs inside the loop, with the frames of the row before already taken.
    struct Case {
        const char* schema;
        std::function<void()> send;
        PacketId awaited;  // S2C_Ping (1) for none
    };
    // Borrows the ping id as the mark for no reply, which works because no sender in the table
    // waits for a ping.
    constexpr PacketId kNone = PktType::S2C_Ping;
    const Case cases[] = {
        {"CS_FriendList", [] { FriendMsg::reqFriendList(); }, kNone},
        {"CS_RequestApplyList", [] { FriendMsg::reqApplyList(); }, kNone},
        {"CS_AddFriendRequest", [] { FriendMsg::reqAddFriend("p"); }, kNone},
        {"CS_ChangeFriendType", [] { FriendMsg::reqBlacklist("p"); }, kNone},
        {"CS_FriendAgree", [] { FriendMsg::agreeAddFriend("p"); }, PktType::SC_FriendAdd},
        {"CS_FriendAgree", [] { FriendMsg::refuseAddFriend("p"); }, kNone},
        {"CS_SuggistRequest", [] { FriendMsg::reqSuggistList(); }, PktType::SC_SuggistRequest},
        {"CS_JingLiGift", [] { FriendMsg::reqGiftJingli("p"); }, PktType::SC_JingLiGift},
        {"CS_GetJingLiGift", [] { FriendMsg::reqGetJingliGift("p"); }, PktType::SC_GetJingLiGift},
        {"CS_BattleWithOtherPlayer", [] { FriendMsg::reqFightWithOnePlayer("p"); },
         PktType::SC_BattleWithOtherPlayer},
        {"CS_RequestChatPlayerInfo", [] { FriendMsg::reqPalyerInfo("p"); }, PktType::SC_ReplyChatPlayerInfo},
        {"CS_AQCompose", [] { BoxEquip_Service::requestPieceCompose(1, 70001); }, PktType::SC_AQComposeRet},
        {"CS_AQUpLevel", [] { BoxEquip_Service::requestBoxLevelUp("u", 1); }, PktType::SC_AQUpLevelRet},
        {"CS_AQUpStage", [] { BoxEquip_Service::requestBoxStageUp("u"); }, PktType::SC_AQUpStageRet},
        {"CS_AQSetPos", [] { BoxEquip_Service::requestUseBox("u", 7); }, PktType::SC_AQSetPosRet},
        {"C2S_FormationOperatePacket", [] { KnightMsg::SendC2S_FormationOperatePacket("up", 1, 2, "u"); },
         PktType::S2C_PlayerFormationOneChange},
        {"CS_GodLevelUp", [] { KnightMsg::SendC2S_GodLevelUpPacket(501); }, PktType::SC_GodlevelUp},
        {"CS_FormationAskBuzhen", [] { KnightMsg::SendCS_FormationAskBuzhen(1, 2); },
         PktType::SC_FormationAskBuzhenRet},
        {"C2S_ForamtionUpSGZPacket", [] { KnightMsg::SendC2S_ForamtionUpSGZPacket(3, 0); },
         PktType::S2C_PlayerFormationSgzLevel},
        {"C2S_FormationUpDressPacket", [] { DressMsg::SendC2S_FormationUpDressPacket(301); },
         PktType::S2C_FormationUpDressPacket},
        {"CS_FormationQhDress", [] { DressMsg::SendCS_FormationQhDress(301); },
         PktType::SC_FormationQhDressRet},
        {"CS_FormationTpDress", [] { DressMsg::SendCS_FormationTupoDress(301); },
         PktType::SC_FormationTpDress},
        {"CS_FormationHyDress", [] { DressMsg::SendCS_FormationHyDress(301, 2); },
         PktType::SC_FormationHyDressRet},
        {"CS_FormationDressFailure", [] { DressMsg::SendCS_FormationDressFailure(); },
         PktType::SC_FormationDressFailure},
        {"C2S_ArenaPlayerList", [] { ArenaMsg::sendGetArenaListEvent(); }, PktType::S2C_ArenaPlayerList},
        {"C2S_ArenaRank", [] { ArenaMsg::sendGetArenaRankEvent(); }, PktType::S2C_ArenaRank},
        {"C2S_ArenaEnterBattle", [] { ArenaMsg::sendArenaBattleEvent("t", false, true); },
         PktType::S2C_ArenaEnterBattle},
        {"CS_LookDownService_Open", [] { ArenaMsg::sendLookDownServiceOpen(); },
         PktType::SC_LookDownService_Open},
        {"C2S_GetChapters", [] { ChapterMsg::reqGetChapters(1); }, PktType::S2C_GetChapters},
        {"C2S_GetCheckPoints", [] { ChapterMsg::reqGetCheckPoints(1, 101); }, kNone},
        {"C2S_GetCheckPointInfo", [] { ChapterMsg::reqGetCheckPointInfo(1, 10101); },
         PktType::S2C_GetCheckPointInfo},
        {"C2S_CleanUp", [] { ChapterMsg::repDupCleanUp(1, 10101); }, PktType::S2C_CleanUp},
        {"CS_TeQuanActiveData", [] { TeQuanMsg::sendTequanActiveData(); }, PktType::SC_TeQuanActiveData},
        {"CS_TeQuanActiveOperate", [] { TeQuanMsg::sendTeQuanActiveOperate(4001); },
         PktType::SC_TeQuanActiveOperateRet},
        {"CS_TeQuanCleanOut",
         [] {
             // Fills the clean list in the pool before the call, where the other rows need nothing
             // but their arguments.
             TeQuanActiveDataPool::get().setTeqanCleanList({10101});
             TeQuanMsg::sendTeQuanCleanOut(1, 3, {});
         },
         PktType::SC_TeQuanCleanOut},
        {"CS_TeQuanPlan", [] { TeQuanMsg::sendTequanPlanData(); }, PktType::SC_TeQuanPlan},
        {"CS_TeQuanSavePlan", [] { TeQuanMsg::sendSaveTeQuanPlan(1, {10101}, {}); },
         PktType::SC_TeQuanSavePlan},
        {"C2S_GetCBPData", [] { ActivityWineMsg::getWineInfo(); }, PktType::S2C_GetCBPData},
        {"C2S_GetCBPReward", [] { ActivityWineMsg::sendWineReward(1); }, PktType::S2C_GetCBPReward},
        {"CS_FactionBaseInfo", [] { LegionMsg::getLegionBaseInfo(); }, PktType::SC_FactionBaseInfo},
        {"CS_FactionGetMemberList", [] { LegionMsg::getMemberList(); }, PktType::SC_FactionGetMemberListRet},
        {"CS_FactionGetList", [] { LegionMsg::getLegionList(); }, PktType::SC_FactionGetListRet},
        {"CS_FactionSearchOne", [] { LegionMsg::searchLegion("g"); }, PktType::SC_FactionSearchOneRet},
        {"CS_FactionGetLog", [] { LegionMsg::getLegionEvent(); }, PktType::SC_FactionGetLogRet},
        {"CS_FactionPvp_SignUp", [] { LegionBattleMsg::joinBattle(); },
         PktType::SC_FactionPvp_ActivityStateSyn},
        {"CS_FactionPvp_GetFormation", [] { LegionBattleMsg::getCityDef(1); },
         PktType::SC_FactionPvp_GetFormation},
        {"CS_FactionPvp_GetCityDefenseInfo", [] { LegionBattleMsg::getSelfCityDef(); },
         PktType::SC_FactionPvp_GetCityDefenseInfo},
        {"CS_FactionPvp_SwitchFormation",
         [] {
             // The only row with a list in its arguments that names a place by "0" next to a
             // member id.
             LegionBattleMsg::switchFormation(1, {"a", "0"});
         },
         PktType::SC_FactionPvp_SwitchFormation},
        {"CS_FactionPvp_GetBattleInfo", [] { LegionBattleMsg::getBatteInfo(); },
         PktType::SC_FactionPvp_GetBattleInfo},
        {"CS_FactionPvp_GetBattleCityDefenseInfo", [] { LegionBattleMsg::getAtkCityInfo(1); },
         PktType::SC_FactionPvp_GetBattleCityDefenseInfo},
        {"CS_FactionPvp_GetBattleFormationInfo", [] { LegionBattleMsg::getOtherTowerInfo(1, 2); },
         PktType::SC_FactionPvp_GetBattleFormationInfo},
        {"CS_FactionPvp_Battle", [] { LegionBattleMsg::startFight(1, 2, 3); }, PktType::SC_FactionPvp_Battle},
        {"CS_FactionPvp_GetFactionSort", [] { LegionBattleMsg::getLegionRank(LegionRankKind::LEGION_ALL); },
         PktType::SC_FactionPvp_GetFactionSort},
        {"CS_FactionPvp_GetMemSort", [] { LegionBattleMsg::getLegionRank(LegionRankKind::MEMBER_ALL); },
         PktType::SC_FactionPvp_GetMemSort},
        {"CS_FactionPvp_GetFactionAttackInfo", [] { LegionBattleMsg::getDestoryTower(); },
         PktType::SC_FactionPvp_GetFactionAttackInfo},
        {"CS_FactionPvp_GetFactionAttackAward", [] { LegionBattleMsg::getAward(2); },
         PktType::SC_FactionPvp_GetFactionAttackAward},
        {"CS_FactionPvp_BuyAttackCount", [] { LegionBattleMsg::buyTimes(2); },
         PktType::SC_FactionPvp_BuyAttackCount},
        {"CS_FactionPvp_GetFactionDailyBattleInfo", [] { LegionBattleMsg::getBatResult(); },
         PktType::SC_FactionPvp_GetFactionDailyBattleInfo},
        {"CS_FactionPvp_GetBattleAttackInfo", [] { LegionBattleMsg::getAtkInfo(); },
         PktType::SC_FactionPvp_GetBattleAttackInfo},
        {"CS_FactionPvp_GetBattleAttackDetailInfo", [] { LegionBattleMsg::getAtkDetailInfo(1); },
         PktType::SC_FactionPvp_GetBattleAttackDetailInfo},
        {"CS_FactionPvp_GetBattleDefenseInfo", [] { LegionBattleMsg::getBatDefInfo(); },
         PktType::SC_FactionPvp_GetBattleDefenseInfo},
        {"CS_FactionPvp_GetFactionMemScore", [] { LegionBattleMsg::getBatMebScore(); },
         PktType::SC_FactionPvp_GetFactionMemScore},
        {"CS_FactionMessageBoardOpen", [] { LegionBattleMsg::openMessageBoard(); },
         PktType::SC_FactionMessageBoardOpen},
        {"CS_FactionAddNewMessage", [] { LegionBattleMsg::addMessage("hi"); },
         PktType::SC_FactionAddNewMessageRet},
        {"CS_FactionStickTopOneMsg", [] { LegionBattleMsg::setMessageTop("m", 1); },
         PktType::SC_FactionStickTopOneMsgRet},
    };
    for (const Case& c : cases) {
        // Takes away leftovers, so the single frame expected below is the one from this row's
        // call.
        client_.peer().takeSentFrames();
        // The awaited id stays set from row to row, as no reply is pushed in this test. A sender
        // that waits for nothing is therefore recognised by an unchanged value, not by zero:
        // refuseAddFriend runs after agreeAddFriend and must leave SC_FriendAdd in place.
        const int awaitedBefore = getTargetRetCmd();
        c.send();
        const std::vector<engine::net::Frame> frames = client_.peer().takeSentFrames();
        // One call gives one frame here because the repeat count is at 1; ConnectionRules puts it
        // back to that after its own tests. The frame is then read by index.
        ASSERT_EQ(frames.size(), 1u) << c.schema;
        // Looks up what the server would read under this id. Comparing the schema and not just the
        // id catches a request sent with the right layout under the wrong number, or the reverse.
        const PacketRoute* route = findRoute(frames[0].typeId, PacketDirection::ClientToServer);
        ASSERT_NE(route, nullptr) << c.schema << " went out under " << packetLabel(frames[0].typeId);
        EXPECT_EQ(route->schema, c.schema)
            << "the id " << packetLabel(frames[0].typeId) << " carries another schema";
        // Rows without a reply end here, since the checks below would look for a handler of the
        // ping id.
        if (c.awaited == kNone) {
            EXPECT_EQ(getTargetRetCmd(), awaitedBefore) << c.schema << " waits for nothing";
            continue;
        }
        EXPECT_EQ(getTargetRetCmd(), packetId(c.awaited)) << c.schema;
        // A wait for a packet that has no handler could not be ended by that packet, so the
        // handler has to be registered as well as the id being right.
        EXPECT_NE(ScriptPacketManager::GetScriptPacketDefine(packetId(c.awaited)), nullptr)
            << c.schema << " awaits " << packetLabel(packetId(c.awaited)) << ", which nothing handles";
    }
}

// The connection layer's rules on ids named otherwise and on repeats, with the real schemas and routes.
class ConnectionRules : public MsgsTest {
  protected:
    // Puts the repeat count back to 1 and empties the skip set before the parent's teardown. Both
    // outlive the fixture, and a count left at 3 would break the tests that expect one frame for a
    // call.
    void TearDown() override {
        Config::get().SENDPACKETNUM = 1;
        NETPACKETSKIP().clear();
        MsgsTest::TearDown();
    }
    // The id, named otherwise, under which the schema goes out.
    std::uint16_t aliasIdOf(std::string_view schema) {
        // A schema can have several routes; the first one that is both outgoing and an alias is
        // returned. An incoming alias does not count.
        for (const PacketRoute& route : routesOfSchema(schema)) {
            if (route.direction == PacketDirection::ClientToServer && isAliasRoute(route)) {
                return route.id;
            }
        }
        // ADD_FAILURE is used because the ASSERT macros need a function that returns void. The
        // failure is recorded and 0 returned, which then also fails the comparison in the caller.
        ADD_FAILURE() << schema << " goes out under no other id";
        return 0;
    }
};

TEST_F(ConnectionRules, SchemasSentUnderIdsNamedOtherwise) {
    // With 3 as the repeat count, an id sent once and an id that is repeated give different frame
    // counts; with 1 they would look the same.
    Config::get().SENDPACKETNUM = 3;
    // A schema, the id it is expected to go out under, the send itself and the number of frames
    // that must result.
    struct Case {
        const char* schema;
        std::uint16_t expectedId;
        std::function<void(std::uint16_t id)> send;
        std::size_t frames;
    };
    const Case cases[] = {
        {"C2S_Ping", packetId(PktType::S2C_Ping),
         [](std::uint16_t id) { SendGamePacket(id, pkt::C2S_Ping{1234}); }, 1},
        {"CS_LiuliExit", packetId(PktType::CS_LiulGiveUp),
         [](std::uint16_t id) { SendGamePacket(id, pkt::CS_LiuliExit{3}); }, 3},
        {"CS_PacketJsonMessage", packetId(EScriptPacketType::EPacket_CS_Login),
         [](std::uint16_t id) { SendGamePacket(id, pkt::CS_PacketJsonMessage{"{}"}); }, 1},
    };
    // Only the give-up request is repeated, three frames for one call. The ping and the login
    // message lie below 523 and go out once despite the count of 3.
    for (const Case& c : cases) {
        const std::uint16_t id = aliasIdOf(c.schema);
        EXPECT_EQ(id, c.expectedId) << c.schema;
        const PacketRoute* route = findRoute(id, PacketDirection::ClientToServer);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->schema, c.schema);
        client_.peer().takeSentFrames();
        // Sends under the id found through the routes and not under the one written in the table,
        // so the frame check below covers the lookup and the sending together.
        c.send(id);
        const std::vector<engine::net::Frame> frames = client_.peer().takeSentFrames();
        ASSERT_EQ(frames.size(), c.frames)
            << c.schema << ": ids below 523 go once, the others SENDPACKETNUM times";
        EXPECT_EQ(frames[0].typeId, c.expectedId) << c.schema;
    }
    // The give-up request carries the exit layout, one byte of position.
    client_.peer().takeSentFrames();
    // Position 5 must arrive as a payload of a single byte with the value 5. The repeat count is
    // still 3, so several frames come out, and the first stands for them.
    SendGamePacket(aliasIdOf("CS_LiuliExit"), pkt::CS_LiuliExit{5});
    const std::vector<engine::net::Frame> frames = client_.peer().takeSentFrames();
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames[0].payload.size(), 1u);
    EXPECT_EQ(frames[0].payload[0], 5);
    EXPECT_EQ(getTargetRetCmd(), 0) << "the heartbeat under id 1 set no wait";
}

TEST_F(ConnectionRules, ASchemaHandledUnderAnIdNamedOtherwise) {
    // The lineup arrives under an id named PlayerFormation, while its schema is
    // FormationPartnerPacket. The route has to name that schema and be marked as an alias.
    const std::uint16_t id = packetId(PktType::S2C_PlayerFormation);
    const PacketRoute* route = findRoute(id, PacketDirection::ServerToClient);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->schema, "FormationPartnerPacket");
    EXPECT_TRUE(isAliasRoute(*route));

    pkt::FormationPartnerPacket lineup;
    // A lineup with one partner. It is read back at position 1, so the positions count from 1, and
    // finding "hero" there shows that the packet was decoded by the schema of its route.
    lineup.partners = {pkt::FormationOnePartner{{"hero"}}};
    push(PktType::S2C_PlayerFormation, lineup);
    EXPECT_EQ(FormationTable::get().uuidAt(1, FormationPosType::partner), "hero");

    // The awaited reply of a lineup change ends the wait although its schema has another name.
    bool waiting = false;
    CoreHooks::get().isGuideLoaded = [] { return true; };
    // Three hooks stand in for the waiting layer with one flag: showing sets it, hiding clears it
    // and the visibility question reads it.
    CoreHooks::get().showWaitingLayer = [&] { waiting = true; };
    CoreHooks::get().isWaitingLayerVisible = [&] { return waiting; };
    CoreHooks::get().hideWaitingLayer = [&] { waiting = false; };
    KnightMsg::SendC2S_FormationOperatePacket("up", 1, FormationPosType::weapon, "sword");
    // The layer must really be up first; otherwise the later check that it is gone would pass
    // without a wait having started.
    ASSERT_TRUE(waiting);
    // The reply has the awaited id but a schema called FormationOneUpdatePacket, so the wait has
    // to be matched by id. Matching by schema name would leave the layer up.
    push(PktType::S2C_PlayerFormationOneChange,
         pkt::FormationOneUpdatePacket{1, static_cast<std::uint32_t>(FormationPosType::weapon), "sword"});
    EXPECT_FALSE(waiting);
    // The layer going away is not enough: the awaited id must be back at 0 too, which means that
    // no reply is expected.
    EXPECT_EQ(getTargetRetCmd(), 0);
}

TEST_F(ConnectionRules, RepeatsFollowTheIdAndTheSkipSet) {
    // A repeat count, whether the id is in the skip set, and the frames expected from one call.
    struct Case {
        const char* name;
        int sendPacketNum;
        bool skipped;
        std::size_t frames;
    };
    const Case cases[] = {
        {"one repeat setting sends once", 1, false, 1},
        {"an id from 523 goes SENDPACKETNUM times", 3, false, 3},
        {"unless NETPACKETSKIP holds it", 3, true, 1},
    };
    // States what the table rests on: the friend list id has to lie in the repeated range. If it
    // were renumbered below the limit, this would say so instead of a puzzling frame count.
    ASSERT_GE(packetId(PktType::CS_FriendList), kFirstRepeatedPacketId);
    for (const Case& c : cases) {
        Config::get().SENDPACKETNUM = c.sendPacketNum;
        // The set is emptied for each row and filled only where the row asks for it, so no row
        // inherits an exemption. The last row shows the effect: the count is 3, yet one frame goes
        // out.
        NETPACKETSKIP().clear();
        if (c.skipped) {
            NETPACKETSKIP().insert(packetId(PktType::CS_FriendList));
        }
        client_.peer().takeSentFrames();
        FriendMsg::reqFriendList();
        const std::vector<engine::net::Frame> frames = client_.peer().takeSentFrames();
        EXPECT_EQ(frames.size(), c.frames) << c.name;
        // Repeats must be copies under the same id, so each frame is checked and not just the
        // first.
        for (const engine::net::Frame& frame : frames) {
            EXPECT_EQ(frame.typeId, packetId(PktType::CS_FriendList)) << c.name;
        }
    }
    // The skip set still holds the friend list id from the last row, but not this one. The single
    // frame is therefore due to the id lying below 523, not to an exemption.
    Config::get().SENDPACKETNUM = 3;
    client_.peer().takeSentFrames();
    SendGamePacket(packetId(PktType::CS_ZrkDelOrder), pkt::CS_ZrkDelOrder{});
    EXPECT_EQ(client_.peer().takeSentFrames().size(), 1u) << "a payment-order id below 523 goes once";
}

TEST_F(ConnectionRules, NothingIsSentWhileTheConnectionIsClosed) {
    client_.peer().closeFromPeer();
    // Lets the client notice the closed connection before anything is sent. The frames taken next
    // are those from before the close, so the zero below covers the two requests alone.
    client_.step();
    client_.peer().takeSentFrames();
    FriendMsg::reqFriendList();
    // A second sender from another module, so the rule is seen to hold in the shared sending path
    // and not just in the friend module.
    LegionMsg::getLegionBaseInfo();
    EXPECT_EQ(client_.peer().sentFrameCount(), 0u);
}

}  // namespace
