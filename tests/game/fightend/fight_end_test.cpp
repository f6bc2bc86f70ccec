// The result windows of the dungeon fights, the result dispatch and the grade rules: what opens for a fight
// type and outcome, what the cells show, and how the closing tap ends the battle or hands over.

#include "FightEndFixture.h"

#include "app/global/EVT.h"
#include "app/public/LegionPacket.h"
#include "app/public/NewFirstChargePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/TrustUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonReconnectMsBox.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/fightend/FightEndDispatch.h"
#include "app/ui/fightend/FightEndDropRewardUI.h"
#include "app/ui/fightend/FightEndDupUI.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/newshouchong/NewShouChongMsg.h"

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/ui/Sprite.h"

using fightendtest::FightEndProbeUI;

namespace fightendtest {

// Runs the result dispatch on the open battle window and steps the client once, so a test can look
// at the outcome right after. The assertion needs UI_BATTLE to be open and leaves only this helper
// when it fails; the calling test goes on.
void FightEndTest::dispatch() {
    auto battle = client_->window(eUI::UI_BATTLE);
    ASSERT_TRUE(battle) << "the battle window probe is open";
    FightEndDispatch::showResult(*battle);
    client_->step();
}

namespace {

// Makes the end result of one side from its number of fighters and its dead. Both are cut to 8
// bits, so they must stay within 0 to 255.
pkt::FightEndRet side(int total, int dead) {
    pkt::FightEndRet ret;
    ret.total = static_cast<std::uint8_t>(total);
    ret.dead = static_cast<std::uint8_t>(dead);
    return ret;
}

// Several loss rules can fit the same fight, so their order decides the grade. These cases pick
// numbers where a different order would give another answer.
TEST(FightEndGradeTest, LossRulesInTheirOrder) {
    struct Case {
        int ownTotal, ownDead, enemyTotal, enemyDead, grade;
        const char* why;
    };
    // In the first case 6 - 5 leaves one enemy, which gives FR_XiBai although the single own dead
    // would give FR_Shibai. With three enemies left, as in the second case, the own losses decide.
    // The third has one own dead as well, but out of one fighter, so it counts as a wipe-out.
    const Case cases[] = {
        {6, 1, 6, 5, eFightResult::FR_XiBai, "one enemy left beats one own dead"},
        {6, 1, 6, 3, eFightResult::FR_Shibai, "one own dead, not wiped out"},
        {1, 1, 6, 3, eFightResult::FR_CanBai, "a single own fighter that died is a wipe-out"},
        {6, 6, 6, 2, eFightResult::FR_CanBai, "every own fighter died"},
        {6, 2, 6, 0, eFightResult::FR_CanBai, "two own dead"},
        {6, 6, 3, 5, eFightResult::FR_CanBai, "more enemy dead than enemies does not wrap to one left"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FightEndGrade::loss(side(c.ownTotal, c.ownDead), side(c.enemyTotal, c.enemyDead)), c.grade)
            << c.why;
    }
}

// A win can be graded from three sources: own dead, stars or a flag. More own dead lower the
// grade, more stars raise it, and the flag has a mapping of its own.
TEST(FightEndGradeTest, WinRules) {
    EXPECT_EQ(FightEndGrade::winByOwnLosses(side(6, 0)), eFightResult::FR_WanSheng);
    EXPECT_EQ(FightEndGrade::winByOwnLosses(side(6, 1)), eFightResult::FR_ShengLi);
    EXPECT_EQ(FightEndGrade::winByOwnLosses(side(6, 4)), eFightResult::FR_XianSheng);
    EXPECT_EQ(FightEndGrade::winByStars(3), eFightResult::FR_WanSheng);
    EXPECT_EQ(FightEndGrade::winByStars(2), eFightResult::FR_ShengLi);
    EXPECT_EQ(FightEndGrade::winByStars(1), eFightResult::FR_XianSheng);
    // The flag is not a scale: 2 gives the middle grade, 1 the lowest and 0 the highest. It cannot
    // be swapped for a star count, where 1, 2 and 3 rise in order.
    EXPECT_EQ(FightEndGrade::winByFlag(2), eFightResult::FR_ShengLi);
    EXPECT_EQ(FightEndGrade::winByFlag(1), eFightResult::FR_XianSheng);
    EXPECT_EQ(FightEndGrade::winByFlag(0), eFightResult::FR_WanSheng);
}

// --- Dispatch ---

TEST_F(FightEndTest, DungeonOutcomeComesFromTheDungeonResult) {
    // The battle claims a win while the stored dungeon result says lost. Only the defeat window
    // may open, which shows that the stored result is the one that counts.
    setBattle(of(eFightType::FT_Dup_Normal, true));
    storeResult(dupResult(false));
    // Both switches are turned on first, so finding them off afterwards proves that the lost
    // dungeon cleared them.
    ChapterDataPool::get().setOpenTrust(true);
    ChapterDataPool::get().setAutoUseStrength(true);
    dispatch();
    EXPECT_TRUE(client().isOpen(eUI::UI_DUP_NORMAL_FAILED)) << "the dungeon result says lost";
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_NORMAL_WIN));
    EXPECT_FALSE(ChapterDataPool::get().getIsOpenTrust());
    EXPECT_FALSE(ChapterDataPool::get().getAutoUseStrength());
    EXPECT_TRUE(client().isOpen(eUI::UI_BATTLE)) << "the battle window stays beneath";
}

TEST_F(FightEndTest, EliteWinInTrustModeAddsTheTrustWindowAfterTheWinWindow) {
    setBattle(of(eFightType::FT_Dup_Elite));
    storeResult(dupResult(true, 2));
    ChapterDataPool::get().setOpenTrust(true);
    dispatch();
    // The list starts with the topmost window: the trust window at index 0 was added after the win
    // window at index 1 and lies over it.
    const std::vector<WindowId> order = client().order();
    ASSERT_GE(order.size(), 2U);
    EXPECT_EQ(order[0], eUI::UI_FubenTrustUI);
    EXPECT_EQ(order[1], eUI::UI_DUP_ELITE_WIN);
    EXPECT_EQ(probe(eUI::UI_FubenTrustUI).get<FubenTrustUI::Args>(0).state, 3)
        << "the trust window in its continue state";
}

TEST_F(FightEndTest, MissingDungeonResultStopsTheBattleWithoutAWindow) {
    // Three dungeon types share this rule: without a stored result the battle ends by itself, with
    // neither a result window nor the reconnect box.
    for (std::int64_t type :
         {eFightType::FT_Dup_Normal, eFightType::FT_Dup_Vip, eFightType::FT_Dup_Gerneral}) {
        // The counter goes back to zero for each type, so the expected 1 belongs to this round
        // alone.
        battleOvers = 0;
        setBattle(of(type));
        // Storing an empty optional makes sure that no earlier dungeon result is left to be read.
        ChapterDataPool::get().saveDupResult(std::nullopt);
        dispatch();
        client().runFor(0.5);
        EXPECT_EQ(battleOvers, 1) << "fight type " << type;
        EXPECT_FALSE(client().isOpen(eUI::UI_DUP_NORMAL_WIN));
        EXPECT_FALSE(client().isOpen(eUI::UI_DUP_VIP_RESULT));
        EXPECT_FALSE(client().isOpen(eUI::UI_DUP_STORY_WIN));
        EXPECT_FALSE(client().isOpen(eUI::UI_CommonReconnectMsgBox));
        // dispatch() asserts that the battle window is open, so each round ends by opening it for
        // the next type.
        client().open(eUI::UI_BATTLE);
    }
}

// Unlike the dungeon types, this mode answers a missing result with a message box and does not end
// the battle.
TEST_F(FightEndTest, MissingResultOfAnotherModeOpensTheReconnectBox) {
    setBattle(of(eFightType::FT_ENEMYINVASION));
    dispatch();
    EXPECT_EQ(probe(eUI::UI_CommonReconnectMsgBox).get<CommonReconnectMsBox::Args>(0).text,
              "与服务器的连接已断开");
    EXPECT_FALSE(client().isOpen(eUI::UI_FightEndEnemyWinUI));
    // The same half second in which the dungeon types end their battle; here the counter has to
    // stay at 0.
    client().runFor(0.5);
    EXPECT_EQ(battleOvers, 0) << "the battle waits under the box";
}

TEST_F(FightEndTest, GuardTestedOnAWinOnly) {
    // No result is stored anywhere in this test. The defeat opens its window all the same, and the
    // win with the same missing data is sent to the reconnect box.
    setBattle(of(eFightType::FT_JXTZ, false));
    dispatch();
    EXPECT_TRUE(client().isOpen(eUI::UI_FightEndJXTZLose)) << "a lost challenge needs no result";
    client().close(eUI::UI_FightEndJXTZLose);

    setBattle(of(eFightType::FT_JXTZ, true));
    dispatch();
    EXPECT_FALSE(client().isOpen(eUI::UI_FightEndJXTZWin));
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonReconnectMsgBox));
}

TEST_F(FightEndTest, GuildWarOpensOneWindowWithTheWinFlag) {
    // The guild war's fight reply, which the window reads.
    g_getLegionActor().battle().lastFight = pkt::SC_FactionPvp_Battle{};
    // Win and defeat share one window id, so only the flag in its arguments tells them apart. The
    // window is closed and the client stepped in between, so the second round reads a newly opened
    // one.
    for (bool win : {true, false}) {
        setBattle(of(eFightType::FT_LEGION_BATTLE, win));
        dispatch();
        EXPECT_EQ(probe(eUI::UI_LegionBattleFightEnd).get<LegionFightEndArgs>(0).win, win);
        client().close(eUI::UI_LegionBattleFightEnd);
        client().step();
    }
}

TEST_F(FightEndTest, CrossServerArenaTakesOneChallengeWhateverTheOutcomeAndNotBelowZero) {
    // One challenge is available for two fights. The loss comes first and takes it, 1 to 0; the
    // win then finds 0 and must leave it there.
    CrossServerDataPoll::get().addArenaTimes(1);
    int told = 0;
    // The address of the counter serves as the owner key of the handler, and the same address is
    // used to remove it at the end.
    EventManager::registEvent(EVT::UPDATE_ARENA_TIMES, EventHandler([&told](const EventArgs&) { ++told; }),
                              &told);
    for (bool win : {false, true}) {
        setBattle(of(eFightType::FT_CROSSSERVER_ARENA, win));
        dispatch();
        EXPECT_EQ(CrossServerDataPoll::get().getArenaTimes(), 0) << (win ? "won" : "lost");
        client().close(win ? eUI::UI_CS_ARENA_FIGHTEND_WIN : eUI::UI_CS_ARENA_FIGHTEND_FAILED);
        client().step();
    }
    EXPECT_EQ(told, 1) << "the arena's windows hear of a challenge taken, and none is taken below zero";
    // The handler refers to a local variable, so it must be gone before the test returns; a later
    // event would otherwise write to a dead counter.
    EventManager::removeObjectAllFunc(EVT::UPDATE_ARENA_TIMES, &told);
}

TEST_F(FightEndTest, FirstRechargeCheckRunsAfterTheWindowsAndNotAfterAStop) {
    // The message is stored ahead of the fight and waits for the check that runs after the result
    // windows.
    NewShouChongMsg::RecvSC_BattleOnce(pkt::SC_BattleOnce{1});
    setBattle(of(eFightType::FT_Dup_Normal));
    // No dungeon result is stored yet, so this dispatch stops the battle and never reaches the
    // check. The message therefore has to be there still.
    dispatch();
    EXPECT_TRUE(NewShouChongMsg::storedBattleOnce()) << "a stopped battle skips the check";
    // With a result in place and the battle window open, the second dispatch goes the normal way:
    // the win window first, then the check that takes the message.
    storeResult(dupResult(true));
    client().open(eUI::UI_BATTLE);
    setBattle(of(eFightType::FT_Dup_Normal));
    dispatch();
    EXPECT_FALSE(NewShouChongMsg::storedBattleOnce()) << "the message is consumed";
    EXPECT_TRUE(client().isOpen(eUI::UI_NewShouChongUI)) << "flag 1 opens the gift window";
}

TEST_F(FightEndTest, BattleWithoutFightTypeEndsAFifthOfASecondLater) {
    // The whole window list is compared with this copy later, so a window of any kind that was
    // added or removed would show.
    const std::vector<WindowId> before = client().order();
    setBattle(of(eFightType::None));
    dispatch();
    // 0.1 s is short of the fifth of a second and the counter must be 0. After the next wait 0.6 s
    // have passed and the battle must have ended exactly once.
    client().runFor(0.1);
    EXPECT_EQ(battleOvers, 0);
    client().runFor(0.5);
    EXPECT_EQ(battleOvers, 1);
    EXPECT_EQ(client().order(), before) << "no result window";
}

TEST(FightEndDispatchTest, AFightTypeKeepsTheRowItsOwnerAdded) {
    // The dungeon adds its rows from its own folder; a second claim on one of them changes nothing.
    const FightEndDispatch::Row* row = FightEndDispatch::rowFor(eFightType::FT_Dup_Normal);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(FightEndDispatch::addRow(
        {.fightType = eFightType::FT_Dup_Normal, .win = eUI::UI_Arena_Win, .lose = eUI::UI_Arena_Lose}));
    EXPECT_EQ(FightEndDispatch::rowFor(eFightType::FT_Dup_Normal), row);
    EXPECT_EQ(row->win, eUI::UI_DUP_NORMAL_WIN);
    EXPECT_EQ(row->lose, eUI::UI_DUP_NORMAL_FAILED);
    EXPECT_EQ(FightEndDispatch::rowFor(eFightType::None), nullptr);
}

TEST(FightEndDispatchTest, TheFeaturesAboveInstallEveryResultWindowHook) {
    // Joins the names of the hooks nobody has installed, so that a failure prints which ones they
    // are and not just a count.
    std::string names;
    for (const std::string& name : FightEndServices::get().neutral()) {
        names += name + " ";
    }
    EXPECT_TRUE(names.empty()) << names;
}

// --- Dungeon windows ---

class DungeonWinTest : public FightEndTest {
  public:
    // Runs one dungeon fight to its end and returns the result window that opened. It returns null
    // after noting a failure, so a caller that uses the window must assert on it first.
    std::shared_ptr<FightEndBaseUI> openWin(std::int64_t type, const pkt::S2C_DupResult& result,
                                            Battle battle = {}) {
        battle.fightType = type;
        // The battle's own win flag is taken from the result, so the two agree in these tests and
        // the outcome is never in dispute.
        battle.win = result.WinFlag;
        setBattle(battle);
        storeResult(result);
        dispatch();
        // Returns the first open window in this list. A window left over from an earlier case
        // could be picked up instead of the new one, so tests with several cases close theirs
        // before the next call.
        for (WindowId id : {eUI::UI_DUP_NORMAL_WIN, eUI::UI_DUP_ELITE_WIN, eUI::UI_DUP_STORY_WIN,
                            eUI::UI_DUP_NORMAL_FAILED, eUI::UI_DUP_VIP_RESULT, eUI::UI_DUP_VIP_FAILED}) {
            if (auto window = client().window<FightEndBaseUI>(id)) {
                return window;
            }
        }
        ADD_FAILURE() << "no dungeon result window opened";
        return nullptr;
    }
    // The two characters on the banner's bones.
    std::pair<std::string, std::string> bannerCharacters() {
        // The banner is one of two effects, depending on the outcome. The win effect is looked up
        // first and the lose effect only when that is not there.
        auto* armature =
            dynamic_cast<engine::Armature*>(client().find("//ProjectNode_Result//effect_battle_win"));
        if (armature == nullptr) {
            armature =
                dynamic_cast<engine::Armature*>(client().find("//ProjectNode_Result//effect_battle_lose"));
        }
        if (armature == nullptr) {
            ADD_FAILURE() << "no banner effect";
            return {};
        }
        // Follows a bone to its holders and their children, and returns the texture of the first
        // sprite found. A missing bone, a bone without children or holders without a sprite give
        // an empty string, which then shows up as a mismatch in the comparison.
        const auto character = [armature](const std::string& bone) -> std::string {
            engine::Bone* found = armature->getBone(bone);
            if (found == nullptr || found->getChildren().empty()) {
                return "";
            }
            for (const auto& holder : found->getChildren()) {
                for (const auto& sprite : holder->getChildren()) {
                    if (auto* picture = dynamic_cast<engine::ui::Sprite*>(sprite.get())) {
                        return picture->getTexture();
                    }
                }
            }
            return "";
        };
        return {character("zi_left"), character("zi_right")};
    }
};

// Checks how the coin and experience lines are put together: the base amount, then any extra in
// its own bracket, and for experience a fixed text at the level cap.
TEST_F(DungeonWinTest, AmountTextsOfTheMainLineWin) {
    struct Case {
        std::uint32_t extraCoins, extraExp;
        std::int64_t level;
        std::string coins, exp;
    };
    // The base amounts are 120 and 80. An extra of 0 adds no bracket at all. In the last row the
    // level is past the cap, so the text replaces both the 80 and the extra 30.
    const std::vector<Case> cases{
        {0, 0, 1, "120", "80"},
        {50, 0, 1, "120+50(加成)", "80"},
        {0, 30, 1, "120", "80+30(加成)"},
        {0, 30, 100000, "120", "已满级"},
    };
    for (const Case& c : cases) {
        // The level lives in shared player data, so each case sets it explicitly and does not
        // depend on the case before.
        PlayerData::get().level = c.level;
        pkt::S2C_DupResult result = dupResult(true);
        result.ExtraCoins = c.extraCoins;
        result.ExtraExp = c.extraExp;
        openWin(eFightType::FT_Dup_Normal, result);
        EXPECT_EQ(text("//ProjectNode_Money//Label_value"), c.coins);
        EXPECT_EQ(text("//ProjectNode_Money//Label_title"), "银币");
        EXPECT_EQ(text("//ProjectNode_Exp//Label_value"), c.exp) << "level " << c.level;
        // Closed and stepped so that the next case builds its texts in a new window.
        client().close(eUI::UI_DUP_NORMAL_WIN);
        client().step();
    }
}

TEST_F(DungeonWinTest, SilverAmongTheDropsIsNamedOnTheSilverLine) {
    // A boss's first win pays a purse of silver as a drop; the window after this one shows no money.
    pkt::S2C_DupResult result = dupResult(true);
    // Only the first entry is silver. Its 1000 is added to the silver line in a bracket of its
    // own, while the item entry leaves that line untouched.
    result.Items = {{RewardType::bind, 0, 1000}, {RewardType::commodity, 40100, 2}};
    openWin(eFightType::FT_Dup_Normal, result);
    EXPECT_EQ(text("//ProjectNode_Money//Label_value"), "120+1000(掉落)");
}

TEST_F(DungeonWinTest, GradeRuleOfEachWindow) {
    struct Case {
        std::int64_t type;
        bool win;
        std::uint8_t star;
        int ownDead;
        int grade;
        std::string left, right;
    };
    // Stars and own losses are set to disagree where that tells the rules apart. The elite fight
    // has 3 stars and 3 dead and gets the top grade, so stars count there. The normal fight has 3
    // stars and 2 dead and gets FR_XianSheng, so losses count. The daily fight has a fixed grade.
    const std::vector<Case> cases{
        {eFightType::FT_Dup_Elite, true, 3, 3, eFightResult::FR_WanSheng, "fightend/zi_wan.png",
         "fightend/zi_sheng.png"},
        {eFightType::FT_Dup_Normal, true, 3, 2, eFightResult::FR_XianSheng, "fightend/zi_xian.png",
         "fightend/zi_sheng.png"},
        {eFightType::FT_Dup_Gerneral, true, 3, 1, eFightResult::FR_ShengLi, "fightend/zi_sheng.png",
         "fightend/zi_li.png"},
        {eFightType::FT_Dup_Vip, true, 0, 3, eFightResult::FR_FightOver, "fightend/zi_zhandou.png",
         "fightend/zi_jieshu.png"},
        {eFightType::FT_Dup_Normal, false, 0, 6, eFightResult::FR_CanBai, "fightend/zi_can.png",
         "fightend/zi_bai.png"},
    };
    for (const Case& c : cases) {
        pkt::S2C_DupResult result = dupResult(c.win, c.star);
        // Every result carries one blank entry, since the daily window shows the first entry of
        // the list.
        result.Items = {pkt::DupResultItems{}};
        // The second number is the enemy's dead: all six on a win, none on a defeat. That keeps
        // the defeat away from the rule for a single enemy left, and its six own dead decide.
        auto window = openWin(c.type, result, losses(c.ownDead, c.win ? 6 : 0));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getFightResult(), c.grade) << "fight type " << c.type;
        EXPECT_EQ(bannerCharacters(), std::make_pair(c.left, c.right)) << "fight type " << c.type;
        client().close(window->id());
        client().step();
    }
}

TEST_F(DungeonWinTest, DefeatShowsNothingGainedWhateverTheResultHolds) {
    pkt::S2C_DupResult result = dupResult(false);
    // Amounts that a defeat would not normally carry. The window has to show 0 on both lines and
    // not copy them.
    result.Coins = 999;
    result.Exp = 999;
    openWin(eFightType::FT_Dup_Normal, result);
    EXPECT_EQ(text("//ProjectNode_Money//Label_value"), "0");
    EXPECT_EQ(text("//ProjectNode_Exp//Label_value"), "0");
}

TEST_F(DungeonWinTest, TapArmsOnlyWhenTheLastCellHasStarted) {
    auto window = openWin(eFightType::FT_Dup_Normal, dupResult(true, 2));
    ASSERT_TRUE(window);
    // Half a second is still within the banner, before the cells start. The window counts as
    // entering and takes no tap in this time.
    client().runFor(0.5);
    EXPECT_FALSE(visible("//ProjectNode_Star//Panel_Bg")) << "the stars wait for the banner";
    EXPECT_FALSE(client().tap("//Panel_Bg"));
    EXPECT_TRUE(client().isOpen(eUI::UI_DUP_NORMAL_WIN)) << "a tap while the banner plays does nothing";
    EXPECT_TRUE(window->isEntering()) << "a picture taken now would miss the rows still to come";
    playCells();
    EXPECT_TRUE(window->isArmed());
    EXPECT_FALSE(window->isEntering());
    // The log is emptied after the cells have played, so the check after three more seconds covers
    // only the banner's repeat rounds.
    client().log().clear();
    client().runFor(3);
    EXPECT_FALSE(client().log().contains("the callback is nil"))
        << "the banner's loop rounds hand on nothing";
    EXPECT_TRUE(visible("//Image_click_continue"));
    // Two stars light the second picture and leave the third dark, which pins the count from both
    // sides.
    EXPECT_TRUE(visible("//ProjectNode_Star//Panel_Star_2/Image_highlight"));
    EXPECT_FALSE(visible("//ProjectNode_Star//Panel_Star_3/Image_highlight"));
    EXPECT_EQ(text("//ProjectNode_Star//Text_1"), "二星通关");
    EXPECT_TRUE(client().tap("//Panel_Bg"));
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_NORMAL_WIN));
    EXPECT_EQ(battleOvers, 1) << "no drops: the tap stops the battle";
}

TEST_F(DungeonWinTest, TapWithDropsHandsOverToTheDropRewardWindow) {
    pkt::OneReward drop;
    drop.RewardType = static_cast<std::uint32_t>(RewardType::commodity);
    drop.defineid = 40100;
    drop.count = 2;
    // The drop is carried by the battle and not by the dungeon result, and it is what decides
    // where the closing tap leads.
    openWin(eFightType::FT_Dup_Normal, dupResult(true), dropping(drop));
    playCells();
    ASSERT_TRUE(client().tap("//Panel_Bg"));
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_NORMAL_WIN));
    // Reads the arguments the next window was opened with, so the test sees the list that was
    // handed over and not only that a window opened.
    const auto list = probe(eUI::UI_DROP_REWARD).get<FightEndDropRewardUI::Args>(0).drops;
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].defineid, 40100U);
    EXPECT_EQ(battleOvers, 0) << "the drop-reward window stops the battle when it closes";
}

TEST_F(DungeonWinTest, TrustContinueClosesWithoutTheDropWindowAndReachesOnlyTheOpenWindow) {
    pkt::OneReward drop;
    drop.RewardType = static_cast<std::uint32_t>(RewardType::commodity);
    drop.defineid = 40100;
    drop.count = 1;
    openWin(eFightType::FT_Dup_Normal, dupResult(true), dropping(drop));
    // Sent without playing the cells first: the trust event closes a window that is not armed yet
    // and skips the drop window even though the battle has a drop.
    EventManager::sendEvent(EVT::CHAPTER_CONTINUE_TRUST);
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_NORMAL_WIN)) << "closes while the cells still play";
    EXPECT_FALSE(client().isOpen(eUI::UI_DROP_REWARD));
    EXPECT_EQ(battleOvers, 1);

    client().open(eUI::UI_BATTLE);
    // The counter is not reset for this second fight. If the closed first window still answered
    // the event, the total would go past 2.
    openWin(eFightType::FT_Dup_Elite, dupResult(true, 1));
    EventManager::sendEvent(EVT::CHAPTER_CONTINUE_TRUST);
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_ELITE_WIN));
    EXPECT_EQ(battleOvers, 2) << "the closed main-line window no longer answers";
}

TEST_F(DungeonWinTest, DefeatJumpWhileThePlayStopsTheBattleAndOpensTheStore) {
    // The cells are not played to the end here: the jump buttons have to answer while the rest of
    // the window is still coming in.
    openWin(eFightType::FT_Dup_Normal, dupResult(false));
    // The lose banner's first movement (1.2 s in the packaged armature data) plays before the jumps show.
    client().runFor(1.3);
    ASSERT_TRUE(visible("//ProjectNode_LoseJump//Panel_Bg"));
    ASSERT_TRUE(client().tap("//ProjectNode_LoseJump//Button_01"));
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_NORMAL_FAILED));
    EXPECT_TRUE(client().isOpen(eUI::UI_STORE));
    EXPECT_EQ(battleOvers, 1);
}

TEST_F(DungeonWinTest, DailyWinShowsItsFirstRewardEntry) {
    pkt::S2C_DupResult result = dupResult(true);
    // A daily result with a single entry. Its count of 7 is the number expected in the third cell.
    result.Type = 3;
    pkt::DupResultItems item;
    item.RewardType = static_cast<std::uint32_t>(RewardType::commodity);
    item.DefineID = 40100;
    item.Count = 7;
    result.Items = {item};
    openWin(eFightType::FT_Dup_Vip, result);
    EXPECT_EQ(text("//ProjectNode_3//Label_value"), "7");
    playCells();
    ASSERT_TRUE(client().tap("//Panel_Bg"));
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_VIP_RESULT));
    // The entry is part of the result and not a drop of the battle, so the tap ends the battle
    // directly.
    EXPECT_EQ(battleOvers, 1);
}

// Runs the invasion win with and without items, because the items of the reply alone decide
// whether the tap opens the drop window or ends the battle.
TEST_F(DungeonWinTest, FoeInvasionWinTurnsItsItemsIntoTheDropList) {
    for (bool withItems : {true, false}) {
        battleOvers = 0;
        setBattle(of(eFightType::FT_ENEMYINVASION));
        // The invasion list gets an entry with the same FoeID, 1001, as the reply below, so the
        // fight belongs to a foe the pool knows.
        pkt::DupFoeInfo listed;
        listed.FoeID = 1001;
        listed.ChapterID = 12001;
        ChapterDataPool::get().saveEnemyInvasion({listed});
        pkt::S2C_ChallengeFoe foe;
        foe.FoeID = 1001;
        foe.WinFlag = true;
        foe.Coins = 30;
        if (withItems) {
            pkt::DupResultItems item;
            item.RewardType = 4;
            item.DefineID = 40101;
            item.Count = 3;
            foe.Items = {item};
        }
        // The challenge reply has its own packet type. It is turned into the common dungeon result
        // first, because that is the form the pool stores.
        ChapterDataPool::get().saveDupResult(ChapterDataPool::DupResult::from(foe));
        dispatch();
        ASSERT_TRUE(client().isOpen(eUI::UI_FightEndEnemyWinUI));
        EXPECT_EQ(client().window<FightEndBaseUI>(eUI::UI_FightEndEnemyWinUI)->getFightResult(),
                  eFightResult::FR_ShengLi);
        EXPECT_EQ(text("//ProjectNode_Money//Label_value"), "30");
        playCells();
        // The background that takes the tap has another name in this layout than in the dungeon
        // windows above.
        ASSERT_TRUE(client().tap("//Panel_Root"));
        client().runFor(0.5);
        EXPECT_FALSE(client().isOpen(eUI::UI_FightEndEnemyWinUI));
        // With items the battle must still be running when the drop window opens; without them the
        // same tap must have ended it.
        if (withItems) {
            const auto list = probe(eUI::UI_DROP_REWARD).get<FightEndDropRewardUI::Args>(0).drops;
            ASSERT_EQ(list.size(), 1U);
            EXPECT_EQ(list[0].count, 3U);
            EXPECT_EQ(battleOvers, 0);
            client().close(eUI::UI_DROP_REWARD);
        } else {
            EXPECT_FALSE(client().isOpen(eUI::UI_DROP_REWARD));
            EXPECT_EQ(battleOvers, 1);
        }
        // The next round calls dispatch() again, which needs the battle window open.
        client().open(eUI::UI_BATTLE);
    }
}

}  // namespace
}  // namespace fightendtest
