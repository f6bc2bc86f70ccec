// The result windows of the challenge and boss modes: the ruins and their shared defeat, the mine, the
// tower's extreme challenge and fights, the guild boss, the demon invasion and the team battle. What each
// shows from its feature's record, its grade, and the event its closing tap hands the end back with.

#include "ModeResultFixture.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/ancientRuins/AncientRuins.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/fightend/FightEndChallengeUI.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBoss.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include "engine/armature/Armature.h"
#include "engine/base/Clock.h"

#include <map>

namespace fightendtest {
namespace {

// Qualities count from 1 while the array counts from 0, so quality(2) reads element 1. An index of
// 0 would wrap round and read far outside the array. The array's colours have no alpha, hence the
// fixed 255.
engine::Color4B quality(std::size_t index) {
    const Color3B colour = GlobaVar::COLOR_ARRAY[index - 1];
    return {colour.r, colour.g, colour.b, 255};
}

// Listens to the four events a closing tap can hand the end back with, and notes the state of the
// battle at the moment each arrives. That is how the cases prove an order of steps and not just
// that an event was sent.
class ChallengeResultTest : public ModeResultTest {
  public:
    void SetUp() override {
        ModeResultTest::SetUp();
        for (EvtId event : {EVT::ANCIENT_BATTLE_OVER, EVT::LIULIDONG_BATTLE_OVER, EVT::SJZD_FIGHTENDOVER,
                            EVT::DRAGON_GAME_OVER}) {
            // The event is captured by value because one handler body serves all four. battleOvers
            // and the fight type are read inside the handler, since both change as the battle
            // winds down and would tell nothing about the order if read after the tap.
            EventManager::registEvent(event, EventHandler([this, event](const EventArgs& args) {
                                          handedBack.push_back({event, battleOvers, args.size(),
                                                                BattleDataPool::get().getBattleType()});
                                      }),
                                      this);
        }
    }
    void TearDown() override {
        // Has to name the same events as SetUp; one left out would keep a handler that points at a
        // destroyed fixture.
        for (EvtId event : {EVT::ANCIENT_BATTLE_OVER, EVT::LIULIDONG_BATTLE_OVER, EVT::SJZD_FIGHTENDOVER,
                            EVT::DRAGON_GAME_OVER}) {
            EventManager::removeObjectAllFunc(event, this);
        }
        ModeResultTest::TearDown();
    }
    // Fills the ruins pool with one target and the outcome of challenging it. WinFlag is 0 for the
    // won challenges of these cases.
    static void storeRuins(std::uint32_t colour, std::vector<pkt::VoidBattleFieldAwardItem> awards) {
        pkt::S2C_VoidBattleFieldChallenge reply;
        reply.WinFlag = 0;
        reply.Award = std::move(awards);
        pkt::VoidBattleFieldTarget target;
        target.Name = "遗迹守卫";
        target.Color = colour;
        pkt::S2C_VoidBattleFieldData state;
        state.Target = {target};
        // The target list goes in before the challenge, which refers to its target only by the ID
        // 1 and carries neither name nor colour.
        AncientRuinsDataPool::get().setInfoData(state);
        reply.TargetID = 1;
        AncientRuinsDataPool::get().receiveChallenge(reply);
    }
    // The kind constants are 64 bits wide and the record's field 32, so the cast is kept here and
    // out of the cases.
    static pkt::FightEndEnc entry(std::int64_t kind, std::uint32_t num, std::uint8_t baoji) {
        return pkt::FightEndEnc{0, static_cast<std::uint32_t>(kind), num, baoji};
    }

    // An event a closing tap sent: how many battle-over events had come by then, its argument count, and
    // the fight type the battle pool still held.
    struct HandedBack {
        EvtId event;
        int battleOversBefore;
        std::size_t arguments;
        std::int64_t fightType;
    };
    // Grows over the whole case: nextCase resets battleOvers but not this, so a loop that counts
    // events per turn clears it itself.
    std::vector<HandedBack> handedBack;
};

// Four modes open the same defeat window, and its tap has to run in a fixed order: the battle
// stops and the pool's type becomes None, the ruins event goes out with no arguments, and only
// then does the battle-over event follow.
TEST_F(ChallengeResultTest, SharedRuinsDefeatEndsEveryModeWithTheRuinsEventAfterTheStop) {
    for (std::int64_t type : {eFightType::FT_Ancient, eFightType::FT_SMKD_BATTLE,
                              eFightType::FT_SHENHE_BATTLE, eFightType::FT_GROUPDUP_BATTLE}) {
        handedBack.clear();
        auto window = finishBattle(of(type, false), eUI::UI_FightEndAncientLoseUI);
        ASSERT_TRUE(window) << "fight type " << type;
        EXPECT_EQ(window->getFightResult(), eFightResult::FR_Shibai);
        tapThrough("Panel_bg");
        ASSERT_EQ(handedBack.size(), 1U) << "fight type " << type;
        EXPECT_EQ(handedBack[0].event, EVT::ANCIENT_BATTLE_OVER);
        EXPECT_EQ(handedBack[0].arguments, 0U);
        EXPECT_EQ(handedBack[0].fightType, eFightType::None) << "sent after the battle stopped";
        EXPECT_EQ(handedBack[0].battleOversBefore, 0) << "and before the battle-over event";
        // The battle-over event was still at 0 when the ruins event arrived; half a second gives
        // it time to come, exactly once.
        client().runFor(0.5);
        EXPECT_EQ(battleOvers, 1);
        nextCase(eUI::UI_FightEndAncientLoseUI);
    }
}

// The target's quality is held within 1 to 7 before it picks a colour: 0 becomes 1, 3 stays 3, and
// 8 and 9 both become 7. The two awards fill the two reward rows in the order they were stored, 50
// of the first and 2 of the second.
TEST_F(ChallengeResultTest, RuinsWinShowsItsAwardsAndNamesTheTargetInItsColour) {
    struct Case {
        std::uint32_t colour;
        std::size_t shown;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {3, 3}, {7, 7}, {8, 7}, {9, 7}}) {
        storeRuins(c.colour, {{RewardType::anqiygb, 0, 50}, {4, 40100, 2}});
        auto window = finishBattle(of(eFightType::FT_Ancient), eUI::UI_FightEndAncientWinUI);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getFightResult(), eFightResult::FR_WanSheng);
        EXPECT_EQ(text("//Text_Name"), "遗迹守卫");
        // Qualities 7 and 8 share a colour, so the clamp shows only in the quality taken.
        EXPECT_EQ(AncientRuins::nameColour(c.colour), static_cast<std::int64_t>(c.shown));
        EXPECT_EQ(colourOf("//Text_Name"), quality(c.shown)) << "colour " << c.colour;
        EXPECT_EQ(text("//ProjectNode_reward1//Label_title"), "远古币");
        EXPECT_EQ(text("//ProjectNode_reward1//Label_value"), "50");
        EXPECT_EQ(text("//ProjectNode_reward2//Label_title"), "体力药水");
        EXPECT_EQ(text("//ProjectNode_reward2//Label_value"), "2");
        // Closes the window so that the next colour is read from a newly opened one, not from the
        // one filled for the last case.
        nextCase(eUI::UI_FightEndAncientWinUI);
    }
}

// An empty award list must not trap the player in the window: the gap is logged, and the tap still
// sends both the ruins event and the battle-over event.
TEST_F(ChallengeResultTest, RuinsWinWithoutItsAwardsIsLoggedAndStillEnds) {
    storeRuins(2, {});
    finishBattle(of(eFightType::FT_Ancient), eUI::UI_FightEndAncientWinUI);
    EXPECT_TRUE(errorLogged("a won challenge with 0 of its two awards"));
    tapThrough("Panel_bg");
    client().runFor(0.5);
    EXPECT_EQ(battleOvers, 1);
    ASSERT_EQ(handedBack.size(), 1U);
    EXPECT_EQ(handedBack[0].event, EVT::ANCIENT_BATTLE_OVER);
}

TEST_F(ChallengeResultTest, MineWinShowsOnlyTheBannerAndTheHintAndHandsBackToTheMine) {
    // A full record with both awards is stored on purpose, so the rows below are hidden by the
    // mine's window itself and not for lack of anything to show.
    storeRuins(5, {{RewardType::anqiygb, 0, 50}, {4, 40100, 2}});
    auto window = finishBattle(of(eFightType::FT_SMKD_BATTLE), eUI::UI_KuangDongFightWinUI);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getFightResult(), eFightResult::FR_WanSheng);
    // The cells are played out first, so a part that only appears late in the animation would be
    // caught by the checks for hidden parts.
    playCells();
    for (const char* part :
         {"//ProjectNode_reward1", "//ProjectNode_reward2", "//ProjectNode_img", "//Text_Name", "//Text_1"}) {
        EXPECT_FALSE(visible(part)) << part;
    }
    EXPECT_TRUE(visible("//Image_click_continue"));
    tapThrough("Panel_bg");
    ASSERT_EQ(handedBack.size(), 1U);
    EXPECT_EQ(handedBack[0].event, EVT::LIULIDONG_BATTLE_OVER);
    EXPECT_EQ(handedBack[0].fightType, eFightType::None);
}

// The record lists the coins first and the honour second, while the window shows the honour in row
// 1 and the coins in row 2. Amounts are therefore matched by kind, and the bonus has to travel
// with its own entry: the lucky outcome belongs beside 30, not beside 900.
TEST_F(ChallengeResultTest, TowerWinShowsEachAmountWithItsOwnBonusOutcome) {
    pkt::SC_Sjzd_BattleEnd end;
    end.enclist = {entry(MoneyType::bind, 900, 0), entry(MoneyType::wm, 30, g_SjzdBaoJi::XinYun)};
    Shen_JZDProtocol::get().BattleInfo = end;
    // The level's condition picks the line under the banner: 2 gives the win within 8 rounds,
    // where 1 in a later case gives the defeat of all enemies.
    Shen_JZDProtocol::get().levelSjzd = 2;
    auto window = finishBattle(of(eFightType::FT_SJZD), eUI::UI_SJZD_WIN);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getFightResult(), eFightResult::FR_ShengLi);
    playCells();
    EXPECT_EQ(text("//ProjectNode_Money_1//Label_title"), "荣誉");
    EXPECT_EQ(text("//ProjectNode_Money_1//Label_value"), "30");
    EXPECT_EQ(text("//ProjectNode_Money_1//Label_baojilv"), "幸运");
    EXPECT_EQ(colourOf("//ProjectNode_Money_1//Label_baojilv"), quality(gamedata::ColorType::Orange));
    EXPECT_EQ(text("//ProjectNode_Money_2//Label_value"), "900");
    EXPECT_EQ(text("//ProjectNode_Money_2//Label_baojilv"), "") << "no bonus beside the coins";
    EXPECT_FALSE(visible("//ProjectNode_Money_1//Label_active")) << "no activity text";
    EXPECT_EQ(text("//label_pingjia"), "达成条件：在8回合内获胜");
    EXPECT_TRUE(visible("//label_pingjia"));
    EXPECT_EQ(colourOf("//label_pingjia"), quality(2)) << "green";
    tapThrough("Panel_Bg");
    ASSERT_EQ(handedBack.size(), 1U);
    EXPECT_EQ(handedBack[0].event, EVT::SJZD_FIGHTENDOVER);
    EXPECT_EQ(handedBack[0].battleOversBefore, 0);
}

// Only the three named outcomes have a text. 0, 1 and the unknown 9 fall back to an empty text in
// colour 1, so a value outside the known set shows no bonus.
TEST_F(ChallengeResultTest, TowerBonusOutcomes) {
    struct Case {
        std::uint8_t baoji;
        std::string text;
        int colour;
    };
    const std::vector<Case> cases{{0, "", 1},
                                  {1, "", 1},
                                  {g_SjzdBaoJi::BaoJi, "暴击", gamedata::ColorType::Purple},
                                  {g_SjzdBaoJi::DaBaoJi, "大暴击", gamedata::ColorType::Purple},
                                  {g_SjzdBaoJi::XinYun, "幸运", gamedata::ColorType::Orange},
                                  {9, "", 1}};
    for (const Case& c : cases) {
        const FightEndCells::Crit crit = FightEndCells::critOf(c.baoji);
        // The braces widen the byte to int; streamed as it is, it would be printed as a character.
        EXPECT_EQ(crit.text, c.text) << int{c.baoji};
        EXPECT_EQ(crit.colour, c.colour) << int{c.baoji};
    }
}

// With no coin entry in the record, row 2 shows 0 and an error is logged, yet the window opens and
// its tap ends the battle as usual.
TEST_F(ChallengeResultTest, TowerWinOfTheNormalConditionAndWithoutACoinEntry) {
    pkt::SC_Sjzd_BattleEnd end;
    end.enclist = {entry(MoneyType::wm, 30, g_SjzdBaoJi::BaoJi)};
    Shen_JZDProtocol::get().BattleInfo = end;
    Shen_JZDProtocol::get().levelSjzd = 1;
    finishBattle(of(eFightType::FT_SJZD), eUI::UI_SJZD_WIN);
    EXPECT_EQ(text("//label_pingjia"), "达成条件：击败全部敌人");
    EXPECT_EQ(text("//ProjectNode_Money_2//Label_value"), "0");
    EXPECT_TRUE(errorLogged("no reward of kind"));
    tapThrough("Panel_Bg");
    client().runFor(0.5);
    EXPECT_EQ(battleOvers, 1);
}

TEST_F(ChallengeResultTest, TowerDefeatIsAPlainDefeatInRed) {
    Battle battle = losses(6, 1);
    battle.fightType = eFightType::FT_SJZD;
    // losses leaves the battle won, so the flag is cleared by hand. The counts, all six own dead
    // against one enemy, are there to show that the grade does not follow them.
    battle.win = false;
    auto window = finishBattle(battle, eUI::UI_SJZD_LOSE);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getFightResult(), eFightResult::FR_Shibai) << "fixed, whatever the end results";
    EXPECT_EQ(text("//label_pingjia"), "未达成过关条件");
    EXPECT_EQ(colourOf("//label_pingjia"), quality(6)) << "red";
    tapThrough("Panel_Bg");
    ASSERT_EQ(handedBack.size(), 1U);
    EXPECT_EQ(handedBack[0].event, EVT::SJZD_FIGHTENDOVER);
}

// Both windows give the same grade whether the battle was won or lost, which is why the table
// mixes the flag. Damage below 100000 is shown in full with a fraction rounded up, 99998.2 as
// 99999. From 100000 on it is cut to whole ten-thousands: 1234567 / 10000 is 123.4567 and shows as
// 123万.
TEST_F(ChallengeResultTest, GuildBossAndDemonShowBattleOverAndTheDamageInTenThousands) {
    struct Case {
        std::int64_t fightType;
        WindowId window;
        bool win;
        double damage;
        std::string shown;
    };
    const std::vector<Case> cases{
        {eFightType::FT_MoShen, eUI::UI_MoShen_Win, true, 99999, "99999"},
        {eFightType::FT_MoShen, eUI::UI_MoShen_Win, false, 100000, "10万"},
        {eFightType::FT_LEGIONBOSS_BATTLE, eUI::UI_LegionBoss_FightEndUI, false, 99998.2, "99999"},
        {eFightType::FT_LEGIONBOSS_BATTLE, eUI::UI_LegionBoss_FightEndUI, true, 1234567, "123万"},
    };
    for (const Case& c : cases) {
        // Both records get the same damage in each turn, whichever window is due, so the case
        // needs no branch to fill them.
        GlMonsterFightResult demon;
        demon.hurthp = c.damage;
        demon.getgx = 14;
        demon.getzg = 6;
        GlMonsterFightData().data = demon;
        pkt::SC_LegionBoss_Fight boss;
        boss.dechp = c.damage;
        LegionBossStore::get().fightData = boss;
        auto window = finishBattle(of(c.fightType, c.win), c.window);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getFightResult(), eFightResult::FR_FightOver) << (c.win ? "won" : "lost");
        EXPECT_EQ(text("//ProjectNode_hurt//Label_title"), "造成伤害:");
        EXPECT_FALSE(visible("//ProjectNode_hurt//ImageView_icon"));
        EXPECT_EQ(text("//ProjectNode_hurt//Label_value"), c.shown) << c.damage;
        if (c.fightType == eFightType::FT_MoShen) {
            EXPECT_EQ(text("//ProjectNode_gongxun//Label_title"), "获得功勋:");
            EXPECT_EQ(text("//ProjectNode_gongxun//Label_value"), "14");
            EXPECT_EQ(text("//ProjectNode_zhangong//Label_title"), "战功");
            EXPECT_EQ(text("//ProjectNode_zhangong//Label_value"), "6");
        }
        tapThrough("Panel_Bg");
        client().runFor(0.5);
        EXPECT_EQ(battleOvers, 1);
        // handedBack is never cleared in this loop, so the check covers the earlier turns too.
        EXPECT_TRUE(handedBack.empty()) << "a plain tap hands nothing back";
        nextCase(c.window);
    }
}

// Hiding the window and opening it again must keep it as it was: banner settled, panel still
// armed, and one tap enough to end the battle.
TEST_F(ChallengeResultTest, ExtremeChallengeStartsOnShowAndAShowingAgainDoesNotReplay) {
    ChapterDataPool::DupResult result;
    result.WinFlag = true;
    pkt::DupResultItems reward;
    reward.RewardType = 4;
    reward.DefineID = 40100;
    reward.Count = 3;
    result.Items = {reward};
    ChapterDataPool::get().saveDupResult(result);
    auto window = finishBattle(of(eFightType::FT_JXTZ), eUI::UI_FightEndJXTZWin);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getFightResult(), eFightResult::FR_ShengLi);
    EXPECT_EQ(text("//ProjectNode_reward//Label_title"), "体力药水：");
    EXPECT_EQ(text("//ProjectNode_reward//Label_value"), "3");
    playCells();
    // The panel has to be armed before the window is hidden, or the tap at the end would prove
    // nothing about its state being kept.
    ASSERT_TRUE(window->isArmed());
    client().hide(eUI::UI_FightEndJXTZWin, true);
    client().step();
    client().open(eUI::UI_FightEndJXTZWin);
    client().step();
    auto* banner = dynamic_cast<engine::Armature*>(client().find("//ProjectNode_Result//effect_battle_win"));
    ASSERT_NE(banner, nullptr);
    // Only a single step has passed since the window came back, far less than the 1.6 seconds the
    // cells take, so a banner that had started over would not have reached its loop yet.
    EXPECT_EQ(banner->getAnimation().getCurrentMovementID(), "loop") << "the banner did not start over";
    ASSERT_TRUE(client().tap("//Panel_Root"));
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_FightEndJXTZWin));
    EXPECT_EQ(battleOvers, 1);
}

// The battle keeps its default counts, no own losses and all six enemies dead, and the grade is
// still the crushing one: here it depends on the mode and the defeat alone.
TEST_F(ChallengeResultTest, ExtremeChallengeDefeatIsAlwaysCrushing) {
    auto window = finishBattle(of(eFightType::FT_JXTZ, false), eUI::UI_FightEndJXTZLose);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getFightResult(), eFightResult::FR_CanBai);
    tapThrough("Panel_Root");
    client().runFor(0.5);
    EXPECT_EQ(battleOvers, 1);
}

// --- Team battle ---

class TeamBattleResultTest : public ChallengeResultTest {
  public:
    // A server midnight.
    static constexpr std::int64_t kDay = 1'700'006'400;
    // Gives the Unix time at which the server's clock shows the given hour. kDay is a midnight in
    // UTC, so the server's offset is taken off: with an offset of 28800 seconds, at(12) is kDay +
    // 43200 - 28800 = kDay + 14400.
    static std::int64_t at(int hour, int minute = 0) {
        return kDay + hour * 3600 + minute * 60 - GlobalFun::getServerUtcOffset();
    }
    // Stores a team battle whose totals already include the bonus: 130 against a base of 100 and
    // 52 against 40, so the window has 30 and 12 to show as extra, both at 30%.
    static void storeTeamBattle(int winner, bool replay) {
        pkt::SC_TeamBattleInfo battle;
        battle.mvps = {"甲", "乙"};
        battle.baselwry = 100;
        battle.alllwry = 130;
        battle.baselwjf = 40;
        battle.alllwjf = 52;
        battle.expbuff = 30;
        // One round the player's (lower) side won, or lost; any other winner stands as it is.
        battle.round = {pkt::TeamPvpOneRound{static_cast<std::uint8_t>(winner), 1, 1, 0, 0}};
        // The player's own ID in the lower team is what makes winner 2 a victory and winner 1 a
        // defeat.
        battle.downinfo = {pkt::TeamMemberInfo{.playerId = PlayerData::get().getPalyerId()}};
        DragonDataPool& pool = DragonDataPool::get();
        pool.setBattleInfo(battle, replay);
        // Works on the battle stored just above, so it has to come after setBattleInfo and before
        // the window opens.
        pool.preCalcBattleDetails();
        pool.setTeamInfo(pkt::SC_GetTeam{.buytimes = 1, .atktimes = 2});
    }
    // Opens the window directly instead of dispatching a battle's end, so there is no played
    // battle to stop. It returns null when the window did not open, which the caller has to check
    // before using it.
    std::shared_ptr<FightEndBaseUI> openResult() {
        client().open(eUI::UI_DRAGON_RESUALT);
        client().step();
        auto window = client().window<FightEndBaseUI>(eUI::UI_DRAGON_RESUALT);
        EXPECT_TRUE(window && window->bindMisses().empty());
        return window;
    }
};

// 2 is the player's side and wins, 1 is the other side. A winner of 0, neither side, is graded as
// a victory.
TEST_F(TeamBattleResultTest, GradeFollowsTheWinningSide) {
    struct Case {
        int winner;
        int grade;
    };
    for (const Case& c : std::vector<Case>{
             {2, eFightResult::FR_ShengLi}, {1, eFightResult::FR_Shibai}, {0, eFightResult::FR_ShengLi}}) {
        storeTeamBattle(c.winner, false);
        auto window = openResult();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getFightResult(), c.grade) << "winner " << c.winner;
        client().close(eUI::UI_DRAGON_RESUALT);
        client().step();
    }
}

TEST_F(TeamBattleResultTest, ShowsTheRewardRecordAndEndsWithoutABattleStop) {
    // The double-reward note depends on the time of day, so the clock is fixed before the window
    // opens and reads it.
    engine::Clock::setFixed(static_cast<double>(at(12)));
    storeTeamBattle(2, false);
    openResult();
    playCells();
    EXPECT_EQ(text("//Panel_Reward/Text_Rongyu"), "100");
    EXPECT_EQ(text("//Panel_Reward/Text_Rongyu_add"), "+30（奖励加成：30%)");
    EXPECT_EQ(text("//Panel_Reward/Text_Jifen"), "40");
    EXPECT_EQ(text("//Panel_Reward/Text_Jifen_add"), "+12（奖励加成：30%)");
    EXPECT_EQ(text("//Panel_Mvp/Text_Mvp"), "甲\n乙");
    EXPECT_EQ(text("//Panel_Left/Text_leftRewardTime"), "2次") << "3 + 1 bought - 2 used";
    EXPECT_TRUE(visible("//Text_fanbei")) << "12:00 is a double-reward hour";
    ASSERT_TRUE(client().tap("//Panel_Bg"));
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_DRAGON_RESUALT));
    ASSERT_EQ(handedBack.size(), 1U);
    EXPECT_EQ(handedBack[0].event, EVT::DRAGON_GAME_OVER);
    EXPECT_EQ(battleOvers, 0) << "no battle was played back";
}

// The note shows from 12:00 up to but not including 14:00, and from 18:00 up to but not including
// 22:00: 13:59 shows it, 14:00 does not. A replay hides it at any of these hours, as the last row
// checks at 12:00.
TEST_F(TeamBattleResultTest, DoubleRewardNoteHours) {
    struct Case {
        int hour, minute;
        bool replay;
        bool shown;
    };
    const std::vector<Case> cases{{12, 0, false, true},   {13, 59, false, true}, {14, 0, false, false},
                                  {18, 0, false, true},   {21, 59, false, true}, {22, 0, false, false},
                                  {11, 59, false, false}, {12, 0, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(FightEndDragonFanbeiUI::shown(at(c.hour, c.minute), c.replay), c.shown)
            << c.hour << ":" << c.minute << (c.replay ? " replay" : "");
    }
    // 20:00 lies inside the evening hours, so if the note is hidden in the opened window, the
    // replay flag is the reason and not the time.
    engine::Clock::setFixed(static_cast<double>(at(20)));
    storeTeamBattle(2, true);
    openResult();
    playCells();
    EXPECT_FALSE(visible("//Text_fanbei")) << "never for a replayed battle";
}

}  // namespace
}  // namespace fightendtest
