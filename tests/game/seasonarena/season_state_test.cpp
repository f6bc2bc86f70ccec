// The season arena's state and messages: the season phases, the hub's red point and quick entry, the grade
// texts, the open-window flag of the main-info request, the closed season, the purchase and claim replies,
// the new day, and the pool's life across the main scene's exit.

#include "game/seasonarena/SeasonArenaFixture.h"

#include "app/global/EVT.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/genericArena/GenericArena.h"

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/genericArena/GenericArenaWindowIds.h"

#include <string>
#include <utility>

namespace seasonarenatest {
namespace {

using Phase = GenericArenaDataPool::Phase;

// A phase pairs a may-fight flag with the seconds to the next edge. Until the fight end it counts
// towards that end, during the settlement towards closetime, and from closetime on it stays at 0.
// An edge belongs to the phase it starts, so the second of the fight end is already settlement.
TEST_F(SeasonArenaTest, ThePhaseEdgesOfASeason) {
    const std::int64_t close = now() + 10 * kDay;
    pkt::SC_KFArenaGetMain main = season();
    main.closetime = static_cast<std::uint32_t>(close);
    struct Case {
        std::int64_t at;
        Phase phase;
        const char* what;
    };
    // The settlement is the last stretch before closetime, so the fight end is derived backwards
    // from it. At that second close - at equals kSettlementSeconds, which the second case pins at
    // 7200.
    const std::int64_t fightEnd = close - GenericArenaDataPool::kSettlementSeconds;
    for (const Case& c :
         {Case{fightEnd - 1, {true, 1}, "a second before the fight end"},
          Case{fightEnd, {false, 7200}, "at the fight end: settlement"},
          Case{close - 1, {false, 1}, "the last second of the settlement"},
          Case{close, {false, 0}, "at closetime"}, Case{close + 1, {false, 0}, "after closetime: over"}}) {
        EXPECT_EQ(GenericArenaDataPool::phaseAt(main, c.at), c.phase) << c.what;
    }
    // Without main info the answer equals that of a finished season, so a caller cannot tell the
    // two apart by the phase alone.
    EXPECT_EQ(GenericArenaDataPool::phaseAt(std::nullopt, close - 10 * kDay), (Phase{false, 0}))
        << "no main info";
    main.opentime = static_cast<std::uint32_t>(close);  // a start still to come is not consulted
    EXPECT_TRUE(GenericArenaDataPool::phaseAt(main, fightEnd - 100).canFight);
}

// Two reasons light the point: a benefit in state 1, or matches left. Matches stop counting late
// on Sunday, somewhere after 21:00 and by 23:00, while a claimable benefit still counts then. An
// error code or a level of 20 darkens it whatever else is true. The hub's entry has to agree with
// the red point in each case.
TEST_F(SeasonArenaTest, TheRedPointAndTheQuickEntry) {
    struct Case {
        int weekday;
        int hour;
        std::uint8_t matches;
        std::uint8_t rewardstate;
        std::uint8_t errorcode;
        std::int64_t level;
        bool red;
    };
    const auto shown = [] {
        return !FenZhengquickEntry::shownStatuses(FenZhengquickEntry::GENERICARENA).empty();
    };
    for (const Case& c :
         {Case{7, 23, 0, 1, 0, 60, true}, Case{7, 23, 3, 0, 0, 60, false}, Case{6, 23, 3, 0, 0, 60, true},
          Case{7, 21, 3, 0, 0, 60, true}, Case{1, 0, 3, 0, 0, 60, true}, Case{3, 12, 0, 2, 0, 60, false},
          Case{3, 12, 3, 1, 1, 60, false}, Case{3, 12, 3, 1, 0, 20, false}}) {
        // Weekdays count from 1, so weekday 7 at hour 23 becomes kMonday plus six days and 23
        // hours. Clock and level are set before the main info is stored, so anything evaluated on
        // storing sees this case's values.
        setNow(kMonday + (c.weekday - 1) * kDay + c.hour * kHour);
        PlayerData::get().level = c.level;
        pkt::SC_KFArenaGetMain main = season();
        main.matchcount = c.matches;
        main.rewardstate = c.rewardstate;
        main.errorcode = c.errorcode;
        // The info goes straight into the pool with no packet pushed, so both results follow from
        // stored state, clock and level.
        GenericArenaDataPool::get().setMainInfoData(main);
        const std::string what = "weekday " + std::to_string(c.weekday) + " " + std::to_string(c.hour) +
                                 ":00, matches " + std::to_string(c.matches) + ", state " +
                                 std::to_string(c.rewardstate) + ", error " + std::to_string(c.errorcode) +
                                 ", level " + std::to_string(c.level);
        EXPECT_EQ(GenericArenaDataPool::get().checkRedpoint(), c.red) << what;
        EXPECT_EQ(shown(), c.red) << what;
    }
}

// Grades run from 0 to 6, and the image files are numbered one higher, so grade 6 uses 7.png. The
// top grade has no upper bound in its text.
TEST_F(SeasonArenaTest, GradeLookUps) {
    const GenericArenaDataPool& pool = GenericArenaDataPool::get();
    EXPECT_EQ(pool.getDuanWeiPointStr(0), "0-200");
    EXPECT_EQ(pool.getDuanWeiPointStr(5), "2301-3800");
    EXPECT_EQ(pool.getDuanWeiPointStr(6), "3800以上");
    EXPECT_EQ(pool.getDuanWeiPointStr(), "0-200") << "an absent grade is grade 0";
    EXPECT_EQ(pool.getDuanWeiImgPath(6), "genericarena/7.png");
    // 7 is the first value past the table and -1 the first before it. A miss gives an empty result
    // or a null pointer instead of falling back to grade 0, as the call without an argument does.
    for (const std::int64_t missing : {7, 200, -1}) {
        EXPECT_FALSE(pool.getDuanWeiPointStr(missing)) << missing;
        EXPECT_FALSE(pool.getDuanWeiImgPath(missing)) << missing;
        EXPECT_EQ(pool.getDuanWeiData(missing), nullptr) << missing;
    }
}

// Complete tags go and their inner text stays. A lone bracket is kept, and so is "< 2 >", which is
// not a tag. Stripping is a single pass: "<<b>>" loses the inner "<b>", and the "<>" left over is
// not examined again.
TEST_F(SeasonArenaTest, NamesShowWithoutTheirMarkup) {
    const std::pair<std::string, std::string> cases[] = {
        {"<font color='ff0000'>紫霞仙子</font>", "紫霞仙子"},
        {"<img src='x.png'/>剑圣", "剑圣"},
        {"a<b", "a<b"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<b>>", "<>"},
        {"", ""},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(genericArena::shownName(name), shown) << name;
    }
}

// The open-window flag belongs to the latest request, not to the reply. The new day's request
// carries no flag and so overwrites the player's, and the reply then fills the pool without
// opening the window.
TEST_F(SeasonArenaTest, AFlaglessRequestBeforeTheReplyCancelsTheOpening) {
    Send_CS_KFArenaGetMain(true);
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_KFArenaGetMain)) << "the tapped request waits";
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    EXPECT_EQ(sent(PktType::CS_KFArenaGetMain), 2u) << "the new day asks again";
    pushMain(season());
    EXPECT_FALSE(client_->isOpen(eUI::UI_GenericArenaUI));
    ASSERT_TRUE(GenericArenaDataPool::get().getMainInfoData());

    Send_CS_KFArenaGetMain(true);
    pushMain(season());
    EXPECT_TRUE(client_->isOpen(eUI::UI_GenericArenaUI));
    EXPECT_FALSE(GenericArenaMsg::openWindowFlag()) << "one opening per request";
    // The flag was used up by the reply before, so this one merely refreshes the data. It must not
    // close a window that is already open.
    pushMain(season());
    EXPECT_TRUE(client_->isOpen(eUI::UI_GenericArenaUI));
}

// A main info with an error code closes the arena's windows and clears the hub entry whether or
// not anybody asked. The tip depends on the open-window flag, so the same reply is pushed twice:
// first with the flag used up, then after a flagged request.
TEST_F(SeasonArenaTest, AClosedSeasonClosesTheSixWindowsAndTellsOnlyTheOneWhoAsked) {
    Send_CS_KFArenaGetMain(true);
    pushMain(season());
    for (const WindowId id : {eUI::UI_GenericArenaSeasonRankUI, eUI::UI_GenericArenaDailyBenefitsUI}) {
        client_->open(id);
    }
    probeWindow(eUI::UI_GenericArena_Win);
    client_->open(eUI::UI_GenericArena_Win);
    client_->step();
    ASSERT_TRUE(client_->isOpen(eUI::UI_GenericArenaUI));
    // The entry is lit by hand, so the empty status list further down proves that the closing
    // cleared it.
    FenZhengquickEntry::showQuickEntry(FenZhengquickEntry::GENERICARENA, 1);

    pkt::SC_KFArenaGetMain closed = season();
    closed.errorcode = 1;
    pushMain(closed);
    client_->step();
    for (const WindowId id : {eUI::UI_GenericArenaUI, eUI::UI_GenericArenaSeasonRankUI,
                              eUI::UI_GenericArenaDailyBenefitsUI, eUI::UI_GenericArena_Win}) {
        EXPECT_FALSE(client_->isOpen(id)) << eUIToString(id);
    }
    EXPECT_FALSE(tipShown(GenericArenaMsg::kNotOpen)) << "nobody asked for the window";
    EXPECT_TRUE(FenZhengquickEntry::shownStatuses(FenZhengquickEntry::GENERICARENA).empty());
    EXPECT_EQ(GenericArenaDataPool::get().getMainInfoData()->errorcode, 1) << "kept as the arena's state";

    // Now the flag is set when the closed season arrives. The reply turns it into a tip instead of
    // an opening and still uses it up, otherwise a later reply could open the window unasked.
    Send_CS_KFArenaGetMain(true);
    pushMain(closed);
    EXPECT_TRUE(tipShown(GenericArenaMsg::kNotOpen));
    EXPECT_FALSE(client_->isOpen(eUI::UI_GenericArenaUI));
    EXPECT_FALSE(GenericArenaMsg::openWindowFlag());
}

// The season starts with 0 matches, so any count copied from a refused reply would show. Codes 1
// to 4 have texts of their own, and a code outside them, here 9, gets the general failure text.
TEST_F(SeasonArenaTest, PurchaseRepliesCopyTheCountsOrTellWhy) {
    pushMain(season(3 * kDay, 0));
    struct Case {
        std::uint8_t errorcode;
        const char* tip;
    };
    for (const Case& c : {Case{1, "Vashtor，可购买匹配次数不足"}, Case{2, "Vashtor，参数错误，不能购买"},
                          Case{3, "Vashtor，礼券不足，不能购买匹配次数"}, Case{4, "Vashtor，活动已结束"},
                          Case{9, "购买匹配次数失败"}}) {
        push(PktType::SC_BuyMatchCount, pkt::SC_BuyMatchCount{c.errorcode, 5, 2});
        EXPECT_TRUE(tipShown(c.tip)) << int{c.errorcode};
        EXPECT_EQ(GenericArenaDataPool::get().getMainInfoData()->matchcount, 0) << "counts unchanged";
    }
    push(PktType::SC_BuyMatchCount, pkt::SC_BuyMatchCount{0, 2, 2});
    EXPECT_TRUE(tipShown(GenericArenaMsg::kBought));
    EXPECT_EQ(GenericArenaDataPool::get().getMainInfoData()->matchcount, 2);
    EXPECT_EQ(GenericArenaDataPool::get().getMainInfoData()->buycount, 2);
    EXPECT_EQ(FenZhengquickEntry::shownStatuses(FenZhengquickEntry::GENERICARENA).size(), 1u)
        << "matches left light the entry";
}

TEST_F(SeasonArenaTest, ADailyBenefitClaim) {
    pkt::SC_KFArenaGetMain main = season();
    main.rewardstate = 1;
    main.rewardgradid = 4;
    pushMain(main);
    push(PktType::SC_GetArenaEverReward, pkt::SC_GetArenaEverReward{0, 4});
    auto popup = client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
    ASSERT_TRUE(popup);
    // The popup's first open argument holds the rewards. The empty default turns an absent
    // argument into a failed size check instead of a bad access.
    const auto rewards = popup->opened.getOr<CommonAwardTips::Args>(0, {}).rewards;
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].count, 200) << "grade 4's benefit";
    EXPECT_EQ(rewards[0].type, RewardType::jingji);
    EXPECT_EQ(GenericArenaDataPool::get().getMainInfoData()->rewardstate, 2);

    // The popup is closed first, so finding it closed after the failed claim shows that the
    // failure opened nothing.
    client_->close(eUI::UI_CommonAwardTips);
    main.rewardstate = 1;
    // The successful claim left the pool at state 2. This push returns it to 1, so the 0 at the
    // end can come from nothing but the failed claim.
    pushMain(main);
    push(PktType::SC_GetArenaEverReward, pkt::SC_GetArenaEverReward{1, 4});
    EXPECT_TRUE(tipShown(GenericArenaMsg::kClaimFailed));
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(GenericArenaDataPool::get().getMainInfoData()->rewardstate, 0);
}

// A refusal stores its error and drops the rest of the reply, and a match sets the error back to
// 0. The opponent's name is also copied into the battle data, which therefore survives when the
// match itself is cleared.
TEST_F(SeasonArenaTest, MatchRepliesAndTheBattleMarkTheMatch) {
    pkt::SC_KFArenaMatch refused;
    refused.errorcode = 3;
    refused.playername = "不该留下";
    push(PktType::SC_KFArenaMatch, refused);
    EXPECT_FALSE(GenericArenaDataPool::get().getArenaMatchData()) << "only a match is stored";
    EXPECT_EQ(GenericArenaDataPool::get().getarenaMatchError(), 3);

    pkt::SC_KFArenaMatch matched;
    matched.playername = "对手";
    push(PktType::SC_KFArenaMatch, matched);
    EXPECT_EQ(GenericArenaDataPool::get().getarenaMatchError(), 0);
    GenericArenaDataPool::get().setArenaMatchData(std::nullopt);
    EXPECT_EQ(GenericArenaDataPool::get().getBattleData().enemyname, "对手") << "the name outlives the match";

    // The battle reply pushed next is empty and says nothing of the arena. The battle type must be
    // set before it, as that ties the reply to a season arena fight.
    BattleDataPool::get().setBattleType(eFightType::FT_GENERICARENA_BATTLE);
    push(PktType::S2C_BattleQueue, pkt::SC_BattleReply{});
    EXPECT_TRUE(GenericArenaDataPool::get().getRecvFightData());
    EXPECT_FALSE(client_->isOpen(eUI::UI_BATTLE_BEFORE_ANIM)) << "the window opens the curtain itself";
}

// Leaving for the login scene and coming back keeps the pool. An account change empties it, so one
// player's season is not shown to the next.
TEST_F(SeasonArenaTest, ThePoolOutlivesTheMainSceneButNotTheAccount) {
    pushMain(season());
    client_->enterLoginScene();
    client_->enterMainScene();
    EXPECT_TRUE(GenericArenaDataPool::get().getMainInfoData()) << "kept for the run";
    MainSceneExit::accountChanged();
    EXPECT_FALSE(GenericArenaDataPool::get().getMainInfoData()) << "another account starts empty";
}

}  // namespace
}  // namespace seasonarenatest
