// The result windows of the arenas, the cross-server contests, the peak road and the treasure snatch: what
// each shows from its feature's record, its grade, and where its closing tap hands over; and the dispatch
// guards that keep a window from opening without its record.

#include "ModeResultFixture.h"
#include "support/ShownNodes.h"

#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/BountyArenaPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/fightend/FightEndPickCardUi.h"
#include "app/ui/fightend/FightEndPvpUI.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"
#include "app/ui/peakroad/PeakroadWindowIds.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/ui/treasure/FaBaoData.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>

namespace fightendtest {
namespace {

// Only kind and amount matter to the result lines, so the field between them stays 0.
pkt::ArenaRewardItem reward(std::int64_t type, std::uint32_t count) {
    return pkt::ArenaRewardItem{static_cast<std::uint32_t>(type), 0, count};
}

// Stores what an arena result needs: the opponent, whose name is shown, and the battle reply. The
// default ranks go from 40 to 25, an improvement; a test that wants no improvement passes two
// equal ranks.
void storeArena(std::uint32_t winFlag, std::vector<pkt::ArenaRewardItem> rewards, std::uint32_t preRank = 40,
                std::uint32_t postRank = 25) {
    ArenaObject target;
    target.name = "对手甲";
    ArenaDataPool::get().saveTarObject(target);
    pkt::S2C_ArenaEnterBattle result;
    result.WinFlag = winFlag;
    result.PreRank = preRank;
    result.PostRank = postRank;
    result.Reward = std::move(rewards);
    ArenaDataPool::get().saveBattleResult(result);
}

// Builds the peak road's attack reply. The amounts all differ (300, 120, 15, 4), so a value on the
// wrong line is noticed. The extra bounty and the record id are the parts the tests vary.
pkt::S2C_SubmitArenaChallenge peakReply(bool success, std::uint32_t extra = 0, std::string record = "") {
    pkt::S2C_SubmitArenaChallenge reply;
    reply.Sucess = success;
    reply.ExtraFixBounty = extra;
    reply.RecordUUID = std::move(record);
    reply.FixBounty = 300;
    reply.MobileBounty = 120;
    reply.JJCScore = 15;
    reply.PeiYangDan = 4;
    return reply;
}

using ArenaTest = ModeResultTest;

TEST_F(ArenaTest, WinGradeFollowsTheWinFlag) {
    struct Case {
        std::uint32_t flag;
        int grade;
    };
    // Only 2 and 1 have a grade of their own. Both 0 and 3 end up at FR_WanSheng, so any value
    // outside those two is expected to fall through to the top grade.
    for (const Case& c : std::vector<Case>{{2, eFightResult::FR_ShengLi},
                                           {1, eFightResult::FR_XianSheng},
                                           {0, eFightResult::FR_WanSheng},
                                           {3, eFightResult::FR_WanSheng}}) {
        storeArena(c.flag, {});
        // The end results would say otherwise: the arena's flag decides.
        Battle battle = losses(3, 6);
        battle.fightType = eFightType::FT_Arena;
        auto window = finishBattle(battle, eUI::UI_Arena_Win);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getFightResult(), c.grade) << "flag " << c.flag;
        // Clears the finished case away, so that the next result opens its own window and is not
        // mistaken for this one.
        nextCase(eUI::UI_Arena_Win);
    }
}

TEST_F(ArenaTest, TheResultDimsTheFieldBehindIt) {
    for (const bool win : {true, false}) {
        storeArena(win ? 2 : 0, {});
        const WindowId id = win ? eUI::UI_Arena_Win : eUI::UI_Arena_Lose;
        auto window = finishBattle(of(eFightType::FT_Arena, win), id);
        ASSERT_TRUE(window);
        EXPECT_TRUE(client().isOpen(eUI::UI_BATTLE)) << "the field stays beneath the result";
        // The shade must be a solid colour at least half opaque, 128 of 255, and at least 960
        // high. Finding the node alone would not prove that it darkens anything.
        const auto* backdrop = dynamic_cast<const engine::ui::Layout*>(client().find("//Panel_bg"));
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->getBackGroundColorType(), engine::ui::BackGroundColorType::Solid) << win;
        EXPECT_GE(backdrop->getBackGroundColorOpacity(), 128) << "the texts stand out from the fighters";
        EXPECT_GE(backdrop->getContentSize().height, 960) << "over the whole field";
        nextCase(id);
    }
}

// The dim shade alone lets the fighters show through under the lines: every text the result shows stands on
// a panel of its own, near opaque, drawn before it.
TEST_F(ArenaTest, TheResultShowsItsTextsOnAPanelOverTheFighters) {
    for (const bool win : {true, false}) {
        storeArena(win ? 2 : 0, {reward(RewardType::bind, 3000), reward(RewardType::sw, 20)});
        const WindowId id = win ? eUI::UI_Arena_Win : eUI::UI_Arena_Lose;
        auto window = finishBattle(of(eFightType::FT_Arena, win), id);
        ASSERT_TRUE(window);
        // Texts that come in late have to be on screen before the walk, since it visits shown
        // nodes only.
        client().runFor(3);
        // Filled during the walk itself, so a text is compared only with panels visited before it.
        // The check therefore depends on the walk going in drawing order: a panel drawn after the
        // text would cover it and must not count.
        std::vector<engine::Rect> panels;
        std::size_t texts = 0;
        forEachShownNode(*window->frameNode, [&](const engine::Node& node) {
            const engine::Rect box = node.getWorldBoundingBox();
            // Counts as a panel only if it has a background colour with an opacity of 200 or more,
            // which leaves out plain containers and light shades.
            if (const auto* panel = dynamic_cast<const engine::ui::Layout*>(&node);
                panel != nullptr &&
                panel->getBackGroundColorType() != engine::ui::BackGroundColorType::None &&
                panel->getBackGroundColorOpacity() >= 200) {
                panels.push_back(box);
            }
            const auto* text = dynamic_cast<const engine::ui::Text*>(&node);
            if (text == nullptr || text->getString().empty()) {
                return;
            }
            ++texts;
            // The middle of the text is tested, not its whole box, so a long line may reach past
            // the edge of its panel.
            const engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
            EXPECT_TRUE(std::any_of(panels.begin(), panels.end(),
                                    [&](const engine::Rect& under) { return under.containsPoint(centre); }))
                << (win ? "win: " : "defeat: ") << "\"" << text->getString() << "\" lies on the bare shade";
        });
        // Without this the test would also pass if the walk had met no text at all.
        EXPECT_GT(texts, 3u) << win;
        nextCase(id);
    }
}

TEST_F(ArenaTest, AmountsComeFromTheRewardListAndAMissingKindIsZero) {
    // A level well below the cap, so the experience line has to show a number and not the text for
    // the cap.
    PlayerData::get().level = 5;
    // The item entry belongs to none of the three lines and must not leak into them. The equal
    // ranks, 25 and 25, keep the mark for a new rank hidden.
    storeArena(2, {reward(RewardType::bind, 3000), reward(RewardType::commodity, 7)}, 25, 25);
    finishBattle(of(eFightType::FT_Arena), eUI::UI_Arena_Win);
    EXPECT_EQ(text("//ProjectNode_money//Label_value"), "3000");
    EXPECT_EQ(text("//ProjectNode_money//Label_title"), "银币");
    EXPECT_EQ(text("//ProjectNode_prestige//Label_value"), "0") << "no prestige entry";
    EXPECT_EQ(text("//ProjectNode_prestige//Label_title"), "声望");
    EXPECT_EQ(text("//ProjectNode_exp//Label_value"), "0") << "no experience entry, below the cap";
    EXPECT_EQ(text("//ProjectNode_arena//Text_name"), "对手甲");
    EXPECT_FALSE(visible("//ProjectNode_arena//Text_new")) << "the rank did not improve";
}

TEST_F(ArenaTest, AtTheLevelCapTheWinSaysSoAndTheDefeatShowsTheNumber) {
    // Both outcomes get the same 80 experience at a level past the cap. Only the win replaces the
    // number with the text.
    PlayerData::get().level = 100000;
    for (bool win : {true, false}) {
        storeArena(0, {reward(RewardType::exp, 80)});
        const WindowId id = win ? eUI::UI_Arena_Win : eUI::UI_Arena_Lose;
        finishBattle(of(eFightType::FT_Arena, win), id);
        EXPECT_EQ(text("//ProjectNode_exp//Label_value"), win ? "已满级" : "80");
        nextCase(id);
    }
}

TEST_F(ArenaTest, BothWindowsNoteTheDoublePrestigeActivityAndKeepTheLabelWhenItIsOff) {
    for (bool doubled : {true, false}) {
        pkt::SC_ActivityDataList held;
        if (doubled) {
            pkt::ActivityOneItem activity;
            activity.id = 7;
            activity.avttype = static_cast<std::uint32_t>(toInt(ActivityType::ArenaFanBei));
            held.activitylist.push_back(activity);
        }
        // The held list is replaced in both rounds. In the second it is empty, which switches the
        // activity off again.
        ActivityDataPool::get().updateCommonActList(held);
        for (bool win : {true, false}) {
            storeArena(0, {reward(RewardType::sw, 20)});
            const WindowId id = win ? eUI::UI_Arena_Win : eUI::UI_Arena_Lose;
            finishBattle(of(eFightType::FT_Arena, win), id);
            playCells();
            EXPECT_EQ(text("//ProjectNode_prestige//Label_active"), doubled ? "（活动翻倍中！）" : "");
            EXPECT_TRUE(visible("//ProjectNode_prestige//Label_active")) << "visible, empty or not";
            // The reward is shown as it came, 20 in both rounds: the activity adds a note and the
            // window does not multiply the amount itself.
            EXPECT_EQ(text("//ProjectNode_prestige//Label_value"), "20");
            nextCase(id);
        }
    }
}

TEST_F(ArenaTest, ACardRewardGoesOnToThePickCardWhichStopsTheBattle) {
    struct Case {
        std::int64_t fightType;
        WindowId window;
        const char* panel;
        bool withCards;
    };
    // Each mode runs with and without cards. The last column picks the record, and the name of the
    // tapped panel differs in case between the two layouts.
    const std::vector<Case> cases{
        {eFightType::FT_Arena, eUI::UI_Arena_Win, "Panel_bg", true},
        {eFightType::FT_Arena, eUI::UI_Arena_Win, "Panel_bg", false},
        {eFightType::FT_FaBao, eUI::UI_FaBao_WIN, "Panel_Bg", true},
        {eFightType::FT_FaBao, eUI::UI_FaBao_WIN, "Panel_Bg", false},
    };
    for (const Case& c : cases) {
        // Both records are first stored without cards. The case without cards then still has a
        // record, so its window opens and is not held back by the dispatch guard.
        storeArena(0, {});
        FaBaoData::get().data = pkt::S2C_FabaoMulctPkResult{};
        if (c.withCards) {
            // Two cards with different ids and counts: 3 of 40100 and 9 of 40101. The pick card
            // must receive the first, and the second would be recognised by its numbers.
            ArenaDataPool::get().saveBattleResult(pkt::S2C_ArenaEnterBattle{
                0, 0, 0, 0, {}, {{1, "", 4, 40100, 3}, {2, "", 4, 40101, 9}}, false});
            FaBaoData::get().data->cardreward = {{1, "", 4, 40100, 3}, {2, "", 4, 40101, 9}};
        }
        finishBattle(of(c.fightType), c.window);
        tapThrough(c.panel);
        client().runFor(0.5);
        EXPECT_FALSE(client().isOpen(c.window));
        const std::string which = std::string(eUIToString(c.window)) + (c.withCards ? " with cards" : "");
        if (c.withCards) {
            const auto card = probe(eUI::UI_PickCard).get<FightEndPickCardUi::Args>(0);
            EXPECT_EQ(card.defineid, 40100) << which << ": the first card";
            EXPECT_EQ(card.count, 3) << which;
            EXPECT_EQ(battleOvers, 0) << which << ": the pick card stops the battle";
            client().close(eUI::UI_PickCard);
        } else {
            EXPECT_FALSE(client().isOpen(eUI::UI_PickCard)) << which;
            EXPECT_EQ(battleOvers, 1) << which;
        }
        // The battle counter has to start at zero again as well: the second case ends with 1 and
        // the third expects 0.
        nextCase(c.window);
    }
}

TEST_F(ArenaTest, SeasonArenaLineNamesTheBeatenOpponentOnlyAfterAWin) {
    pkt::SC_KFArenaMatch match;
    // A name from another server may carry markup: the line shows the name, not the tags.
    match.playername = "<font color='ff0000'>玩家乙</font>";
    GenericArenaDataPool::get().setArenaMatchData(match);
    // Grade 1 with 300 points has to read as 300/400, so the second number is the limit that
    // belongs to the grade.
    pkt::SC_KFArenaGetMain main;
    main.gradid = 1;
    main.arenapoint = 300;
    GenericArenaDataPool::get().setMainInfoData(main);
    for (bool win : {true, false}) {
        const WindowId id = win ? eUI::UI_GenericArena_Win : eUI::UI_GenericArena_Lose;
        auto window = finishBattle(of(eFightType::FT_GENERICARENA_BATTLE, win), id);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getFightResult(), win ? eFightResult::FR_ShengLi : eFightResult::FR_Shibai);
        EXPECT_EQ(text("//ProjectNode_arena//Text_bg"), win ? "恭喜Vashtor战胜玩家" : "Vashtor挑战失败");
        EXPECT_EQ(visible("//ProjectNode_arena//Text_name"), win);
        // The line has two positions: at 161 it leaves room for the opponent's name after it, and
        // at 232, where the name is hidden, it stands alone.
        EXPECT_EQ(client().find("//ProjectNode_arena//Text_bg")->getPosition().x, win ? 161 : 232);
        EXPECT_EQ(text("//ProjectNode_arena//Label_progrem"), "300/400");
        EXPECT_EQ(text("//ProjectNode_arena//Label_curduanwei"), "白银");
        // Grades count from 0 and quality colours from 1, so grade 1 takes quality 2, which is
        // index 1 of the array.
        const Color3B green = GlobaVar::COLOR_ARRAY[1];
        EXPECT_EQ(colourOf("//ProjectNode_arena//Label_curduanwei"),
                  (engine::Color4B{green.r, green.g, green.b, 255}))
            << "grade 1 in quality colour 2";
        if (win) {
            EXPECT_EQ(text("//ProjectNode_arena//Text_name"), "玩家乙");
        }
        nextCase(id);
    }
}

TEST_F(ArenaTest, SeasonArenaTopGradeHasNoCeilingAndNoDataReadsAsTheFirstGrade) {
    pkt::SC_KFArenaGetMain main;
    // Grade 6 has no next step, so the sign for infinity stands where the limit would be, whatever
    // the points are.
    main.gradid = 6;
    main.arenapoint = 5000;
    GenericArenaDataPool::get().setMainInfoData(main);
    finishBattle(of(eFightType::FT_GENERICARENA_BATTLE), eUI::UI_GenericArena_Win);
    EXPECT_EQ(text("//ProjectNode_arena//Label_progrem"), "5000/∞");
    EXPECT_EQ(text("//ProjectNode_arena//Text_name"), "") << "no match before";
    nextCase(eUI::UI_GenericArena_Win);

    // After the reset the pool holds neither grade nor points. The window has to show the first
    // grade and 0/200, and must still open.
    GenericArenaDataPool::get().reset();
    finishBattle(of(eFightType::FT_GENERICARENA_BATTLE), eUI::UI_GenericArena_Win);
    EXPECT_EQ(text("//ProjectNode_arena//Label_progrem"), "0/200");
    EXPECT_EQ(text("//ProjectNode_arena//Label_curduanwei"), "青铜");
}

TEST_F(ArenaTest, ChampionshipAndPointsMatchGradeByTheEndResults) {
    struct Case {
        std::int64_t fightType;
        bool win;
        int ownDead, enemyDead;
        WindowId window;
        int grade;
    };
    pkt::SC_KFBattle points;
    points.jifen = 12;
    // These modes grade by the dead on both sides. In the first row five enemy dead leave one,
    // which comes before the rule for one own dead; in the last row three enemies are left, so the
    // same own loss gives FR_Shibai.
    const std::vector<Case> cases{
        {eFightType::FT_CROSSSERVER_ARENA, false, 1, 5, eUI::UI_CS_ARENA_FIGHTEND_FAILED,
         eFightResult::FR_XiBai},
        {eFightType::FT_CROSSSERVER_ARENA, false, 6, 2, eUI::UI_CS_ARENA_FIGHTEND_FAILED,
         eFightResult::FR_CanBai},
        {eFightType::FT_CROSSSERVER_ARENA, true, 2, 6, eUI::UI_CS_ARENA_FIGHTEND_WIN,
         eFightResult::FR_XianSheng},
        {eFightType::FT_JIFENSAI, true, 0, 6, eUI::UI_JIFEN_FIGHTEND_WIN, eFightResult::FR_WanSheng},
        {eFightType::FT_JIFENSAI, false, 1, 3, eUI::UI_JIFEN_FIGHTEND_FAILED, eFightResult::FR_Shibai},
    };
    for (const Case& c : cases) {
        // The points record is stored in every round because the points match needs it to open;
        // the arena rows do not depend on it.
        CrossServerDataPoll::get().saveBttleResult(points);
        Battle battle = losses(c.ownDead, c.enemyDead);
        battle.fightType = c.fightType;
        battle.win = c.win;
        auto window = finishBattle(battle, c.window);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getFightResult(), c.grade)
            << eUIToString(c.window) << " " << c.ownDead << "/" << c.enemyDead;
        nextCase(c.window);
    }
}

TEST_F(ArenaTest, PointsMatchShowsItsPointsTwice) {
    pkt::SC_KFBattle points;
    points.jifen = 12;
    for (bool win : {true, false}) {
        CrossServerDataPoll::get().saveBttleResult(points);
        const WindowId id = win ? eUI::UI_JIFEN_FIGHTEND_WIN : eUI::UI_JIFEN_FIGHTEND_FAILED;
        finishBattle(of(eFightType::FT_JIFENSAI, win), id);
        playCells();
        // One value, 12, feeds two cells. They differ in title and in whether an icon is shown, so
        // both are checked in full.
        EXPECT_EQ(text("//ProjectNode_Jifen//Label_value"), "12");
        EXPECT_EQ(text("//ProjectNode_Jifen//Label_title"), "获得积分");
        EXPECT_FALSE(visible("//ProjectNode_Jifen//ImageView_icon")) << "points have no icon";
        EXPECT_EQ(text("//ProjectNode_Jingjidian//Label_value"), "12");
        EXPECT_EQ(text("//ProjectNode_Jingjidian//Label_title"), "争霸点");
        EXPECT_TRUE(visible("//ProjectNode_Jingjidian//ImageView_icon"));
        nextCase(id);
    }
}

TEST_F(ArenaTest, PeakRoadGradesAreFixedWhateverTheEndResults) {
    for (bool win : {true, false}) {
        PeakRoadDataPool::get().receiveAtkEvent(peakReply(win));
        PeakRoadDataPool::get().saveAtkName("赏金猎人");
        // Numbers that the general rules would grade differently: five own dead on a win would not
        // be the top grade, and five enemy dead on a defeat would give FR_XiBai. The fixed grades
        // have to win over both.
        Battle battle = losses(win ? 5 : 0, win ? 6 : 5);
        battle.fightType = eFightType::FT_PEAKROAD;
        battle.win = win;
        const WindowId id = win ? eUI::UI_PeakRoad_Win : eUI::UI_PeakRoad_Lose;
        auto window = finishBattle(battle, id);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getFightResult(), win ? eFightResult::FR_WanSheng : eFightResult::FR_Shibai);
        EXPECT_EQ(text("//ProjectNode_prestige//Label_value"), "15");
        // The bounty lines are checked on the win window only; the prestige line above is checked
        // for both outcomes.
        if (win) {
            EXPECT_EQ(text("//ProjectNode_info//Text_name"), "赏金猎人");
            EXPECT_EQ(text("//ProjectNode_info//Text_new"), "120");
            EXPECT_EQ(text("//ProjectNode_item//Label_title"), "培养剂");
            EXPECT_EQ(text("//ProjectNode_item//Label_value"), "4");
            EXPECT_EQ(text("//ProjectNode_score//Label_title"), "固定赏金");
            EXPECT_EQ(text("//ProjectNode_score//Label_value"), "300");
        }
        nextCase(id);
    }
}

TEST_F(ArenaTest, PeakRoadWinHandsTheEndToThePeakRoadAndTheDefeatDoesNot) {
    // The hand-over sends requests for the lists, and the test counts them, so the client needs a
    // game connection first.
    client().connectGameServer();
    struct Case {
        const char* why;
        bool win;
        pkt::S2C_SubmitArenaChallenge reply;
        bool box;
        bool scoreReopened;
        std::size_t listRequests;
    };
    // The flags say what must follow the tap: the message box, the score window and the number of
    // list requests. The record id marks a revenge fight, which reopens the score window and asks
    // for no list. The defeat has an extra bounty of 50 that must not be told.
    const std::vector<Case> cases{
        {"an attack won without an extra bounty", true, peakReply(true, 0), false, false, 1},
        {"an extra bounty is told", true, peakReply(true, 50), true, false, 1},
        {"a revenge fight reopens the score window", true, peakReply(true, 0, "rec-1"), false, true, 0},
        {"a defeat hands nothing over", false, peakReply(false, 50), false, false, 0},
    };
    for (const Case& c : cases) {
        // The count of sent packets runs on through the cases, so each case compares with its own
        // starting value.
        const std::size_t before = client().sentCount(PktType::C2S_GetSubmitArenaPlayer);
        PeakRoadDataPool::get().receiveAtkEvent(c.reply);
        const WindowId id = c.win ? eUI::UI_PeakRoad_Win : eUI::UI_PeakRoad_Lose;
        finishBattle(of(eFightType::FT_PEAKROAD, c.win), id);
        // The lists the window asks for come back before the player can tap on: the waiting layer stands
        // till then.
        if (client().isShown(eUI::UI_WAITINGLAYER)) {
            client().push(PktType::S2C_GetSubmitArenaPlayer, pkt::S2C_GetSubmitArenaPlayer{});
            client().push(PktType::SC_GetSortData, pkt::SC_GetSortData{});
        }
        tapThrough("Panel_bg");
        client().runFor(0.5);
        EXPECT_FALSE(client().isOpen(id)) << c.why;
        EXPECT_EQ(battleOvers, 1) << c.why;
        EXPECT_EQ(client().isOpen(eUI::UI_CommonNewMessage), c.box) << c.why;
        if (c.box) {
            EXPECT_EQ(probe(eUI::UI_CommonNewMessage).get<CommonNewMessageBox::Args>(0).text,
                      "额外获得固定赏金50");
        }
        EXPECT_EQ(client().isOpen(eUI::UI_PeakRoadMyScore), c.scoreReopened) << c.why;
        EXPECT_EQ(client().sentCount(PktType::C2S_GetSubmitArenaPlayer) - before, c.listRequests) << c.why;
        // Both follow-up windows are closed here, so that the open checks of the next case see
        // only what that case opened.
        client().close(eUI::UI_CommonNewMessage);
        client().close(eUI::UI_PeakRoadMyScore);
        nextCase(id);
    }
}

TEST_F(ArenaTest, TreasureWinNamesTheFragmentOrSaysNoneWasTaken) {
    // The success field holds the id of the fragment taken, and 0 means none. The amounts for
    // silver and experience are shown in both cases.
    for (std::uint32_t fragment : {0U, 40003U}) {
        pkt::S2C_FabaoMulctPkResult snatch;
        snatch.getbind = 500;
        snatch.getexp = 40;
        snatch.success = fragment;
        FaBaoData::get().data = snatch;
        finishBattle(of(eFightType::FT_FaBao), eUI::UI_FaBao_WIN);
        playCells();
        EXPECT_EQ(text("//ProjectNode_Sp//Label_title"), fragment == 0 ? "未能抢夺到碎片" : "抢夺到碎片：");
        EXPECT_EQ(visible("//ProjectNode_Sp//ImageView_icon"), fragment != 0);
        EXPECT_EQ(text("//ProjectNode_Money//Label_value"), "500");
        EXPECT_EQ(text("//ProjectNode_Exp//Label_value"), "40");
        auto* title = dynamic_cast<engine::ui::ImageView*>(client().find("//ProjectNode_Img//Image_title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getRenderFile(), "text/txt/title_zhandoujiangli.png");
        nextCase(eUI::UI_FaBao_WIN);
    }
}

TEST_F(ArenaTest, TreasureDefeatOnTheDungeonLayoutShowsTheSnatchAmountsAndEndsTheBattle) {
    pkt::S2C_FabaoMulctPkResult snatch;
    snatch.getbind = 60;
    snatch.getexp = 5;
    // The record does hold a card. On a win it would lead to the pick card; the defeat must ignore
    // it and end the battle.
    snatch.cardreward = {{1, "", 4, 40100, 3}};
    FaBaoData::get().data = snatch;
    auto window = finishBattle(of(eFightType::FT_FaBao, false), eUI::UI_FaBao_FAILED);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getFightResult(), eFightResult::FR_Shibai);
    EXPECT_EQ(text("//ProjectNode_Money//Label_value"), "60");
    EXPECT_EQ(text("//ProjectNode_Exp//Label_value"), "5");
    tapThrough("Panel_Bg");
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_PickCard)) << "a defeat picks no card";
    EXPECT_EQ(battleOvers, 1);
}

// --- Dispatch guards of these modes and of the other modes' windows ---

TEST_F(ModeResultTest, AMissingRecordOpensTheReconnectBoxAndAPresentOneTheWindow) {
    struct Case {
        std::int64_t fightType;
        bool win;
        WindowId window;
        std::function<void()> store;
    };
    // Each row pairs a fight type with the window it opens and the call that stores the record
    // this window reads. The rows with a defeat belong to modes whose guard applies whatever the
    // outcome.
    const std::vector<Case> cases{
        {eFightType::FT_Arena, true, eUI::UI_Arena_Win, [] { storeArena(0, {}); }},
        {eFightType::FT_Arena, false, eUI::UI_Arena_Lose, [] { storeArena(0, {}); }},
        {eFightType::FT_JIFENSAI, false, eUI::UI_JIFEN_FIGHTEND_FAILED,
         [] { CrossServerDataPoll::get().saveBttleResult(pkt::SC_KFBattle{}); }},
        {eFightType::FT_PEAKROAD, true, eUI::UI_PeakRoad_Win,
         [] { PeakRoadDataPool::get().receiveAtkEvent(peakReply(true)); }},
        {eFightType::FT_FaBao, false, eUI::UI_FaBao_FAILED,
         [] { FaBaoData::get().data = pkt::S2C_FabaoMulctPkResult{}; }},
        {eFightType::FT_SJZD, true, eUI::UI_SJZD_WIN,
         [] { Shen_JZDProtocol::get().BattleInfo = pkt::SC_Sjzd_BattleEnd{}; }},
        {eFightType::FT_MoShen, false, eUI::UI_MoShen_Win,
         [] { GlMonsterFightData().data = GlMonsterFightResult{}; }},
        {eFightType::FT_WORLDBOSS, true, eUI::UI_FightEndWorldBoss,
         [] { g_getWorldBossActor().setFightEndData(pkt::SC_MBossQuestPkRet{}); }},
        {eFightType::FT_LEGION, true, eUI::UI_LegionFightEnd,
         [] { g_getLegionActor().setCurAtkCompleteData(10, 0, 0); }},
        {eFightType::FT_LEGION_BATTLE, false, eUI::UI_LegionBattleFightEnd,
         [] { g_getLegionActor().battle().lastFight = pkt::SC_FactionPvp_Battle{}; }},
    };
    probeWindow(eUI::UI_FightEndWorldBoss);
    probeWindow(eUI::UI_LegionFightEnd);
    for (const Case& c : cases) {
        for (bool stored : {false, true}) {
            // Each case starts with no record anywhere.
            for (WindowId open : client().order()) {
                // The battle window stays open because dispatch() asserts on it; everything the
                // previous round opened is closed.
                if (open != eUI::UI_BATTLE) {
                    client().close(open);
                }
            }
            client().step();
            // The reset has to come before the record is stored. The other way round it would wipe
            // the record and the second round would look like the first.
            PoolRegistry::resetAll();
            if (stored) {
                c.store();
            }
            setBattle(of(c.fightType, c.win));
            dispatch();
            const std::string what = std::string(eUIToString(c.window)) + (stored ? " with" : " without");
            // The two checks are opposites: with the record only the window opens, without it only
            // the reconnect box.
            EXPECT_EQ(client().isOpen(c.window), stored) << what << " its record";
            EXPECT_EQ(client().isOpen(eUI::UI_CommonReconnectMsgBox), !stored) << what << " its record";
        }
    }
}

// The counterpart to the test above: in these modes a defeat opens its window with no record
// stored, and the closing tap still has to end the battle.
TEST_F(ModeResultTest, GuardsTestedOnAWinOnlyLetALossThrough) {
    struct Case {
        std::int64_t fightType;
        WindowId window;
        // The peak-road defeat still reads the attack reply; the tower defeat reads nothing.
        bool lacksRecord;
    };
    for (const Case& c : std::vector<Case>{{eFightType::FT_SJZD, eUI::UI_SJZD_LOSE, false},
                                           {eFightType::FT_PEAKROAD, eUI::UI_PeakRoad_Lose, true}}) {
        // An error logged by the case before would otherwise be taken for one of this case.
        client().log().clear();
        finishBattle(of(c.fightType, false), c.window);
        EXPECT_FALSE(client().isOpen(eUI::UI_CommonReconnectMsgBox)) << eUIToString(c.window);
        // Compared with the expected value in both directions: the peak-road defeat has to log the
        // missing record, and the tower defeat must not log it.
        EXPECT_EQ(errorLogged("opened without the record"), c.lacksRecord) << eUIToString(c.window);
        tapThrough(c.window == eUI::UI_SJZD_LOSE ? "Panel_Bg" : "Panel_bg");
        client().runFor(0.5);
        EXPECT_EQ(battleOvers, 1) << eUIToString(c.window) << " still ends the battle";
        nextCase(c.window);
    }
}

}  // namespace
}  // namespace fightendtest
