// The season arena's windows on the in-memory transport: the main window's checks before a match or a
// purchase, the match animation's final step with a late match error, redraws held back while matching, the
// points bar, the season time at the fight end, the benefits button; the ranking windows' own line, rows and
// bands; the daily benefits window's own panel and claim.

#include "game/seasonarena/SeasonArenaFixture.h"

#include "app/global/GlobaVar.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/genericArena/GenericArenaDailyBenefits.h"
#include "app/ui/genericArena/GenericArenaEvents.h"
#include "app/ui/genericArena/GenericArenaRankBase.h"
#include "app/ui/genericArena/GenericArenaTables.h"
#include "app/ui/genericArena/GenericArenaUI.h"
#include "app/ui/genericArena/GenericArenaWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace seasonarenatest {
namespace {

// Opens the main window along the road a player's tap takes, a flagged request followed by its
// reply, so each test also passes through the message handling and not just the window.
class SeasonWindowsTest : public SeasonArenaTest {
  protected:
    // The flagged request has to come before the push, because a reply without the flag opens
    // nothing. The short run gives the window its first frames. The result can be null, so callers
    // check it before use.
    std::shared_ptr<GenericArenaUI> openMain(const pkt::SC_KFArenaGetMain& main) {
        Send_CS_KFArenaGetMain(true);
        pushMain(main);
        client_->runFor(0.1);
        return client_->window<GenericArenaUI>(eUI::UI_GenericArenaUI);
    }
    // Replaces the whole VIP record, so fields other than the level return to their defaults.
    void setVip(std::int64_t level) {
        VipRecord vip;
        vip.level = level;
        PlayerData::get().vip = vip;
    }
    engine::Node* node(const std::string& path) { return client_->find(path); }
};

// The checks run in order and the first that fails decides. With 7000 seconds left the season is
// inside its 7200-second settlement, so the three matches do not help. With no matches left, the
// purchases made and the VIP level choose between a hint to buy, a recharge box and a plain
// refusal. In none of these cases may a match request go out or the animation start.
TEST_F(SeasonWindowsTest, TheMatchButtonsChecksBeforeAnythingIsSent) {
    struct Case {
        std::int64_t left;
        std::uint8_t matches;
        std::uint8_t bought;
        std::int64_t vip;
        std::string tip;
        bool box;
    };
    const std::int64_t maxVip = GlobaVar::kGlobalVar_MaxVipLevel();
    // At VIP 0 nothing bought means buying is still possible, and two bought means that level is
    // used up but a higher one would allow more. Eight bought at the highest level leaves no way
    // to get another match today.
    for (const Case& c :
         {Case{7000, 3, 0, 0, GenericArenaUI::kEnded, false},
          Case{3 * kDay, 0, 0, 0, GenericArenaUI::kBuyFirst, false}, Case{3 * kDay, 0, 2, 0, "", true},
          Case{3 * kDay, 0, 8, maxVip, GenericArenaUI::kNoMatchesToday, false}}) {
        setVip(c.vip);
        pkt::SC_KFArenaGetMain main = season(c.left, c.matches);
        main.buycount = c.bought;
        auto window = openMain(main);
        ASSERT_TRUE(window);
        // Opening the window or an earlier case may have left tips behind. They are dropped so
        // that the check below answers for this press alone.
        tips_.clear();
        window->matchOpponent();
        client_->step();
        EXPECT_EQ(sent(PktType::CS_KFArenaMatch), 0u) << c.tip;
        EXPECT_FALSE(window->isMatching()) << c.tip;
        // An empty text marks the case that answers with a message box instead of a tip.
        if (!c.tip.empty()) {
            EXPECT_TRUE(tipShown(c.tip)) << c.tip;
        }
        EXPECT_EQ(client_->isOpen(eUI::UI_CommonUIMsgBox), c.box) << c.tip;
        if (c.box) {
            EXPECT_EQ(client_->text("//Label_content"), GenericArenaUI::kRechargeForMatches);
            client_->close(eUI::UI_CommonUIMsgBox);
        }
        // The window goes before the next case, with a step for the close to take effect, so that
        // each case opens its own.
        client_->close(eUI::UI_GenericArenaUI);
        client_->step();
    }
}

// Buying follows the same order as matching: the end of the fight first, then the day's allowance.
// An exhausted allowance leads to the recharge box as long as a higher VIP level would help, and
// to a tip at the highest level.
TEST_F(SeasonWindowsTest, TheBuyButtonsChecks) {
    setVip(0);
    auto window = openMain(season(7000));
    window->buyMatches();
    EXPECT_TRUE(tipShown(GenericArenaUI::kBuyEnded));
    pkt::SC_KFArenaGetMain main = season();
    main.buycount = 2;  // VIP 0 may buy two a day
    pushMain(main);
    window->buyMatches();
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonUIMsgBox)) << "a higher VIP level buys more";
    client_->close(eUI::UI_CommonUIMsgBox);
    setVip(GlobaVar::kGlobalVar_MaxVipLevel());
    // The count is taken from the table, so the test keeps sitting exactly on the limit if the
    // allowance changes. The cast requires that the allowance fits in one byte.
    main.buycount =
        static_cast<std::uint8_t>(gamedata::seasonMatchPurchases(GlobaVar::kGlobalVar_MaxVipLevel()));
    pushMain(main);
    window->buyMatches();
    EXPECT_TRUE(tipShown(GenericArenaUI::kNoPurchasesToday));
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonBuyTimesUI));
}

// The error arrives in the middle of the animation and does not stop it at once. It makes the next
// step the last one, and the window resets a fixed time later. Main info received meanwhile is
// stored, but drawn only by that reset.
TEST_F(SeasonWindowsTest, ALateMatchErrorEndsTheAnimationAtTheNextStep) {
    auto window = openMain(season());
    window->matchOpponent();
    EXPECT_EQ(sent(PktType::CS_KFArenaMatch), 1u);
    EXPECT_TRUE(client_->isOpen(eUI::UI_FullScreenShadeUI));
    // Ten seconds bring the animation well into its steps while no match reply has come, so the
    // window is still waiting when the refusal arrives.
    client_->runFor(10.0);
    const int before = window->stepCount();
    pkt::SC_KFArenaGetMain changed = season();
    changed.wincount = 99;
    pushMain(changed);
    EXPECT_EQ(client_->text("//Label_SaiJiShengChang"), "7") << "no redraw while matching";
    pkt::SC_KFArenaMatch refused;
    refused.errorcode = 3;
    push(PktType::SC_KFArenaMatch, refused);
    // One second is long enough for the next step to fall due. The count may grow by exactly one,
    // since a final step schedules no other.
    client_->runFor(1.0);
    EXPECT_EQ(window->stepCount(), before + 1) << "the next step is final";
    EXPECT_TRUE(tipShown("匹配次数不足"));
    EXPECT_EQ(client_->text("//Panel_Player_2//Label_name"), "???") << "the placeholder stays";
    // The final step came at some moment in the second just run, and the reset follows 1.5 seconds
    // after it, so at most 2.5 seconds after the refusal. The 2.6 seconds run in total cover the
    // latest case.
    client_->runFor(1.6);
    EXPECT_FALSE(window->isMatching()) << "reset 1.5 s after the final step";
    EXPECT_FALSE(client_->isOpen(eUI::UI_BATTLE_BEFORE_ANIM));
    EXPECT_EQ(client_->text("//Label_SaiJiShengChang"), "99") << "the reset redraws";
    const int steps = window->stepCount();
    client_->runFor(3.0);
    EXPECT_EQ(window->stepCount(), steps) << "the step timer stopped";
}

// A match reply carries nothing that ties it to a request, so one that comes after the time-out
// still lands in the pool. Starting a match therefore has to clear the stored opponent first, or
// the old name would be taken for the new one.
TEST_F(SeasonWindowsTest, ALateReplyAfterTheTimeOutIsNotTheNextOpponentAndAClosingFreesTheScreen) {
    auto window = openMain(season());
    window->matchOpponent();
    client_->runFor(61.1);
    ASSERT_FALSE(window->isMatching()) << "timed out";
    pkt::SC_KFArenaMatch late;
    late.playername = "迟到的对手";
    push(PktType::SC_KFArenaMatch, late);
    window->matchOpponent();
    EXPECT_FALSE(GenericArenaDataPool::get().getArenaMatchData()) << "the new match starts without it";
    // Had the late reply counted for this match, the animation could have ended by now.
    client_->runFor(4.0);
    EXPECT_TRUE(window->isMatching()) << "still waiting for this match's replies";

    // The season closes while a match is running. The full-screen shade is a window of its own and
    // blocks the screen, so it has to go together with the main window.
    pkt::SC_KFArenaGetMain closed = season();
    closed.errorcode = 1;
    pushMain(closed);
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_GenericArenaUI));
    EXPECT_FALSE(client_->isOpen(eUI::UI_FullScreenShadeUI)) << "the shade goes with the window";
}

// With 7201 seconds left, one second of fighting remains before the 7200-second settlement. The
// top grade has no next one to reach, so the bar shows an infinity sign as its limit.
TEST_F(SeasonWindowsTest, TheBarAndTheSeasonTimeAtTheFightEnd) {
    pkt::SC_KFArenaGetMain main = season(7201);
    main.gradid = 6;
    main.arenapoint = 4100;
    auto window = openMain(main);
    EXPECT_EQ(client_->text("//Label_progrem"), "4100/∞");
    EXPECT_EQ(client_->text("//Label_curduanwei"), "王者");
    EXPECT_NE(client_->text("//Label_SaiJiTime").find(" - "), std::string::npos) << "the dates";
    // Opening the window has already sent a request, so the later check compares against this
    // count and not against zero.
    const std::size_t asked = sent(PktType::CS_KFArenaGetMain);
    // Crosses the fight end: the time label changes from dates to the settling text, and the
    // window asks for new main info without the open flag, since it is open already.
    client_->runFor(1.1);
    EXPECT_EQ(client_->text("//Label_SaiJiTime"), GenericArenaUI::kSettling);
    EXPECT_EQ(sent(PktType::CS_KFArenaGetMain), asked + 1) << "a new main info is asked for";
    EXPECT_FALSE(GenericArenaMsg::openWindowFlag());
}

TEST_F(SeasonWindowsTest, TheBenefitsButtonWigglesOnlyWhileClaimable) {
    pkt::SC_KFArenaGetMain main = season();
    main.rewardstate = 1;
    auto window = openMain(main);
    EXPECT_TRUE(window->benefitWiggles());
    // Long enough for the wiggle to have turned the button away from its rest angle.
    client_->runFor(0.15);
    EXPECT_NE(node("//Button_DailyBenefits")->getRotation(), 0.0f);
    main.rewardstate = 2;
    // Stopping has to do two things: end the animation and put the angle back to 0. Without the
    // second the button would stay tilted wherever the wiggle was interrupted.
    pushMain(main);
    EXPECT_FALSE(window->benefitWiggles());
    EXPECT_EQ(node("//Button_DailyBenefits")->getRotation(), 0.0f);
    client_->runFor(1.0);
    EXPECT_EQ(node("//Button_DailyBenefits")->getRotation(), 0.0f) << "stopped at once";
}

// The visible labels of that name at any depth, in tree order.
void visibleTexts(const engine::Node& node, const std::string& name, std::vector<std::string>& found) {
    // A hidden node hides its whole subtree, so a label below it does not count even if its own
    // flag says visible.
    if (!node.isVisible()) {
        return;
    }
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(&node);
        text != nullptr && node.getName() == name) {
        found.push_back(text->getString());
    }
    for (const engine::Node::Ptr& child : node.getChildren()) {
        visibleTexts(*child, name, found);
    }
}

// The points follow the rank, so rank 9 has 1009, and rows of different ranks can be told apart by
// them. The other values are the same for every row.
pkt::KFArenaRankData rankRow(const std::string& id, std::uint32_t rank, std::string name) {
    pkt::KFArenaRankData row;
    row.playerid = id;
    row.rank = rank;
    row.playername = std::move(name);
    row.gsname = "二区";
    row.color = 3;
    row.arenapoint = 1000 + rank;
    row.combatvalue = 2'500'000;
    row.level = 40;
    return row;
}

TEST_F(SeasonWindowsTest, TheRankingsOwnLineRowsAndBands) {
    client_->open(eUI::UI_GenericArenaSeasonRankUI);
    client_->step();
    auto window = client_->window<GenericArenaRankBase>(eUI::UI_GenericArenaSeasonRankUI);
    ASSERT_TRUE(window);
    // Opening the window sends the request by itself. This ranking asks for type 2 and starts on
    // tab 3.
    EXPECT_EQ(client_->lastSent<pkt::CS_GetArenaRankData>(PktType::CS_GetArenaRankData)->ranktype, 2);
    EXPECT_EQ(window->currentTab(), 3);
    EXPECT_EQ(client_->text("//Value_Level"), GenericArenaRankBase::kNotRanked) << "before any reply";

    pkt::SC_GetArenaRankData reply;
    reply.ranktype = 2;
    reply.gradid = 2;
    reply.arenapoint = 123456;
    // The fourth row has rank 9, so a label showing "9" proves that the row's own rank is used and
    // not its position in the list, which would be 4. Its name carries markup that must not reach
    // the screen.
    reply.ranklist = {rankRow("a", 1, "甲"), rankRow("b", 2, "乙"), rankRow("c", 3, "丙"),
                      rankRow("d", 9, "<b>独孤</b>")};
    // The player stands in the last ranking and not in the current one. The own line must
    // therefore say "not ranked" on every tab tried here.
    reply.lastranklist = {rankRow("me", 1, "我")};
    push(PktType::SC_GetArenaRankData, reply);
    client_->step();
    EXPECT_EQ(client_->text("//Value_CurDuanWei"), "黄金");
    // Large values are cut to whole units of ten thousand, not rounded, and followed by a unit
    // text: 123456 / 10000 gives 12.
    EXPECT_EQ(client_->text("//Value_JingJiDian"), "12" + GlobalFun::getConsStr(110021));
    EXPECT_EQ(client_->text("//Value_Level"), GenericArenaRankBase::kNotRanked);
    window->checkBoxEvent(2);
    EXPECT_EQ(client_->text("//Value_Level"), GenericArenaRankBase::kNotRanked)
        << "the place comes from the current ranking, whatever the tab";
    // Back to the current ranking, because the tab chosen above lists other rows. The step lets
    // the list build its visible rows before they are read.
    window->checkBoxEvent(3);
    client_->step();
    const auto texts = [this](const std::string& name) {
        std::vector<std::string> found;
        visibleTexts(*client_->window(eUI::UI_GenericArenaSeasonRankUI)->frameNode, name, found);
        return found;
    };
    const std::vector<std::string> ranks = texts("Label_rank");
    EXPECT_EQ(ranks, std::vector<std::string>{"9"}) << "crowns for places 1 to 3, the row's rank after";
    const std::vector<std::string> names = texts("Label_playerName");
    EXPECT_NE(std::find(names.begin(), names.end(), "独孤"), names.end()) << "the name without its markup";
    EXPECT_EQ(std::find(names.begin(), names.end(), "<b>独孤</b>"), names.end());

    // The bands come sorted by best rank. The first three cover one place each, so the band at
    // index 3 is the fourth and starts at place 4. A one-place band is written with a single
    // number.
    const std::vector<gamedata::RankRewardBand> bands = gamedata::seasonRankBands();
    ASSERT_EQ(bands.size(), 7u);
    EXPECT_EQ(GenericArenaRankBase::bandText(bands[0]), "第1名");
    EXPECT_EQ(GenericArenaRankBase::bandText(bands[3]), "第4-10名") << "best rank first";
    window->checkBoxEvent(1);
    client_->step();
    const std::vector<std::string> shown = texts("Label_band");
    // The list creates rows for its visible height, so the exact number is left open. Four are
    // needed before index 3 may be read.
    ASSERT_GE(shown.size(), 4u) << "the rows the list's height shows";
    EXPECT_EQ(shown[0], "第1名");
    EXPECT_EQ(shown[3], "第4-10名");
}

// Both windows share one class and one reply, and differ in the type they request, the tab they
// start on and the value in the own line. The reply fills points and combat value alike, so a
// wrong choice would show: 900 stays as it is, while 2345678 is cut to 234 units.
TEST_F(SeasonWindowsTest, TheTwinsDifferInRequestFirstTabAndValue) {
    struct Case {
        WindowId id;
        std::uint8_t ranktype;
        int firstTab;
        const char* valueWidget;
        std::string value;
    };
    pkt::SC_GetArenaRankData reply;
    reply.gradid = 3;
    reply.arenapoint = 900;
    reply.combatvalue = 2'345'678;
    reply.ranklist = {rankRow("me", 17, "我")};
    for (const Case& c : {Case{eUI::UI_GenericArenaSeasonRankUI, 2, 3, "//Value_JingJiDian", "900"},
                          Case{eUI::UI_GenericArenaSprintListRankUI, 1, 2, "//Value_ZLTS",
                               "234" + GlobalFun::getConsStr(110021)}}) {
        client_->open(c.id);
        client_->step();
        auto window = client_->window<GenericArenaRankBase>(c.id);
        ASSERT_TRUE(window);
        EXPECT_EQ(client_->lastSent<pkt::CS_GetArenaRankData>(PktType::CS_GetArenaRankData)->ranktype,
                  c.ranktype);
        EXPECT_EQ(window->currentTab(), c.firstTab);
        // The type is swapped on purpose, 2 for the window that asked for 1 and the reverse. The
        // window must not filter replies by type.
        reply.ranktype = c.ranktype == 1 ? 2 : 1;  // either window takes any reply
        push(PktType::SC_GetArenaRankData, reply);
        EXPECT_EQ(client_->text(c.valueWidget), c.value);
        EXPECT_EQ(client_->text("//Value_Level"), "17");
        // Moves away from the first tab before hiding, so finding it selected afterwards shows
        // that the new opening chose it.
        window->checkBoxEvent(1);
        window->checkBoxEvent(c.firstTab == 3 ? 2 : 3);
        client_->hide(c.id, true);
        client_->open(c.id);
        client_->step();
        ASSERT_EQ(client_->window<GenericArenaRankBase>(c.id), window) << "raised, not made again";
        EXPECT_EQ(window->currentTab(), c.firstTab) << "every show selects the first tab again";
        client_->close(c.id);
        client_->step();
    }
}

// The panel follows two grades. While the benefit can be claimed it shows the grade it was earned
// in, here 2 with 50 pieces, and after the claim the current grade 4 with 200. Mixing them up
// would promise the wrong amount.
TEST_F(SeasonWindowsTest, TheDailyBenefitsOwnPanelFollowsTheClaim) {
    pkt::SC_KFArenaGetMain main = season();
    main.gradid = 4;
    main.rewardstate = 1;
    main.rewardgradid = 2;
    pushMain(main);
    client_->open(eUI::UI_GenericArenaDailyBenefitsUI);
    client_->step();
    auto window = client_->window<GenericArenaDailyBenefits>(eUI::UI_GenericArenaDailyBenefitsUI);
    ASSERT_TRUE(window);
    EXPECT_EQ(client_->text("//Value_CurDuanWei"), "黄金") << "the grade the benefit was earned in";
    EXPECT_EQ(client_->text("//Panel_Oweritembg//Label_num"), "X50");
    auto* claim = dynamic_cast<engine::ui::Button*>(node("//Button_lingqu"));
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->isTouchEnabled());
    ASSERT_TRUE(client_->tap("//Button_lingqu"));
    EXPECT_EQ(sent(PktType::CS_GetArenaEverReward), 1u);

    push(PktType::SC_GetArenaEverReward, pkt::SC_GetArenaEverReward{0, 2});
    EXPECT_EQ(client_->text("//Value_CurDuanWei"), "钻石");
    EXPECT_EQ(client_->text("//Panel_Oweritembg//Label_num"), "X200");
    EXPECT_FALSE(claim->isTouchEnabled());
    // The button no longer takes touches, so the method is called directly. It checks the state
    // itself and must refuse without sending, each state with its own tip: 2 for already claimed,
    // 0 for nothing to claim.
    window->claim();
    EXPECT_TRUE(tipShown(GenericArenaDailyBenefits::kClaimedToday));
    EXPECT_EQ(sent(PktType::CS_GetArenaEverReward), 1u) << "nothing more sent";
    main.rewardstate = 0;
    pushMain(main);
    window->claim();
    EXPECT_TRUE(tipShown(GenericArenaDailyBenefits::kNothingToClaim));
    EXPECT_EQ(sent(PktType::CS_GetArenaEverReward), 1u);
}

}  // namespace
}  // namespace seasonarenatest
