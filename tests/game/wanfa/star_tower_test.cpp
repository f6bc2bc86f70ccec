/*
 * These tests drive the star tower by pushing its server messages and then inspecting three
 * places: the SjzdState record, the star total in PlayerData and the extreme challenge counters in
 * SJZDData. The open message creates the record, and later messages such as a won floor, the run's
 * end or a purchase patch it. Flags in SjzdState change the handling: during a sweep the wins are
 * also logged per floor, and a bonus offer is kept without opening its window in a one-key run.
 * These objects are reached through get(), so tests that loop over cases reset them between
 * passes.
 */
#include "game/wanfa/WanFaFixture.h"

#include "app/global/EVT.h"
#include "app/network/NetInit.h"
#include "app/public/OldTowerHubPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/wanfa/WanFaMsg.h"
#include "app/ui/wanfa/Wanfa.h"

namespace wanfatest {
namespace {

// A full open message with mostly different numbers, so that a field copied to the wrong place
// shows. The property field is left unset, which means no bonus pick is pending; a test that needs
// one sets it on its own copy.
pkt::SC_OpenSjzd openMessage() {
    pkt::SC_OpenSjzd msg;
    msg.currlevel = 7;
    msg.totalstar = 14;
    msg.todaylevel = 9;
    msg.todaystar = 30;
    msg.leftstar = 4;
    msg.attrlist = {{"atk", 5}};
    msg.freetimes = 1;
    msg.unfreetimes = 2;
    msg.done = 1;
    // Summed by the handler into curlevelStar: 3 + 2 = 5.
    msg.starnum = {3, 2};
    msg.fanbei = 1;
    msg.secret = {200, 120, 4, 30001, 2, 0};
    msg.resetmoney = 50;
    msg.jxtz = {{3, 1, 2}};
    msg.MaxStarLevel = 6;
    return msg;
}

// A won floor whose curlevel is the level after the win. The star totals differ from those of
// openMessage (17 against 14, 33 against 30), so a patched record can be told from an untouched
// one.
pkt::SC_SjzdSendBattWin battleWin(std::uint32_t curlevel) {
    pkt::SC_SjzdSendBattWin msg;
    msg.curstar = 17;
    msg.maxstar = 33;
    msg.leftstar = 7;
    msg.curlevel = curlevel;
    msg.starnum = {3, 3, 1};
    msg.enclist = {{1, RewardType::bind, 1000, 0}, {2, RewardType::unbind, 10, 1}};
    msg.randpos = 2;
    msg.randattrname = "def";
    msg.randattrvar = 12;
    return msg;
}

class StarTowerTest : public WanFaTest {
  protected:
    void SetUp() override {
        WanFaTest::SetUp();
        events_.listen({EVT::OPEN_SJZD, EVT::SJZD_HIDE_MONSTER, EVT::SJZD_SanXing, EVT::SJZD_BATTLERET,
                        EVT::SJZD_CHOOSEPROP, EVT::SJZD_BuySecret, EVT::JXTZ_CHALLENG_FIRSTWIN,
                        EVT::JXTZ_COUNT_CHANGE, EVT::UPDATE_JXTZ_BUYCOUNT_SUCCESS,
                        EVT::UPDATE_JXTZ_CHALLENGCOUNT, EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE});
    }
    SjzdState& state() { return SjzdState::get(); }
    // Returns a reference, so it cannot use ASSERT, which needs a void function. A missing record
    // is reported as a failure and the caller then reads an empty static record, which keeps the
    // reference valid.
    const SjzdRecord& record() {
        EXPECT_TRUE(state().sjzd.has_value()) << "no star tower record";
        static const SjzdRecord none;
        return state().sjzd ? *state().sjzd : none;
    }
};

TEST_F(StarTowerTest, TheOpenMessageBecomesTheRecordAndOpensTheTower) {
    // Older values are put in first, so the checks below can tell a replaced record from one that
    // was merged with the message.
    PlayerData::get().sjzd = PlayerData::TowerRecord{5, 3};
    push(PktType::SC_OpenSjzd, openMessage());

    const SjzdRecord& tower = record();
    EXPECT_EQ(tower.currlevel, 7u);
    EXPECT_EQ(tower.totalstar, 14u);
    EXPECT_EQ(tower.leftstar, 4u);
    EXPECT_EQ(tower.unfreetimes, 2u);
    EXPECT_EQ(tower.secret.priceoff, 120u);
    EXPECT_EQ(tower.resetmoney, 50u);
    EXPECT_EQ(tower.MaxStarLevel, 6u);
    EXPECT_EQ(tower.curlevelStar, 5u) << "the sum of the group's stars";
    EXPECT_EQ(tower.showsecret, 0u);
    ASSERT_TRUE(PlayerData::get().sjzd.has_value());
    EXPECT_EQ(PlayerData::get().sjzd->todaystar, 30);
    EXPECT_FALSE(PlayerData::get().sjzd->freetime.has_value()) << "the whole record is replaced";

    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_SJZDMain});
    EXPECT_EQ(events_.count(EVT::OPEN_SJZD), 1u);
    EXPECT_EQ(events_.count(EVT::SJZD_HIDE_MONSTER), 0u) << "no bonus pick pending";
    EXPECT_FALSE(client_.isOpen(eUI::UI_WAITINGLAYER));

    // The highest level is the message's todaylevel, 9, and not currlevel, which is 7.
    EXPECT_EQ(SJZDData::get().getMaxLevel(), 9u);
    EXPECT_EQ(SJZDData::get()._jxtz.passLevel, 3u);
    // The challenges left are a base of 3 plus those bought (2) minus those used (1), which gives
    // 4.
    EXPECT_EQ(SJZDData::get().getChallengeCount(), 3 + 2 - 1);
}

TEST_F(StarTowerTest, APendingBonusPickWaitsForTheOfferWhichEndsTheWait) {
    pkt::SC_OpenSjzd open = openMessage();
    // The only change to the open message: a bonus pick is pending, so the waiting layer must
    // appear and stay until the offer arrives.
    open.property = 1;
    push(PktType::SC_OpenSjzd, open);
    EXPECT_TRUE(client_.isShown(eUI::UI_WAITINGLAYER));
    ASSERT_EQ(events_.count(EVT::SJZD_HIDE_MONSTER), 1u);
    EXPECT_FALSE(events_.calls(EVT::SJZD_HIDE_MONSTER)[0].get<bool>(0));

    // An offer without entries must not count as the awaited one. If it ended the wait, the player
    // would get past the layer with nothing to choose from.
    push(PktType::SC_ChooseProp, pkt::SC_ChooseProp{{}});
    EXPECT_TRUE(client_.isShown(eUI::UI_WAITINGLAYER)) << "an empty offer leaves the waiting layer up";
    EXPECT_EQ(events_.count(EVT::SJZD_CHOOSEPROP), 0u);

    push(PktType::SC_ChooseProp, pkt::SC_ChooseProp{{{101, 3}, {102, 6}}});
    EXPECT_FALSE(client_.isShown(eUI::UI_WAITINGLAYER));
    EXPECT_EQ(events_.count(EVT::SJZD_CHOOSEPROP), 1u);
    EXPECT_TRUE(client_.isShown(eUI::UI_SJZDChooseProp));
    ASSERT_TRUE(state().sjzdprop.has_value());
    // Index 1 is the second pair sent, {102, 6}, so the offer is stored in the order received.
    EXPECT_EQ(state().sjzdprop->attrlist[1].consume, 6u);
}

TEST_F(StarTowerTest, DuringAOneKeyRunTheBonusOfferIsOnlyKept) {
    // Set directly on the state, without starting a run through a request. The same kind of offer
    // that opens the choosing window in the test above must now only be stored.
    state().yijian = true;
    push(PktType::SC_ChooseProp, pkt::SC_ChooseProp{{{101, 3}}});
    ASSERT_TRUE(state().sjzdprop.has_value());
    EXPECT_EQ(state().sjzdprop->attrlist.size(), 1u);
    EXPECT_TRUE(takeOpenedIds().empty());
    EXPECT_EQ(events_.count(EVT::SJZD_CHOOSEPROP), 0u);
}

TEST_F(StarTowerTest, AWonFloorPatchesTheRecordAndRaisesTheTower) {
    push(PktType::SC_OpenSjzd, openMessage());
    takeOpened();
    // Moves the tower from level 7 to 8. No sweep flag is set, so the win goes to the battle
    // result event and not to the sweep log.
    push(PktType::SC_SjzdSendBattWin, battleWin(8));

    const SjzdRecord& tower = record();
    EXPECT_EQ(tower.currlevel, 8u);
    EXPECT_EQ(tower.totalstar, 17u);
    EXPECT_EQ(tower.leftstar, 7u);
    EXPECT_EQ(tower.starnum, (std::vector<std::uint8_t>{3, 3, 1}));
    // Worked out again from the new group: 3 + 3 + 1 = 7, no longer the 5 of the open message.
    EXPECT_EQ(tower.curlevelStar, 7u);
    ASSERT_EQ(tower.enclist.size(), 2u);
    EXPECT_EQ(tower.enclist[1].baoji, 1u);
    EXPECT_EQ(tower.attrlist.size(), 1u) << "fields the win does not carry stay";
    // The player's record takes maxstar, 33, and not the current total of 17.
    EXPECT_EQ(PlayerData::get().sjzd->todaystar, 33) << "the best star total";

    EXPECT_FALSE(state().yijianresult.has_value()) << "no sweep under way: nothing is logged";
    EXPECT_EQ(events_.count(EVT::SJZD_SanXing), 0u);
    ASSERT_EQ(events_.count(EVT::SJZD_BATTLERET), 1u);
    EXPECT_EQ(events_.calls(EVT::SJZD_BATTLERET)[0].get<pkt::SC_SjzdSendBattWin>(0).curlevel, 8u);
    EXPECT_TRUE(client_.isShown(eUI::UI_SJZDMain));
}

TEST_F(StarTowerTest, ASweepLogsEachFloorUnderTheFloorJustWon) {
    // The one-key run and the three-star sweep set different flags but must fill the log in the
    // same way, so both go through the same checks.
    for (const bool oneKey : {true, false}) {
        // State and events are cleared together, so the second pass starts without the first flag,
        // log or event counts.
        state().reset();
        events_.clear();
        (oneKey ? state().yijian : state().threeStar) = true;
        push(PktType::SC_SjzdSendBattWin, battleWin(8));
        // The second win has curlevel 9, so it is logged under floor 8. The key is always one less
        // than the level in the message.
        push(PktType::SC_SjzdSendBattWin, battleWin(9));

        ASSERT_TRUE(state().yijianresult.has_value());
        const SjzdSweepLog& log = *state().yijianresult;
        ASSERT_EQ(log.size(), 2u);
        ASSERT_EQ(log.count(7), 1u) << "a win that moves curlevel from 7 to 8 fills entry 7";
        EXPECT_EQ(log.at(7).startotal, 7u);
        EXPECT_EQ(log.at(7).randattrname, "def");
        EXPECT_EQ(log.at(7).randattrvar, 12u);
        EXPECT_EQ(log.at(7).randpos, 2u);
        EXPECT_EQ(log.at(7).rewards.size(), 2u);
        EXPECT_EQ(log.count(8), 1u);

        ASSERT_EQ(events_.count(EVT::SJZD_SanXing), 2u);
        // The first event is read after both wins were handled. Had it shared the live log, it
        // would show two floors here instead of one.
        const auto first = events_.calls(EVT::SJZD_SanXing)[0].get<SjzdSweepLog>(0);
        EXPECT_EQ(first.size(), 1u) << "each send is a copy of the log as it stood";
    }
}

TEST_F(StarTowerTest, TheRunEndAndTheOfferPurchase) {
    push(PktType::SC_OpenSjzd, openMessage());
    pkt::CS_SjzdEnd end;
    end.level = 12;
    end.secret = {300, 150, 52, 0, 5000, 0};
    // Despite its CS prefix this message is pushed to the client like a reply. It clears done,
    // which the open message had set to 1, and replaces both the level and the secret offer.
    push(PktType::CS_SjzdEnd, end);
    EXPECT_EQ(record().done, 0u);
    EXPECT_EQ(record().currlevel, 12u);
    EXPECT_EQ(record().secret.priceoff, 150u);
    EXPECT_EQ(record().showsecret, 1u) << "the offer window is due";
    ASSERT_EQ(events_.count(EVT::SJZD_BATTLERET), 1u);
    EXPECT_EQ(events_.calls(EVT::SJZD_BATTLERET)[0].get<pkt::CS_SjzdEnd>(0).level, 12u);

    // The confirmation is sent with no values set, so the handler has to mark the offer already in
    // the record as bought.
    push(PktType::SC_SjzdBuySecretOk, pkt::SC_SjzdBuySecretOk{});
    EXPECT_EQ(record().secret.buyalready, 1u);
    EXPECT_EQ(events_.count(EVT::SJZD_BuySecret), 1u);
}

TEST_F(StarTowerTest, MessagesBeforeTheRecordStartAnEmptyOne) {
    // No open message comes first. The handler must create a record, fill in what this message
    // carries and log that it came early, rather than lose the data.
    pkt::CS_SjzdEnd end;
    end.level = 4;
    end.secret.num = 9;
    push(PktType::CS_SjzdEnd, end);
    EXPECT_EQ(record().currlevel, 4u);
    EXPECT_EQ(record().secret.num, 9u);
    EXPECT_TRUE(client_.log().contains("before the star tower record"));
}

TEST_F(StarTowerTest, TheRedPointAndTheIgnoredBattleEnd) {
    push(PktType::SC_SjzdHongDian, pkt::SC_SjzdHongDian{});
    EXPECT_EQ(events_.redPoints(), (std::vector<std::pair<WindowId, bool>>{{eUI::UI_SJZDMain, true}}));

    // Cleared so that the check below can only see what the battle end message itself logs.
    client_.log().clear();
    push(PktType::SC_SjzdBattleEnd, pkt::SC_SjzdBattleEnd{});
    EXPECT_FALSE(client_.log().containsError("SC_SjzdBattleEnd")) << "received, not an unknown message";
    EXPECT_EQ(events_.count(EVT::SJZD_BATTLERET), 0u);
}

// Runs through the win values: 0 and 3 change nothing, 1 uses up a challenge without moving
// passLevel, and 2 does both. A value outside the known ones is thus treated like a loss.
TEST_F(StarTowerTest, ExtremeChallengeResultsByWin) {
    struct Case {
        std::uint8_t win;
        bool counts;
        bool advances;
    };
    for (const Case& c :
         {Case{0, false, false}, Case{3, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        SJZDData::get().reset();
        // Starts at 1 while the result is for position 3, so an advance is visible as a jump from
        // 1 to 3.
        SJZDData::get()._jxtz.passLevel = 1;
        // Removes the result stored by the previous case; without this a case that must not store
        // one would still find it.
        ChapterDataPool::get().saveDupResult(std::nullopt);
        events_.clear();
        push(PktType::SC_Sjzd_JxtzRet, pkt::SC_Sjzd_JxtzRet{7, 3, c.win});

        const std::string label = "win " + std::to_string(c.win);
        // The counter is optional and may be unset when nothing was counted, so that case is read
        // as 0.
        EXPECT_EQ(SJZDData::get()._jxtz.challengCount.value_or(0), c.counts ? 1u : 0u) << label;
        EXPECT_EQ(SJZDData::get()._jxtz.passLevel, c.advances ? 3u : 1u) << label;
        EXPECT_EQ(events_.count(EVT::JXTZ_CHALLENG_FIRSTWIN), c.advances ? 1u : 0u) << label;
        EXPECT_EQ(ChapterDataPool::get().getDupResult() != nullptr, c.counts) << label;
        // A case that does not count has no stored result, and the lines below would dereference a
        // null pointer.
        if (!c.counts) {
            continue;
        }
        const auto& items = ChapterDataPool::get().getDupResult()->Items;
        ASSERT_EQ(items.size(), 1u) << label;
        EXPECT_EQ(items[0].RewardType, 4u) << "row 3 of sjzdjxtz";
        EXPECT_EQ(items[0].DefineID, 30001u);
        EXPECT_EQ(items[0].Count, 2u);
        ASSERT_EQ(events_.count(EVT::JXTZ_COUNT_CHANGE), 1u) << label;
        // The event carries the challenges left, not those used: 3 + 0 bought - 1 used = 2.
        EXPECT_EQ(events_.calls(EVT::JXTZ_COUNT_CHANGE)[0].get<std::int64_t>(0), 2);
        EXPECT_EQ(events_.redPoints().size(), 1u) << "the hub's red point is worked out again";
        if (c.advances) {
            EXPECT_EQ(events_.calls(EVT::JXTZ_CHALLENG_FIRSTWIN)[0].get<std::uint16_t>(0), 3u);
        }
    }
}

TEST_F(StarTowerTest, AWinAtAPositionWithoutARowStillCounts) {
    // Position 77 has no row in the reward table, so there is no result to show. The challenge is
    // still used up, and the log names the table.
    push(PktType::SC_Sjzd_JxtzRet, pkt::SC_Sjzd_JxtzRet{0, 77, 1});
    EXPECT_EQ(ChapterDataPool::get().getDupResult(), nullptr);
    EXPECT_EQ(SJZDData::get()._jxtz.challengCount, 1u);
    EXPECT_TRUE(client_.log().containsError("sjzdjxtz"));
}

TEST_F(StarTowerTest, BuyingChallengesOnlyOnSuccess) {
    // The first field is the return code, where 0 means success. Code 1 comes with a count of 4
    // that must be ignored.
    push(PktType::SC_Sjzd_JxtzBuyTimesRet, pkt::SC_Sjzd_JxtzBuyTimesRet{1, 4});
    EXPECT_EQ(SJZDData::get().getAlreadyBuyCount(), 0u);
    EXPECT_EQ(events_.count(EVT::UPDATE_JXTZ_BUYCOUNT_SUCCESS), 0u);

    push(PktType::SC_Sjzd_JxtzBuyTimesRet, pkt::SC_Sjzd_JxtzBuyTimesRet{0, 4});
    EXPECT_EQ(SJZDData::get().getAlreadyBuyCount(), 4u);
    // None used in this test, so 3 + 4 bought - 0 = 7.
    EXPECT_EQ(SJZDData::get().getChallengeCount(), 7);
    EXPECT_EQ(events_.count(EVT::UPDATE_JXTZ_BUYCOUNT_SUCCESS), 1u);
    EXPECT_EQ(events_.count(EVT::UPDATE_JXTZ_CHALLENGCOUNT), 1u);
}

TEST_F(StarTowerTest, TheRequests) {
    SendThreeStar();
    // Compares everything that was sent, so an extra packet would fail as well.
    EXPECT_EQ(takeSent(), std::vector<std::uint16_t>{packetId(PktType::CS_Sjzd_SanXingShaoDang)});
    EXPECT_EQ(getTargetRetCmd(), 0) << "the floors come as battle wins; nothing is awaited";

    SendCS_Sjzd_Jxtz(4);
    EXPECT_EQ(client_.lastSent<pkt::CS_Sjzd_Jxtz>(PktType::CS_Sjzd_Jxtz)->atkpos, 4u);
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_Sjzd_JxtzRet));
    // The battle type is set when the request is made, before any reply has come.
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_JXTZ);
    // Answers the first request before the next one goes out. The win value is 0, so no challenge
    // is counted.
    push(PktType::SC_Sjzd_JxtzRet, pkt::SC_Sjzd_JxtzRet{0, 4, 0});

    SendCS_Sjzd_JxtzBuyTimes();
    EXPECT_EQ(client_.sentCount(PktType::CS_Sjzd_JxtzBuyTimes), 1u);
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_Sjzd_JxtzBuyTimesRet));
}

TEST_F(StarTowerTest, LeavingTheMainSceneDropsTheTowerState) {
    push(PktType::SC_OpenSjzd, openMessage());
    state().yijian = true;
    // An empty offer is enough, because the check is whether the optional holds a value at all.
    state().sjzdprop = pkt::SC_ChooseProp{};
    client_.enterLoginScene();
    EXPECT_FALSE(state().sjzd.has_value());
    EXPECT_FALSE(state().sjzdprop.has_value());
    EXPECT_FALSE(state().yijian);
}

}  // namespace
}  // namespace wanfatest
