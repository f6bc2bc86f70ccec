// The treasure message module: the opponents list, single and five-times snatches, one-key steps, smelting
// and up-colour replies with their tips, events and stored result.

#include "game/treasure/TreasureFixture.h"

#include "app/global/EVT.h"
#include "app/public/TreasurePacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/treasure/TreasureEvents.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include <algorithm>

namespace {

using namespace treasuretest;
using TreasureMsgTest = TreasureTest;

// The experience value works as a label: giving each result its own number lets a test tell which
// one ended up in FaBaoData.
pkt::S2C_FabaoMulctPkResult snatch(std::uint32_t errorcode, std::uint32_t success, std::uint32_t exp = 10) {
    pkt::S2C_FabaoMulctPkResult reply{};
    reply.errorcode = errorcode;
    reply.cardreward = {card(kOrdinaryItem)};
    reply.getexp = exp;
    reply.success = success;
    return reply;
}

TEST_F(TreasureMsgTest, AnOpponentsListOpensTheListWindowUnlessItIsRefreshing) {
    // Pairs of list size and fragment id, one for each event heard, kept across both halves of the
    // test.
    std::vector<std::pair<std::size_t, std::uint32_t>> heard;
    EventManager::registEvent(EventHandler([&](const evt::UPDATEDATETREASUREROB& list) {
                                  // The window is there before the list reaches it.
                                  EXPECT_TRUE(client.isOpen(eUI::UI_TREASUREROB));
                                  heard.emplace_back(list.list.size(), list.fabaospid);
                              }),
                              &heard);
    pkt::S2C_FabaoMulctRequestList reply{};
    // Default rows are enough, as the test checks how many arrive and not what they hold.
    reply.mulctlist.resize(3);
    reply.fabaospid = kUpper;
    client.push(PktType::S2C_FabaoMulctRequestList, reply);
    EXPECT_TRUE(client.isShown(eUI::UI_TREASUREROB));

    // The window is closed by hand and the flag set, as if a refresh reply came after the player
    // had left the list.
    client.close(eUI::UI_TREASUREROB);
    TreasureMsg::setRobRefreshing(true);
    reply.mulctlist.resize(2);
    // The first handler insists on an open window, which is not the case in this half, so it is
    // replaced by one that only records.
    EventManager::removeObjectAllFunc(EVT::UPDATEDATETREASUREROB, &heard);
    EventManager::registEvent(EventHandler([&](const evt::UPDATEDATETREASUREROB& list) {
                                  heard.emplace_back(list.list.size(), list.fabaospid);
                              }),
                              &heard);
    client.push(PktType::S2C_FabaoMulctRequestList, reply);
    // The flag belongs to the module and not to the test, so it is put back before the checks.
    TreasureMsg::setRobRefreshing(false);
    EXPECT_FALSE(client.isOpen(eUI::UI_TREASUREROB)) << "a refresh updates the open list only";
    // The second entry shows that the event goes out during a refresh too; the flag merely keeps
    // the window from being opened.
    EXPECT_EQ(heard, (std::vector<std::pair<std::size_t, std::uint32_t>>{{3, kUpper}, {2, kUpper}}));
    EventManager::removeObjectAllFunc(EVT::UPDATEDATETREASUREROB, &heard);
}

TEST_F(TreasureMsgTest, RefusedListsAndSnatchesShowTheirTipAndKeepTheLastResult) {
    // Marks the earlier result with 77 experience. The refused replies below carry the default of
    // 10, so storing one of them by mistake would show.
    FaBaoData::get().data = snatch(0, 0, 77);
    struct Case {
        PacketId type;
        std::uint32_t code;
        const char* tip;
    };
    // The same code means different things in the two replies: 2 is a missing fragment of the kind
    // for a list and a truce for a snatch. Code 9 stands for the codes that have no tip.
    const Case cases[] = {
        {PktType::S2C_FabaoMulctRequestList, 1, "这不是碎片"},
        {PktType::S2C_FabaoMulctRequestList, 2, "必须有1个同类碎片"},
        {PktType::S2C_FabaoMulctRequestList, 3, "执行数据库错误"},
        {PktType::S2C_FabaoMulctRequestList, 4, "冷却中"},
        {PktType::S2C_FabaoMulctRequestList, 9, ""},
        {PktType::S2C_FabaoMulctPkResult, 1, "没有请求数据2"},
        {PktType::S2C_FabaoMulctPkResult, 2, "免战"},
        {PktType::S2C_FabaoMulctPkResult, 3, "已被抢夺"},
        {PktType::S2C_FabaoMulctPkResult, 4, "精力值不足"},
        {PktType::S2C_FabaoMulctPkResult, 5, "已得到该灵宝"},
        {PktType::S2C_FabaoMulctPkResult, 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " code " + std::to_string(c.code));
        tips.clear();
        if (c.type == PktType::S2C_FabaoMulctRequestList) {
            pkt::S2C_FabaoMulctRequestList reply{};
            reply.errorcode = c.code;
            // The refused list is not empty, so it is the error code and not a lack of rows that
            // keeps the window closed.
            reply.mulctlist.resize(1);
            client.push(c.type, reply);
        } else {
            // The refused snatch names a captured fragment as well. The error code must be checked
            // first, or this would count as a capture.
            client.push(c.type, snatch(c.code, kUpper));
        }
        EXPECT_EQ(tips,
                  std::string(c.tip).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        EXPECT_FALSE(client.isOpen(eUI::UI_TREASUREROB));
        // Asserted because the next line dereferences the optional.
        ASSERT_TRUE(FaBaoData::get().data.has_value());
        EXPECT_EQ(FaBaoData::get().data->getexp, 77u) << "a refusal keeps the previous result";
    }
}

TEST_F(TreasureMsgTest, ASnatchStoresItsResultAndACaptureHidesTheListAndTellsTheComposeWindow) {
    int composeNotices = 0;
    EventManager::registEvent(EventHandler([&](const evt::UPDATE_FRAGECOMPOSE& notice) {
                                  EXPECT_EQ(notice.typeId, "") << "no kind's compose listener acts on it";
                                  ++composeNotices;
                              }),
                              &composeNotices);
    client.open(eUI::UI_TREASUREROB);
    // No fragment was captured: the result is stored, but the list stays and the composition
    // window hears nothing.
    client.push(PktType::S2C_FabaoMulctPkResult, snatch(0, 0, 11));
    ASSERT_TRUE(FaBaoData::get().data.has_value());
    EXPECT_EQ(FaBaoData::get().data->getexp, 11u);
    EXPECT_TRUE(client.isShown(eUI::UI_TREASUREROB)) << "nothing captured: the list stays";
    EXPECT_EQ(composeNotices, 0);

    // A capture does three things: it stores the result, hides the list and sends one compose
    // notice.
    client.push(PktType::S2C_FabaoMulctPkResult, snatch(0, kUpper, 12));
    EXPECT_EQ(FaBaoData::get().data->success, kUpper);
    EXPECT_FALSE(client.isShown(eUI::UI_TREASUREROB));
    EXPECT_EQ(composeNotices, 1);
    EventManager::removeObjectAllFunc(EVT::UPDATE_FRAGECOMPOSE, &composeNotices);

    // Five fights come as one list for their window and never become the last result.
    std::vector<std::size_t> heard;
    EventManager::registEvent(
        EventHandler([&](const evt::UPDATE_TREASURESAODANG& r) { heard.push_back(r.results.size()); }),
        &heard);
    // The last fight in the list is a refused one and still counts among the three. The module
    // passes the list on whole; stopping at a refusal is left to the results window.
    client.push(PktType::S2C_FabaoMulctPkResult_Mult,
                pkt::S2C_FabaoMulctPkResult_Mult{{snatch(0, 0, 1), snatch(0, 0, 2), snatch(2, 0, 3)}});
    EXPECT_TRUE(client.isShown(eUI::UI_TREASURESAODANG));
    EXPECT_EQ(heard, std::vector<std::size_t>{3});
    // Still the 12 of the last single snatch, not the 1, 2 or 3 of these fights.
    EXPECT_EQ(FaBaoData::get().data->getexp, 12u);
    EventManager::removeObjectAllFunc(EVT::UPDATE_TREASURESAODANG, &heard);
}

TEST_F(TreasureMsgTest, LeavingTheMainSceneForgetsTheLastResult) {
    const auto plan = MainSceneExit::plan();
    // The plan lists its entries as text, the step number followed by a name, so the expected
    // entry is built from the enum value and stays right if the steps are renumbered.
    EXPECT_NE(std::find(plan.begin(), plan.end(),
                        std::to_string(static_cast<int>(MainSceneExit::Step::TreasureData)) + " FaBaoData"),
              plan.end());
    FaBaoData::get().data = snatch(0, kUpper);
    // Entering the login scene leaves the main scene, which clears the stored result along the
    // way.
    client.enterLoginScene();
    EXPECT_FALSE(FaBaoData::get().data.has_value());
}

TEST_F(TreasureMsgTest, OneKeyRepliesCarryWhetherTheTargetGainedAFragment) {
    fragments({{kLower, 1}});
    struct Case {
        const char* name;
        pkt::SC_FabaoMulctOnekeyRet reply;
        // Fragments the reply's inventory update brought first.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> before;
        // The outcome passed on with the step: 1 for a capture, 3 when the card reward is a
        // fragment of the target treasure, 2 for anything else, including no card reward.
        int qdRet;
    };
    // The captured case is recognised by code 111, the others by code 0 and their card reward. A
    // fragment of another treasure counts as an ordinary item, so it gives 2 and not 3.
    const Case cases[] = {
        {"captured", onekey(111, kUpper), {{kUpper, 1}}, 1},
        {"card reward of the target's fragment", onekey(0, kUpper, {card(kLower)}), {{kLower, 2}}, 3},
        {"card reward of an ordinary item", onekey(0, kUpper, {card(kOrdinaryItem)}), {}, 2},
        {"card reward of another treasure's fragment", onekey(0, kUpper, {card(40001)}), {}, 2},
        {"no card reward", onekey(0, kUpper, {}), {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole inventory, which removes what the previous case gained and leaves
        // kUpper at zero. The data is set up again afterwards, so kUpper is the missing fragment
        // each time.
        fragments({{kUpper, 0}}, "updateall");
        TreasureYJDBData::get().initData(kTreasure);
        ASSERT_EQ(TreasureYJDBData::get().getNoHadOneSpid(), kUpper);
        // The gained fragments come in before the reply, so the outcome cannot be worked out from
        // what is missing now; it has to follow from the reply.
        fragments(c.before);
        steps.clear();
        client.push(PktType::SC_FabaoMulctOnekeyRet, c.reply);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].qdRet, c.qdRet);
        EXPECT_EQ(steps[0].reply.spid, kUpper);
    }
    EXPECT_TRUE(TreasureYJDBData::get().data().size() == 2);
}

TEST_F(TreasureMsgTest, ABusyOneKeyStepIsAskedAgainWithAutoUseAfterHalfASecond) {
    // Sent with automatic use off, so that the 1 in the repeated requests can only come from the
    // retry.
    TreasureMsg::SendCS_FabaoMulctOnekey(kUpper, false);
    ASSERT_EQ(onekeySent(), 1u);
    EXPECT_EQ(lastOnekey()->autouse, 0);
    // The counter equals the number of requests sent so far. In the first round it is 1: after 0.4
    // seconds still 1 request, after 0.6 seconds 2, which is where the next round begins.
    for (std::size_t busy = 1; busy <= 5; ++busy) {
        SCOPED_TRACE(busy);
        client.push(PktType::SC_FabaoMulctOnekeyRet, onekey(222, kUpper));
        client.runFor(0.4);
        EXPECT_EQ(onekeySent(), busy) << "not before half a second";
        client.runFor(0.2);
        ASSERT_EQ(onekeySent(), busy + 1) << "no limit on busy answers";
        EXPECT_EQ(lastOnekey()->spid, kUpper);
        EXPECT_EQ(lastOnekey()->autouse, 1) << "whatever the first request carried";
    }
    EXPECT_TRUE(steps.empty()) << "a busy answer fires nothing";
}

TEST_F(TreasureMsgTest, AnyOtherOneKeyRefusalDoesNothing) {
    // None of these is 0, the capture code 111 or the busy code 222.
    for (const std::uint32_t err : {1u, 7u, 333u}) {
        SCOPED_TRACE(err);
        TreasureMsg::SendCS_FabaoMulctOnekey(kUpper, true);
        // Taken after the request went out, so any growth later on would be a retry.
        const std::size_t sent = onekeySent();
        client.push(PktType::SC_FabaoMulctOnekeyRet, onekey(err, kUpper));
        // Twice the half second after which a busy answer is repeated, so a wrongly planned retry
        // would have been sent by now.
        client.runFor(1);
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(onekeySent(), sent);
    }
}

TEST_F(TreasureMsgTest, SmeltingAndUpColourRepliesTellOnlyOnSuccess) {
    std::vector<std::uint32_t> gained;
    std::vector<std::string> upColoured;
    EventManager::registEvent(EventHandler([&](const evt::RONGLIAN_GETHG& e) { gained.push_back(e.spid); }),
                              &gained);
    EventManager::registEvent(
        EventHandler([&](const evt::TREASURE_LIANHUNSUCCESS& e) { upColoured.push_back(e.uuid); }),
        &upColoured);

    // Both replies carry an error code, 1 and 3, and must have no effect: no event and no reward
    // popup.
    client.push(PktType::SC_FabaoExchangeRet, pkt::SC_FabaoExchangeRet{1, "t-1", kUpper});
    client.push(PktType::SC_FabaoUpColorRet, pkt::SC_FabaoUpColorRet{3, "t-1"});
    EXPECT_TRUE(gained.empty());
    EXPECT_TRUE(upColoured.empty());
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonAwardTips));

    // The same uuid and fragment as in the refused reply, now with code 0, so the code alone makes
    // the difference.
    client.push(PktType::SC_FabaoExchangeRet, pkt::SC_FabaoExchangeRet{0, "t-1", kUpper});
    EXPECT_EQ(gained, std::vector<std::uint32_t>{kUpper});
    auto popup = client.window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
    ASSERT_TRUE(popup);
    // The popup is a probe that keeps its opening arguments, which allows the single reward to be
    // compared with the fragment named in the reply.
    const auto* args = std::any_cast<CommonAwardTips::Args>(&popup->opened.raw(0));
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->rewards.size(), 1u);
    EXPECT_EQ(args->rewards[0], CommonAwardTips::make(4, static_cast<int>(kUpper), 1));

    // A different uuid from the refused reply, so an event from that earlier one would show up as
    // an extra "t-1".
    client.push(PktType::SC_FabaoUpColorRet, pkt::SC_FabaoUpColorRet{0, "t-2"});
    EXPECT_EQ(upColoured, std::vector<std::string>{"t-2"});
    EventManager::removeObjectAllFunc(EVT::RONGLIAN_GETHG, &gained);
    EventManager::removeObjectAllFunc(EVT::TREASURE_LIANHUNSUCCESS, &upColoured);
}

TEST_F(TreasureMsgTest, RequestsCarryTheirFields) {
    // The five requests are of five different types. Each can therefore be looked up with
    // lastSent() after all have gone out, without one covering another.
    TreasureMsg::sendRequestList(kUpper);
    TreasureMsg::sendStartPk(2);
    TreasureMsg::sendStartPkMult(3);
    TreasureMsg::SendCS_FabaoExchange("t-9", kLower);
    TreasureMsg::SendCS_FabaoUpColor("t-8");
    EXPECT_EQ(client.lastSent<pkt::C2S_FabaoMulctRequestList>(PktType::C2S_FabaoMulctRequestList)->fabaospid,
              kUpper);
    EXPECT_EQ(client.lastSent<pkt::C2S_FabaoMulctStartPk>(PktType::C2S_FabaoMulctStartPk)->pos, 2u);
    const auto mult = client.lastSent<pkt::C2S_FabaoMulctStartPk_Mult>(PktType::C2S_FabaoMulctStartPk_Mult);
    EXPECT_EQ(mult->pos, 3u);
    // The caller passes the position alone; the count of 5 is filled in by sendStartPkMult().
    EXPECT_EQ(mult->count, 5u);
    const auto exchange = client.lastSent<pkt::CS_FabaoExchange>(PktType::CS_FabaoExchange);
    EXPECT_EQ(exchange->fabaouuid, "t-9");
    EXPECT_EQ(exchange->spid, kLower);
    EXPECT_EQ(client.lastSent<pkt::CS_FabaoUpColor>(PktType::CS_FabaoUpColor)->fabaouuid, "t-8");
}

}  // namespace
