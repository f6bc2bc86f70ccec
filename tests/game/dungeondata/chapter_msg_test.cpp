// The dungeon requests: the battle context a checkpoint entry sets, the stamina check, the sweep's bag
// check and the sweep replies.

#include "DungeonDataFixture.h"

#include "app/global/EVT.h"
#include "app/public/ChapterPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/SweepSettingPacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"

namespace dungeondatatest {
namespace {

// Exercises the dungeon requests from both ends: a case calls ChapterMsg and reads the packet the
// test client sent, or pushes a server packet and reads the pools and recorded events. Refused
// requests are judged by the packet count staying put as much as by the return value. The entry
// and foe cases share the pool's saved battle result, which a request clears and a reply fills.
// The sweep cases share the bag check, the extended sweep's state and a delayed resend, so they
// advance the client's clock to see what goes out.
class ChapterMsgTest : public DungeonDataTest {};

// The cost is the third argument and the limit is inclusive. With 5 stamina against a cost of 6
// nothing is sent and the purchase window opens for the stamina item; with exactly 6 the request
// goes out.
TEST_F(ChapterMsgTest, EnteringNeedsTheStaminaCostAndNoMore) {
    mainChapter(3, 0, 0);
    setStamina(5);
    EXPECT_FALSE(ChapterMsg::reqEnterDup(DT_Normal, kBoxed, 6));
    EXPECT_EQ(client().sentCount(PktType::C2S_EnterDup), 0u);
    EXPECT_EQ(probe(eUI::UI_ShopPurchasePower).get<ShopPurchasePowerUI::Args>(0).defineid, ITEM_ID_TLD);
    setStamina(6);
    EXPECT_TRUE(ChapterMsg::reqEnterDup(DT_Normal, kBoxed, 6));
    const auto sent = client().lastSent<pkt::C2S_EnterDup>(PktType::C2S_EnterDup);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Type, DT_Normal);
    EXPECT_EQ(sent->DefineID, kBoxed);
}

// Stars decide what the battle window offers. The 2 given to mainChapter comes back as kBoxed's
// Star and turns showJump on, while kPlain has 0 stars and no jump.
TEST_F(ChapterMsgTest, EnteringSetsTheBattleContextAndForgetsTheLastResult) {
    mainChapter(2, 0, 0);
    // Four entries at 6 need 24 at most, so the stamina check cannot be what stops a later case.
    setStamina(100);
    struct Case {
        std::uint8_t type;
        std::uint32_t id;
        bool showJump;
        // An empty star means the battle carries no star value at all, which differs from a
        // main-line checkpoint not yet beaten, where it is 0.
        std::optional<std::int64_t> star;
    };
    for (const Case& c :
         {Case{DT_Normal, kPlain, false, 0}, Case{DT_Normal, kBoxed, true, 2},
          Case{DT_Daliy, 301, false, std::nullopt}, Case{DT_Train, 7001, false, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.id));
        // A result is stored anew in each round; without it the null check after the request would
        // pass even if entering cleared nothing.
        push(PktType::S2C_DupResult, result(kBoxed, false, 0));
        ASSERT_NE(pool().getDupResult(), nullptr);
        ASSERT_TRUE(ChapterMsg::reqEnterDup(c.type, c.id, 6));
        EXPECT_EQ(pool().getDupResult(), nullptr) << "the result window must wait for this battle's";
        const BattleDataPool& battle = BattleDataPool::get();
        EXPECT_EQ(battle.getBattleType(), c.type) << "the dungeon type is the fight type";
        EXPECT_EQ(battle.getCheckpointId(), std::optional<std::int64_t>(c.id));
        EXPECT_TRUE(battle.getBattleUiCfg().showDrop);
        EXPECT_EQ(battle.getBattleUiCfg().showJump, c.showJump);
        EXPECT_EQ(battle.getBattleUiCfg().Star, c.star);
    }
}

// Foe battles use the same saved result as checkpoints, so the old one has to go when the
// challenge is sent. The reply then fills the slot with isFoe set, which tells the two kinds
// apart.
TEST_F(ChapterMsgTest, AFoeChallengeForgetsTheLastResultAndItsReplyIsKept) {
    push(PktType::S2C_DupResult, result(kBoxed, true, 3));
    ChapterMsg::SendC2S_ChallengeFoe(1001);
    EXPECT_EQ(pool().getDupResult(), nullptr);
    EXPECT_EQ(client().lastSent<pkt::C2S_ChallengeFoe>(PktType::C2S_ChallengeFoe)->FoeID, 1001u);
    pkt::S2C_ChallengeFoe reply;
    reply.FoeID = 1001;
    reply.WinFlag = true;
    reply.Exp = 120;
    reply.Items = {{4, 40100, 1}};
    push(PktType::S2C_ChallengeFoe, reply);
    const ChapterDataPool::DupResult* saved = pool().getDupResult();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isFoe);
    EXPECT_EQ(saved->Exp, 120u);
    EXPECT_EQ(saved->Items.size(), 1u);
}

TEST_F(ChapterMsgTest, ASpecialCheckpointsSweepAddsTheActivityDropsToTheBagCheck) {
    // The two rows differ only in id and Color, so a different outcome for them can come only from
    // the colour.
    merge("dup_check_point", R"({
        "9201": {"defineid": 9201, "Type": 1, "EnterChapter": 91001, "Color": 1, "Stamina": 6,
                 "DropView": [{"RewardType": 4, "DefineID": 40100, "Min": 1, "Max": 1}]},
        "9202": {"defineid": 9202, "Type": 1, "EnterChapter": 91001, "Color": 2, "Stamina": 6,
                 "DropView": [{"RewardType": 4, "DefineID": 40100, "Min": 1, "Max": 1}]}})");
    pkt::S2C_DupActivity activity;
    // Only the normal list gets an extra, a hero drop. The elite list stays empty, which is what
    // the DT_Elite call below relies on.
    activity.NormalSpecialRewardView = {{1, 59001, 1, 1}};
    push(PktType::S2C_DupActivity, activity);
    // The hero bag's state is read from the game instead of being assumed, so the expectation for
    // 9202 follows it: refused when that bag is full, sent when it has room.
    const bool heroBagFull = GlobalFun::bagIsFull(ItemShowType::partner);
    EXPECT_TRUE(ChapterMsg::repDupCleanUp(DT_Normal, 9201)) << "colour 1 ignores the activity's drops";
    EXPECT_EQ(ChapterMsg::repDupCleanUp(DT_Normal, 9202), !heroBagFull);
    EXPECT_EQ(ChapterMsg::repDupCleanUp(DT_Elite, 9202), true) << "the elite extras are empty";
    // The last packet belongs to the elite call, hence the type \"2\" in front of the checkpoint
    // id, both as strings.
    const auto sent = client().lastSent<pkt::C2S_CleanUp>(PktType::C2S_CleanUp);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Param, (std::vector<std::string>{"2", "9202"}));
}

// The same reply is pushed twice. During the extended run it is consumed there and raises no
// event; after clearInfo it reaches the ordinary listeners.
TEST_F(ChapterMsgTest, SweepRepliesGoToTheExtendedSweepWhileItRuns) {
    listen({EVT::FUBEN_CLEANUP_RESULT});
    pkt::S2C_CleanUp reply;
    reply.CleanUpType = CleanUpType::Dup;
    reply.Param = {"1", "9101"};
    // Two of the three rewards have count 0 and must be gone before the run books them, leaving
    // just 40101 with its 3.
    reply.Reward = {{1, 40100, 0}, {1, 40101, 3}, {1, 40102, 0}};
    // A run whose first sweep is in flight.
    setStamina(100);
    CleanupExDataPool& extended = CleanupExDataPool::get();
    pkt::S2C_GetCheckPointLeftCount left;
    // Type 1, checkpoint 9101, two sweeps left. One reply takes the count from 2 to 1.
    left.List = {{1, 9101, 2}};
    extended.setCleanupList(left);
    ASSERT_TRUE(extended.startCleanup());
    ASSERT_TRUE(extended.isEx());
    push(PktType::S2C_CleanUp, reply);
    EXPECT_EQ(count(EVT::FUBEN_CLEANUP_RESULT), 0u);
    // The flag drops once the reply is handled, although one sweep is still left in the list.
    EXPECT_FALSE(extended.isEx());
    EXPECT_EQ(extended.getCleanupInfo().list[0].Count, 1u);
    ASSERT_EQ(extended.getFinishInfo().reward.size(), 1u) << "empty rewards dropped first";
    EXPECT_EQ(extended.getFinishInfo().reward[0].DefineID, 40101u);
    extended.clearInfo();
    push(PktType::S2C_CleanUp, reply);
    EXPECT_EQ(count(EVT::FUBEN_CLEANUP_RESULT), 1u);
}

// CleanUpType is Dup whatever the parameters are. The demon owner case still expects a
// MonsterUprising resend, so the kind has to come from the parameters and not from this field.
pkt::S2C_CleanUp retryReply(std::vector<std::string> param) {
    pkt::S2C_CleanUp reply;
    reply.RetCode = kCleanUpRetryCode;
    reply.CleanUpType = CleanUpType::Dup;
    reply.Param = std::move(param);
    return reply;
}

// Nothing caps the repeats within the six rounds tried. The first request plus six resends gives
// the 7 packets expected at the end.
TEST_F(ChapterMsgTest, TheRetryCodeRepeatsTheSweepASecondLaterForAsLongAsItComes) {
    listen({EVT::FUBEN_CLEANUP_RESULT});
    ASSERT_TRUE(ChapterMsg::repDupCleanUp(DT_Normal, kBoxed));
    for (std::size_t retry = 1; retry <= 6; ++retry) {
        SCOPED_TRACE(retry);
        push(PktType::S2C_CleanUp, retryReply({"1", "9101"}));
        EXPECT_EQ(count(EVT::FUBEN_CLEANUP_RESULT), 0u) << "the reply goes to no one";
        // The two steps bracket the delay: at 0.9 seconds the count is unchanged, at 1.1 it has
        // grown by one. In round 1 that is 1 packet, then 2.
        client().runFor(0.9);
        EXPECT_EQ(client().sentCount(PktType::C2S_CleanUp), retry);
        client().runFor(0.2);
        EXPECT_EQ(client().sentCount(PktType::C2S_CleanUp), retry + 1) << "the same sweep a second later";
    }
    pkt::S2C_CleanUp done = retryReply({"1", "9101"});
    done.RetCode = 0;
    push(PktType::S2C_CleanUp, done);
    EXPECT_EQ(count(EVT::FUBEN_CLEANUP_RESULT), 1u);
    // Three seconds is well past the delay, so a resend left pending after the final answer would
    // show up as an eighth packet.
    client().runFor(3);
    EXPECT_EQ(client().sentCount(PktType::C2S_CleanUp), 7u) << "an answer ends the repeats";
}

// The resend is rebuilt from the reply's parameters and passes the bag check again, so it can be
// refused although the first sweep was accepted.
TEST_F(ChapterMsgTest, ARetrySendsWhatTheReplyEchoesOrNothingWhenItCannotGoOut) {
    merge("dup_check_point", R"({
        "9301": {"defineid": 9301, "Type": 1, "EnterChapter": 91001, "Color": 1, "Stamina": 6,
                 "DropView": [{"RewardType": 2, "DefineID": 10001, "Min": 1, "Max": 1}]}})");
    // bagLimit_3 is the only zero limit, so the equipment drop of 9301 meets a full bag while the
    // other bags keep room.
    table("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": 100, "bagLimit_3": 0, "bagLimit_5": 100,
                                "bagLimit_7": 100, "bagLimit_19": 100}})");
    struct Case {
        const char* what;
        std::vector<std::string> param;
        std::optional<std::uint32_t> resentKind;  // none: nothing goes out
        std::vector<std::string> resent;
    };
    // Two parameters or more are read as type and checkpoint id, and the numbers are written
    // afresh: \"09101\" goes out as \"9101\" and the third parameter is dropped. A single
    // parameter is an owner id and is echoed as text.
    const std::vector<Case> cases = {
        {"a checkpoint with a third parameter", {"1", "09101", "1"}, CleanUpType::Dup, {"1", "9101"}},
        {"a demon owner id that is no number", {"owner-7"}, CleanUpType::MonsterUprising, {"owner-7"}},
        {"a checkpoint whose equipment drop finds the bag full", {"1", "9301"}, std::nullopt, {}},
        {"parameters that name no checkpoint", {"x", "9101"}, std::nullopt, {}},
    };
    listen({EVT::FUBEN_CLEANUP_RESULT, EVT::INVENTORY_BAG_FULL});
    std::size_t bagFullNotices = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's notices are added up before forget() drops the records; the last
        // case's are added after the loop.
        bagFullNotices += count(EVT::INVENTORY_BAG_FULL);
        forget();
        // Sent packets are compared with a count taken just before the push, because earlier cases
        // have already sent sweeps.
        const std::size_t before = client().sentCount(PktType::C2S_CleanUp);
        push(PktType::S2C_CleanUp, retryReply(c.param));
        client().runFor(1.1);
        if (c.resentKind) {
            ASSERT_EQ(client().sentCount(PktType::C2S_CleanUp), before + 1);
            const auto sent = client().lastSent<pkt::C2S_CleanUp>(PktType::C2S_CleanUp);
            EXPECT_EQ(sent->CleanUpType, *c.resentKind);
            EXPECT_EQ(sent->Param, c.resent);
            EXPECT_EQ(count(EVT::FUBEN_CLEANUP_RESULT), 0u);
        } else {
            EXPECT_EQ(client().sentCount(PktType::C2S_CleanUp), before);
            EXPECT_EQ(count(EVT::FUBEN_CLEANUP_RESULT), 0u) << "a retry code is passed on in no case";
        }
    }
    bagFullNotices += count(EVT::INVENTORY_BAG_FULL);
    EXPECT_EQ(bagFullNotices, 1u) << "the inventory is asked for its bag-full dialog once";
}

// The packet counts run on through the loop, so a request that also went out under a later case's
// id would make that later count 2.
TEST_F(ChapterMsgTest, EveryRequestGoesOutUnderItsOwnId) {
    struct Case {
        const char* name;
        std::function<void()> send;
        PacketId sent;
    };
    const std::vector<Case> cases = {
        {"star box", [] { ChapterMsg::repDupStarEnc(1, kChapter, 10); }, PktType::C2S_DupStarEnc},
        {"star rank", [] { ChapterMsg::reqDupStarRank(2); }, PktType::C2S_DupStarRank},
        {"buy", [] { ChapterMsg::reqBuyCheckpointTimes(1, kBoxed); }, PktType::C2S_DupBuyTimes},
        {"gate box", [] { ChapterMsg::reqGetCheckpointBox(1, kBoxed); }, PktType::C2S_GetCheckPointBox},
        {"chapter", [] { ChapterMsg::reqGetChpater(1, kChapter); }, PktType::C2S_ChapterInfo},
        {"foes", [] { ChapterMsg::SendC2S_GetFoeInvasionData(); }, PktType::C2S_GetFoeInvasionData},
        {"sweep flags", [] { ChapterMsg::upClearnFlagInit(); }, PktType::CS_UpClearnFlagInit},
        {"sweep set", [] { ChapterMsg::UpClearnAutoSela(1, 0); }, PktType::CS_UpSetClearnFlag},
    };
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(client().sentCount(c.sent), 1u) << c.name;
    }
    const auto star = client().lastSent<pkt::C2S_DupStarEnc>(PktType::C2S_DupStarEnc);
    EXPECT_EQ(star->DefineID, kChapter);
    EXPECT_EQ(star->Star, 10u);
}

// Both replies travel whole as the event's first argument, so a listener reads the packet itself.
TEST_F(ChapterMsgTest, TheSweepSettingsReplyIsPassedOnAndTheRankingToo) {
    listen({EVT::CLEANUPEX_FLAG, EVT::FUBEN_STAR_RANK});
    push(PktType::SC_UpClearnFlagInit, pkt::SC_UpClearnFlagInit{1, 0});
    ASSERT_EQ(count(EVT::CLEANUPEX_FLAG), 1u);
    EXPECT_EQ(calls(EVT::CLEANUPEX_FLAG)[0].get<pkt::SC_UpClearnFlagInit>(0).IsCheck, 1u);
    pkt::S2C_DupStarRank rank;
    rank.Type = 1;
    rank.List = {{"p1", "甲", 30}};
    push(PktType::S2C_DupStarRank, rank);
    ASSERT_EQ(count(EVT::FUBEN_STAR_RANK), 1u);
    EXPECT_EQ(calls(EVT::FUBEN_STAR_RANK)[0].get<pkt::S2C_DupStarRank>(0).List.size(), 1u);
}

}  // namespace
}  // namespace dungeondatatest
