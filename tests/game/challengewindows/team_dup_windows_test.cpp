// The team dungeon's ranking, preview and win windows on a client in the main scene. The win window opens
// through the result dispatch after the result reply is pushed, as at the end of a real fight.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/KFPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/GroupDup/FightEndGroupDupWinUI.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupMsg.h"
#include "app/ui/GroupDup/GroupDupPreviewUI.h"
#include "app/ui/GroupDup/GroupDupRankUI.h"
#include "app/ui/GroupDup/GroupDupWindowIds.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/fightend/FightEndDispatch.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/wanfa/WanFaMsg.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// SetUp gives this guid to the player, and listWithMeAt puts it on one entry; the match is how the
// ranking window finds the own row.
constexpr const char* kMe = "me-guid";

// The name is derived from the id, so a row can be recognised by either. The default value of 100
// is what the other players get in every list.
pkt::SortData entry(const std::string& id, double value = 100) {
    pkt::SortData e;
    e.playerid = id;
    e.name = "玩家" + id;
    e.value = value;
    e.color = 3;
    e.level = 50;
    return e;
}

// A list of `size` entries with the player at `place` (0: not on the list).
pkt::SC_GetSortData listWithMeAt(int size, int place, double myValue = 100) {
    pkt::SC_GetSortData reply;
    reply.index = toIndex(SortType::TeamDupScore);
    // Places count from 1, so the entry at place 7 lands at index 6. The others keep their place
    // in their id, which makes the second entry "p2". A place of 0 never matches and leaves the
    // player out. The values are not sorted: with place 4 and 12000 the player stands below three
    // entries of 100, so the rank the cases expect comes from the position.
    for (int i = 1; i <= size; ++i) {
        reply.sortlist.push_back(i == place ? entry(kMe, myValue) : entry("p" + std::to_string(i)));
    }
    return reply;
}

// Opens the windows the way play does: the ranking by a pushed reply, the win window by the
// fight's dispatch. Two helpers, openRank and winFight, hold the order of steps this needs.
class TeamDupWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        client_->connectGameServer();
        client_->enterMainScene();
        // Must equal the id listWithMeAt uses, or the player would count as not ranked in every
        // list.
        PlayerData::get().guid = kMe;
        // Reads the text during the event, so it is kept after the tip has closed. Registered
        // under this for the removal in TearDown.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        // The battle window is probed because winFight needs one to hand to the dispatch, not a
        // running battle.
        for (const WindowId probe : {eUI::UI_BATTLE, eUI::UI_FightEndAncientLoseUI}) {
            probeWindow(probe, probe == eUI::UI_BATTLE ? 2 : 4);
        }
        client_->step();
    }
    void TearDown() override {
        // The listener uses client_ and this, so it is removed before either goes away.
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        // Clears the battle that winFight loads into the shared pool. GroupDupDataPool is not
        // reset here, so a case that depends on its room, difficulty or base info sets them
        // itself.
        BattleDataPool::get().clear();
        BattleDataPool::get().setBattleType(eFightType::None);
        client_.reset();
    }

    std::string text(std::string_view path) { return client_->text(path); }
    bool visible(std::string_view path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
    // A missing list and an empty one both give 0.
    std::size_t items(std::string_view path) {
        auto* list = dynamic_cast<engine::ui::ListView*>(client_->find(path));
        return list == nullptr ? 0 : list->getItemCount();
    }
    std::shared_ptr<GroupDupRankUI> openRank(const pkt::SC_GetSortData& reply) {
        // A window left from an earlier row would keep its selected tab, so it is closed first and
        // the next one starts on page 1. On the first call there is nothing to close.
        client_->close(eUI::UI_GROUPDUP_RANKUI);
        client_->step();
        // There is no open call: the reply itself brings the window up. If it does not, null is
        // returned and the caller's ASSERT reports it.
        client_->push(PktType::SC_GetSortData, reply);
        client_->step();
        auto window = client_->window<GroupDupRankUI>(eUI::UI_GROUPDUP_RANKUI);
        if (window) {
            EXPECT_TRUE(window->bindMisses().empty()) << ::testing::PrintToString(window->bindMisses());
        }
        return window;
    }
    // The result reply arrives, then the battle ends as won and the dispatch opens the result window.
    void winFight(const pkt::SC_TeamDupResult& result) {
        // The result has to be stored before the dispatch runs, because the win window draws its
        // rewards from it.
        client_->push(PktType::SC_TeamDupResult, result);
        client_->step();
        client_->open(eUI::UI_BATTLE);
        pkt::SC_BattleReply battle;
        // This flag makes the fight a win. One side loses all six of its fighters and the other
        // none. The winflag of the result reply is not read from here, and some cases leave it at
        // its default.
        battle.win = 1;
        battle.downret.total = 6;
        battle.upret.total = 6;
        battle.upret.dead = 6;
        BattleDataPool::get().initForomServerData(battle);
        // showResult receives nothing but the battle window, so the battle's data and type must be
        // in the pool by now. The type is what leads to the team dungeon's window.
        BattleDataPool::get().setBattleType(eFightType::FT_GROUPDUP_BATTLE);
        FightEndDispatch::showResult(*client_->window(eUI::UI_BATTLE));
        client_->step();
    }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;
};

// Needs no client: the rules are static functions of a table row and the result.
TEST(TeamDupWinRules, TheGroupBonusIsAFifthRoundedUpOfTheDoubledScoreAndOfTheCrystals) {
    struct Case {
        std::int64_t integral, currency;
        std::uint8_t group, doubled;
        std::int64_t score, scoreBonus, crystals, crystalBonus;
    };
    // A fifth of 39 is 7.8 and gives 8; a fifth of 121 is 24.2 and gives 25. Doubling applies to
    // the score before the bonus is taken, so 100 becomes 200 with a bonus of 40, while the
    // crystals stay at 39. Without a group both bonuses are 0, yet the score is still doubled.
    // Zero rewards give a zero bonus.
    for (const Case& c : std::vector<Case>{{100, 39, 1, 0, 100, 20, 39, 8},
                                           {100, 39, 1, 1, 200, 40, 39, 8},
                                           {121, 47, 1, 0, 121, 25, 47, 10},
                                           // A whole fifth is not rounded up.
                                           {35, 35, 1, 0, 35, 7, 35, 7},
                                           {100, 39, 0, 1, 200, 0, 39, 0},
                                           {0, 0, 1, 0, 0, 0, 0, 0}}) {
        // The row and the result are built by hand, so this case does not depend on the shipped
        // numbers.
        gamedata::GongzhanshenjieRow row;
        row.integral = c.integral;
        row.currency = c.currency;
        pkt::SC_TeamDupResult result;
        result.isgroup = c.group;
        result.istimelimit = c.doubled;
        const auto rewards = FightEndGroupDupWinUI::rewardsOf(row, result);
        const std::string label = std::to_string(c.integral) + "/" + std::to_string(c.currency);
        EXPECT_EQ(rewards.score, c.score) << label;
        EXPECT_EQ(rewards.scoreBonus, c.scoreBonus) << label;
        EXPECT_EQ(rewards.crystals, c.crystals) << label;
        EXPECT_EQ(rewards.crystalBonus, c.crystalBonus) << label;
        EXPECT_EQ(rewards.doubled, c.doubled == 1) << label;
    }
    // The caption depends on the group flag, and the amount is passed in already worked out.
    EXPECT_EQ(FightEndGroupDupWinUI::bonusText(true, 25), "+25(奖励加成20%)");
    EXPECT_EQ(FightEndGroupDupWinUI::bonusText(false, 0), "+0(单人挑战无奖励加成)");
}

TEST_F(TeamDupWindowsTest, TheWinWindowShowsTheDifficultysRewardsAndClearsTheRoom) {
    struct Case {
        std::uint32_t dupid;
        std::uint8_t group, doubled;
        std::string score, scoreBonus, crystals, crystalBonus;
    };
    // The amounts come from the loaded table: difficulty 1 gives 100 and 39, difficulty 3 gives
    // 121 and 47. They match rows of the rule case above, so a difference seen here alone points
    // to the drawing or to the table.
    for (const Case& c :
         std::vector<Case>{{1, 1, 0, "100", "+20(奖励加成20%)", "39", "+8(奖励加成20%)"},
                           {1, 1, 1, "200", "+40(奖励加成20%)", "39", "+8(奖励加成20%)"},
                           {3, 1, 0, "121", "+25(奖励加成20%)", "47", "+10(奖励加成20%)"},
                           {1, 0, 0, "100", "+0(单人挑战无奖励加成)", "39", "+0(单人挑战无奖励加成)"}}) {
        // The window clears the room and the difficulty, so they are set again for each row.
        // Without that, the checks for their absence would hold from the second row on for no
        // reason.
        GroupDupDataPool::get().setRoomUuid(std::string("room-1"));
        GroupDupDataPool::get().setCurDupCfg(gamedata::groupDupRowOf(c.dupid));
        pkt::SC_TeamDupResult result;
        result.dupid = c.dupid;
        result.winflag = true;
        result.isgroup = c.group;
        result.istimelimit = c.doubled;
        winFight(result);
        auto window = client_->window<FightEndGroupDupWinUI>(eUI::UI_GROUPDUP_BATTLE_WINUI);
        ASSERT_TRUE(window) << "dupid " << c.dupid;
        EXPECT_TRUE(window->bindMisses().empty()) << ::testing::PrintToString(window->bindMisses());
        EXPECT_TRUE(visible("//Panel_reward"));
        EXPECT_FALSE(visible("//Text_empty"));
        EXPECT_EQ(text("//Text_score"), c.score);
        EXPECT_EQ(text("//Text_scoreBonus"), c.scoreBonus);
        EXPECT_EQ(text("//Text_crystal"), c.crystals);
        EXPECT_EQ(text("//Text_crystalBonus"), c.crystalBonus);
        EXPECT_EQ(visible("//Image_double"), c.doubled == 1);
        // The shipped rows hold an item and the crystals: only the item takes a slot.
        EXPECT_TRUE(visible("//Panel_item1"));
        EXPECT_EQ(text("//Panel_item1//Text_name"), "神界挑战宝箱");
        EXPECT_EQ(text("//Panel_item1//Text_count"), "x1");
        // The crystals have their own text above, so they must not fill a second cell.
        EXPECT_FALSE(visible("//Panel_item2"));
        EXPECT_FALSE(GroupDupDataPool::get().guidOfRoom);
        EXPECT_FALSE(GroupDupDataPool::get().curDupcfg);
        EXPECT_TRUE(GroupDupDataPool::get().battleResult) << "the result stays stored";
        client_->close(eUI::UI_GROUPDUP_BATTLE_WINUI);
        client_->step();
    }
}

TEST_F(TeamDupWindowsTest, AResultWithoutADifficultyShowsTheEmptyLabelAndLeavesTheRoomAlone) {
    // 0 stands for no difficulty and 999 has no row in the table; both must end the same way.
    for (const std::uint32_t dupid : {0u, 999u}) {
        GroupDupDataPool::get().setRoomUuid(std::string("room-1"));
        // The pool holds a valid difficulty, 2, while the reply names none. The empty label
        // therefore also proves that the stored one is not used in its place.
        GroupDupDataPool::get().setCurDupCfg(gamedata::groupDupRowOf(2));
        pkt::SC_TeamDupResult result;
        result.dupid = dupid;
        result.isgroup = 1;
        winFight(result);
        // The window still has to open, so the player is not left without a result.
        ASSERT_TRUE(client_->isOpen(eUI::UI_GROUPDUP_BATTLE_WINUI)) << dupid;
        EXPECT_FALSE(visible("//Panel_reward")) << dupid;
        EXPECT_TRUE(visible("//Text_empty")) << dupid;
        // The clearing belongs to a result with rewards; here both the room and the difficulty
        // must survive.
        EXPECT_EQ(GroupDupDataPool::get().guidOfRoom, std::optional<std::string>("room-1")) << dupid;
        EXPECT_TRUE(GroupDupDataPool::get().curDupcfg) << dupid;
        client_->close(eUI::UI_GROUPDUP_BATTLE_WINUI);
        client_->step();
    }
}

TEST_F(TeamDupWindowsTest, TheBackgroundClosesOnlyAfterTheCellsAndAFirstWinEndsWithTheTip) {
    // The first win comes first and the repeat second, so a tip carried over from one round to the
    // next would be noticed.
    for (const std::uint8_t first : {1, 0}) {
        // The list is filled by a listener that runs for the whole case, so each round starts from
        // empty.
        tips_.clear();
        pkt::SC_TeamDupResult result;
        result.dupid = 1;
        result.isfirst = first;
        winFight(result);
        auto window = client_->window<FightEndGroupDupWinUI>(eUI::UI_GROUPDUP_BATTLE_WINUI);
        ASSERT_TRUE(window);
        // The tap's own return value is ignored: what counts is that the window is still open
        // after it.
        client_->tap("//Panel_bg");
        client_->step();
        EXPECT_TRUE(client_->isOpen(eUI::UI_GROUPDUP_BATTLE_WINUI)) << "a tap before the cells have played";
        // Long enough for the cells to finish playing. The window must then report itself armed,
        // which is when the background starts to close it.
        client_->runFor(1.6);
        ASSERT_TRUE(window->isArmed());
        ASSERT_TRUE(client_->tap("//Panel_bg"));
        client_->step();
        EXPECT_FALSE(client_->isOpen(eUI::UI_GROUPDUP_BATTLE_WINUI));
        if (first == 1) {
            // The comparison with a one-element vector also rules out a tip shown twice.
            EXPECT_EQ(tips_, std::vector<std::string>{FightEndGroupDupWinUI::kFirstWinTip});
        } else {
            EXPECT_TRUE(tips_.empty()) << ::testing::PrintToString(tips_);
        }
    }
}

TEST_F(TeamDupWindowsTest, TheFirstTitleWhoseScoreAndRankAreMetIsChosen) {
    struct Case {
        std::int64_t score, rank;
        const char* title;
    };
    // Score and rank must both be met. At 12000, rank 3 earns the best title and rank 4 falls to
    // the second. At 9000 the score limits rank 2 to the third title, and rank 21 drops further. A
    // rank of 1 does not help a score of 499, which is one short of the 500 that earns the title
    // above the lowest. The rank of 999999999 shows that this title asks for no place.
    for (const Case& c : std::vector<Case>{{12000, 3, "统领诸神"},
                                           {12000, 4, "睥睨众生"},
                                           {9000, 2, "万魂Vashtor"},
                                           {9000, 21, "下级神祗"},
                                           {499, 1, "默默无闻"},
                                           {500, 999999999, "小有名气"},
                                           {0, 999999999, "默默无闻"}}) {
        const auto title = getTitleCfg(c.score, c.rank);
        ASSERT_TRUE(title) << c.score << " at " << c.rank;
        EXPECT_EQ(title->name, c.title) << c.score << " at " << c.rank;
    }
    // Only attr is copied from the first row of the table, the best title, which shows that the
    // lines are built from that field alone.
    gamedata::GongzhantitleRow best;
    best.attr = gamedata::loader().table<gamedata::GongzhantitleRow>().sequence().front()->attr;
    EXPECT_EQ(GroupDupRankUI::attrLines(best),
              (std::vector<std::string>{"PvP伤害加成+15%", "PvP伤害减免+15%"}));
    // A fraction becomes a percentage without trailing zeros: 0.125 gives "12.5" and 0.1 gives
    // "10", not "10.0".
    EXPECT_EQ(GroupDupRankUI::percentText(0.1), "10");
    EXPECT_EQ(GroupDupRankUI::percentText(0.125), "12.5");
    EXPECT_TRUE(GroupDupRankUI::attrLines(gamedata::GongzhantitleRow{}).empty());
}

TEST_F(TeamDupWindowsTest, TheRewardTabShowsTheOwnTierAndTheNextOne) {
    struct Case {
        int place;
        std::string myRank, own1, nextRank, next1;
        bool noReward;
    };
    // The next rank is the lowest place of the tier above. Place 7 therefore aims at 5, the end of
    // the tier from 4 to 5, and place 12 aims at 10. Place 1 has nothing above it and sees its own
    // tier again. A player off the list has no reward and aims at 50, the end of the last tier.
    for (const Case& c : std::vector<Case>{{7, "7", "x2", "5", "x3", false},
                                           {1, "1", "x6", "1", "x6", false},
                                           {12, "12", "x5", "10", "x2", false},
                                           {0, "未上榜", "", "50", "x3", true}}) {
        // The list holds 12 entries in every row, so the place is all that changes.
        auto window = openRank(listWithMeAt(12, c.place));
        ASSERT_TRUE(window) << c.place;
        // The reward tab is the one the window starts on; no tab is tapped here.
        EXPECT_EQ(window->pageIndex(), 1);
        EXPECT_TRUE(visible("//Panel_reward"));
        EXPECT_FALSE(visible("//Panel_rank"));
        EXPECT_EQ(items("//ListView_reward"), 8u);
        EXPECT_EQ(text("//Panel_reward//Text_myRank"), c.myRank) << c.place;
        EXPECT_EQ(visible("//Panel_reward//Text_noReward"), c.noReward) << c.place;
        EXPECT_EQ(visible("//Image_myReward1"), !c.noReward) << c.place;
        // The count is compared only where the reward picture is shown.
        if (!c.noReward) {
            EXPECT_EQ(text("//Image_myReward1//Text_count"), c.own1) << c.place;
        }
        EXPECT_FALSE(visible("//Image_myReward2")) << "each tier holds one reward";
        EXPECT_EQ(text("//Text_nextRank"), c.nextRank) << c.place;
        EXPECT_EQ(text("//Image_nextReward1//Text_count"), c.next1) << c.place;
    }
    // The rows: crowns for the first three tiers, "第4~5名" after; one reward, moved to the single place.
    auto* list = dynamic_cast<engine::ui::ListView*>(client_->find("//ListView_reward"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 8u);
    // Looks among the row's own children, so equal names in other rows cannot be picked up by
    // mistake.
    const auto part = [](engine::Node* row, const char* name) { return row->getChildByName(name); };
    EXPECT_TRUE(part(list->getItem(0), "Image_crown")->isVisible());
    EXPECT_FALSE(part(list->getItem(0), "Text_rank")->isVisible());
    // Index 3 is the fourth tier, the first that spans more than one place and so the first with a
    // text in place of a crown.
    auto* fourth = dynamic_cast<engine::ui::Text*>(part(list->getItem(3), "Text_rank"));
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->isVisible());
    EXPECT_EQ(fourth->getString(), "第4~5名");
    EXPECT_FALSE(part(list->getItem(3), "Image_crown")->isVisible());
    EXPECT_FALSE(part(list->getItem(3), "Panel_item2")->isVisible());
    EXPECT_EQ(part(list->getItem(3), "Panel_item1")->getPosition(),
              part(list->getItem(3), "Panel_single")->getPosition());
}

TEST_F(TeamDupWindowsTest, TheTitleTabShowsTheOwnTitleAndTheNextOne) {
    struct Case {
        int place;
        double value;
        std::string current, next;
        bool currentAttrs;
    };
    // Without an entry the player gets the lowest title, which has no attributes. At 12000, place
    // 4 misses the best title by its rank alone. The holder of the best title sees it as the next
    // one too. At 499, place 2 changes nothing, because the score is one short.
    for (const Case& c : std::vector<Case>{{0, 0, "默默无闻", "小有名气", false},
                                           {4, 12000, "睥睨众生", "统领诸神", true},
                                           {1, 12000, "统领诸神", "统领诸神", true},
                                           {2, 499, "默默无闻", "小有名气", false}}) {
        auto window = openRank(listWithMeAt(5, c.place, c.value));
        ASSERT_TRUE(window);
        // openRank gives a fresh window on page 1, so the tab has to be tapped in every round.
        ASSERT_TRUE(client_->tap("//Button_tab2"));
        client_->step();
        EXPECT_EQ(window->pageIndex(), 2);
        EXPECT_TRUE(visible("//Panel_title"));
        EXPECT_EQ(items("//ListView_title"), 7u);
        EXPECT_EQ(text("//Panel_curTitle//Text_name"), c.current) << c.place;
        EXPECT_EQ(visible("//Panel_curTitle//Image_noAttr"), !c.currentAttrs) << c.place;
        EXPECT_EQ(visible("//Panel_curTitle//Text_attr1"), c.currentAttrs) << c.place;
        EXPECT_EQ(text("//Panel_nextTitle//Text_name"), c.next) << c.place;
        // The next title is never the lowest one, so it has attributes in every row, and the label
        // for none stays hidden.
        EXPECT_TRUE(visible("//Panel_nextTitle//Text_attr1"));
        EXPECT_TRUE(visible("//Panel_nextTitle//Text_attr2"));
        EXPECT_FALSE(visible("//Panel_nextTitle//Image_noAttr"));
    }
    // Reads the window left open by the last row of the table above, whose next title is the
    // second lowest. A row added at the end would change what this and the checks below see.
    EXPECT_EQ(text("//Panel_nextTitle//Text_attr1"), "PvP伤害加成+3%");
    // Titles without a rank requirement show 0 in that column; the best one shows its 3.
    auto* list = dynamic_cast<engine::ui::ListView*>(client_->find("//ListView_title"));
    ASSERT_NE(list, nullptr);
    // Rows count from 0, from the best title down to the lowest at index 6.
    const auto sortOf = [list](std::size_t row) {
        return dynamic_cast<engine::ui::Text*>(list->getItem(row)->getChildByName("Text_needSort"))
            ->getString();
    };
    EXPECT_EQ(sortOf(0), "3");
    EXPECT_EQ(sortOf(3), "0");
    EXPECT_TRUE(list->getItem(6)->getChildByName("Image_noAttr")->isVisible());
}

TEST_F(TeamDupWindowsTest, TheRankingTabListsTheEntriesWithTheirRewardsAndTheOwnScoreFromTheBaseInfo) {
    // Set before the ranking opens. The 4321 differs from the 777 given to the list, so the text
    // shows which of the two was used.
    pkt::SC_TeamDupMain base;
    base.score = 4321;
    GroupDupDataPool::get().setBaseInfo(base);
    // 52 entries reach two places past the last reward tier, which ends at 50.
    pkt::SC_GetSortData reply = listWithMeAt(52, 7, 777);
    reply.sortlist[0].name = "<b>粗体</b>";
    auto window = openRank(reply);
    ASSERT_TRUE(window);
    ASSERT_TRUE(client_->tap("//Button_tab3"));
    client_->step();
    ASSERT_EQ(items("//ListView_rank"), 52u);
    EXPECT_EQ(text("//Panel_rank//Text_myRank"), "7");
    EXPECT_EQ(text("//Panel_rank//Text_myScore"), "4321") << "the base info's score, not the list's value";
    auto* list = dynamic_cast<engine::ui::ListView*>(client_->find("//ListView_rank"));
    // Row numbers count from 0, so the place is the row plus one. A child that is missing or is no
    // Text gives null.
    const auto label = [list](std::size_t row, const char* name) {
        return dynamic_cast<engine::ui::Text*>(list->getItem(row)->getChildByName(name));
    };
    EXPECT_EQ(label(0, "Text_name")->getString(), "<b>粗体</b>") << "a name is plain text";
    // The first place has no text for its rank, while the fourth does.
    EXPECT_FALSE(label(0, "Text_rank")->isVisible());
    EXPECT_EQ(label(3, "Text_rank")->getString(), "第4名");
    // Row 6 is the player's own entry. It shows the value from the list, although the panel's own
    // score comes from the base info.
    EXPECT_EQ(label(6, "Text_score")->getString(), "神界积分：777");
    EXPECT_EQ(label(6, "Text_rewardCount1")->getString(), "x2");
    EXPECT_EQ(label(6, "Text_rewardName1")->getString(), "神界荣耀宝箱");
    // The tier holds one reward, so the second name stays hidden, as in the reward tab.
    EXPECT_FALSE(label(6, "Text_rewardName2")->isVisible());
    EXPECT_FALSE(label(50, "Text_rewardName1")->isVisible()) << "place 51 is beyond the last tier";
    EXPECT_FALSE(label(50, "Text_rewardCaption1")->isVisible());
    // Back on the first tab, its list is kept.
    ASSERT_TRUE(client_->tap("//Button_tab1"));
    client_->step();
    EXPECT_EQ(items("//ListView_reward"), 8u);
    ASSERT_TRUE(client_->tap("//Button_tab3"));
    client_->step();
    // A head asks for that player's lineup, without a server id.
    auto* head = dynamic_cast<engine::ui::Widget*>(list->getItem(1)->getChildByName("Image_head"));
    ASSERT_NE(head, nullptr);
    // Taps the node itself, since the rows share their child names and a path would not say which
    // row is meant.
    engine::ui::tap(*head);
    client_->step();
    const auto look = client_->lastSent<pkt::CS_KFLookPlayer>(PktType::CS_KFLookPlayer);
    ASSERT_TRUE(look);
    // Row 1 is the second place, whose entry was given the id "p2".
    EXPECT_EQ(look->targetId, "p2");
    EXPECT_EQ(look->gsid, 0u);
}

TEST_F(TeamDupWindowsTest, AnEmptyRankingShowsNoRowsAndThePlayerAsNotRanked) {
    // The index is set even though the list is empty; it tells the client which ranking the reply
    // belongs to.
    pkt::SC_GetSortData reply;
    reply.index = toIndex(SortType::TeamDupScore);
    auto window = openRank(reply);
    ASSERT_TRUE(window);
    // Without an own entry there is no rank info, and the texts must cope with that.
    EXPECT_FALSE(window->myRankInfo());
    ASSERT_TRUE(client_->tap("//Button_tab3"));
    client_->step();
    EXPECT_EQ(items("//ListView_rank"), 0u);
    EXPECT_EQ(text("//Panel_rank//Text_myRank"), "未上榜");
    ASSERT_TRUE(client_->tap("//Button_close2"));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_GROUPDUP_RANKUI));
}

TEST_F(TeamDupWindowsTest, ThePreviewShowsTheHardestDifficultyOfTheDayAndSwitchesDays) {
    // The rows are copied, so the added day and the changed name do not reach the loaded table
    // that other cases use.
    std::vector<gamedata::GongzhanshenjieRow> rows;
    for (const gamedata::GongzhanshenjieRow* row :
         gamedata::loader().table<gamedata::GongzhanshenjieRow>().sequence()) {
        rows.push_back(*row);
    }
    // A day with one row and one item, so switching to it has to change the texts and also empty
    // the second cell.
    gamedata::GongzhanshenjieRow tuesday;
    tuesday.defineid = 6;
    tuesday.week = 2;
    tuesday.name = "周二首领";
    tuesday.Characteristics = "免疫控制";
    tuesday.item = {{4, 40538, 1}};
    rows.push_back(tuesday);
    // Index 4 is the row with defineid 5, the one chosen for day 1. The new name makes it
    // recognisable in the window, and the ASSERT below fails if the table's order no longer fits.
    rows[4].name = "周一最难";
    ASSERT_EQ(GroupDupPreviewUI::rowOfDay(rows, 1)->defineid, 5);
    // No row has week 3, so there is nothing to return for that day.
    EXPECT_FALSE(GroupDupPreviewUI::rowOfDay(rows, 3));

    // The rows and the first day are passed as arguments, so the window shows this list and not
    // the table's own.
    ASSERT_TRUE(client_->open(eUI::UI_GROUPDUP_PREVIEWUI, GroupDupPreviewUI::Args{rows, 1}).value_or(false));
    client_->step();
    auto window = client_->window<GroupDupPreviewUI>(eUI::UI_GROUPDUP_PREVIEWUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty()) << ::testing::PrintToString(window->bindMisses());
    EXPECT_EQ(text("//Text_bossName"), "周一最难");
    EXPECT_TRUE(visible("//Button_week1//Image_select"));
    EXPECT_FALSE(visible("//Button_week2//Image_select"));
    EXPECT_TRUE(visible("//Panel_item2")) << "the item and the crystals";
    EXPECT_FALSE(visible("//Panel_item1//Text_count"));

    // The added row has one item and no crystals, so the second cell that Monday filled must be
    // hidden again, and the selection mark must move.
    ASSERT_TRUE(client_->tap("//Button_week2"));
    client_->step();
    EXPECT_EQ(window->currentDay(), 2);
    EXPECT_EQ(text("//Text_bossName"), "周二首领");
    EXPECT_EQ(text("//Text_feature"), "免疫控制");
    EXPECT_FALSE(visible("//Button_week1//Image_select"));
    EXPECT_TRUE(visible("//Button_week2//Image_select"));
    EXPECT_TRUE(visible("//Panel_item1"));
    EXPECT_FALSE(visible("//Panel_item2"));

    // A tap on the main panel closes it, after the closing animation.
    // A bare spot of the panel, clear of the buttons and cells.
    ASSERT_TRUE(client_->tapAt({540, 300}));
    // The closing animation runs first, so a single step would still find the window open.
    client_->runFor(1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_GROUPDUP_PREVIEWUI));
}

}  // namespace
