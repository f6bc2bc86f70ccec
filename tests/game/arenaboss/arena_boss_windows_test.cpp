// The server boss's windows over the arena pool: the challenge checks in their order, the drawing of the
// ruler and its lives, the end of the day, the damage ranking's three tabs and the fight end.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/public/ArenaPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/arena/ArenaLookDownServiceRankUI.h"
#include "app/ui/arena/ArenaLookDownServiceUI.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/fightend/FightendWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// 2026-12-28 00:00 in the server's zone (UTC+8).
constexpr std::int64_t kDayStart = 1798387200;
constexpr std::int64_t kHour = 3600;

// Gives epoch seconds on the fixed day, so at(12, 30) is kDayStart + 43200 + 1800. The hour is not
// checked against 23, and a larger one runs into the next day.
std::int64_t at(int hour, int minute) {
    return kDayStart + hour * kHour + minute * 60;
}

// A living ruler that is not resting, which cases change field by field. The hit points have
// fractions so that cutting them to whole numbers shows in the drawn text, and the name carries
// tags to show that they are not interpreted. Time counts the challenges used, so 2 of 5 leaves 3.
pkt::SC_LookDownService_Main ruler() {
    pkt::SC_LookDownService_Main boss;
    boss.playerid = "ruler";
    boss.Name = "<b>统治者</b>";
    boss.Hp = 1000.7;
    boss.SurplusBlood = 400.9;
    boss.lifeNum = 3;
    boss.Job = "1";
    boss.Hurt = 12;
    boss.Rank = 4;
    boss.Time = 2;
    boss.color = 5;
    return boss;
}

// One row of the damage ranking or of the lucky list. The shown name is derived from the id, so a
// case can tell by the text which entry a row drew.
pkt::LookDownServicetData entry(const std::string& id, double hurt) {
    pkt::LookDownServicetData one;
    one.playerid = id;
    one.name = "name-" + id;
    one.icon = 21001;
    one.color = 4;
    one.zdl = 123456;
    one.hurt = hurt;
    return one;
}

// Runs the boss windows on a fresh client for each test, with the clock fixed inside the open
// hours and the tips collected in a list. Boss data goes in as a server packet and reaches the
// windows through the arena pool, so a case can push it before or after a window is open. The
// player's id is "me", and a case makes the player the ruler or a ranked entry by using that id in
// a packet.
class ArenaBossTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The client comes first because the data folder lies inside its temporary directory.
        client_ = std::make_unique<TestClient>();
        data_ = std::make_unique<DataFolder>(client_->tempDir() / "boss-data");
        // lookdownservice 5 for every VIP level the cases use.
        std::string rows = "{";
        for (int vip : {0, 6, 7, 11, 12}) {
            // Rows are joined by a comma before every one but the first. The test for the first
            // row is the value 0, so 0 must stay at the head of the list or the JSON breaks.
            rows += (vip == 0 ? "" : ",") + std::string("\"") + std::to_string(vip) +
                    "\": {\"defineid\": " + std::to_string(vip) + ", \"lookdownservice\": 5}";
        }
        data_->table("viptimes", rows + "}");
        client_->connectGameServer();
        client_->enterMainScene();
        PlayerData::get().guid = "me";
        // With no offset between server and client, the fixed clock below is also the server's
        // time, and the hour checks see exactly the hour a case sets.
        PlayerData::get().diffTime = 0;
        // The waiting layer closes on its awaited reply once the guide module is there.
        CoreHooks::get().isGuideLoaded = [] { return true; };
        // Each tip is kept as text, in order. Cases clear the list before the step they check,
        // because earlier steps may have added to it.
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        // Probes take the place of the formation and help windows, so a case can check that one
        // opened without needing its real content.
        for (const WindowId probe : std::initializer_list<WindowId>{eUI::UI_BuZhen, eUI::UI_HELP}) {
            probeWindow(probe);
        }
        engine::Clock::setFixed(static_cast<double>(at(12, 30)));
        client_->step();
    }

    // Members are destroyed in reverse order of declaration, which would take the tips and the
    // data folder away before the client. Resetting it here lets the client shut down while both
    // still exist.
    void TearDown() override { client_.reset(); }

    // The step lets the client handle the packet, so the pool and an open window are up to date
    // when this returns.
    void pushBoss(const pkt::SC_LookDownService_Main& boss) {
        client_->push(PktType::SC_LookDownService_Main, boss);
        client_->step();
    }

    // A new record is assigned first, so that there is one to write the level to and nothing of an
    // earlier case remains in it.
    void setVip(std::int64_t level) {
        PlayerData::get().vip = VipRecord{};
        PlayerData::get().vip->level = level;
    }

    // Returns null when the window did not open. It sends no boss data itself, so a case that
    // reads the drawing pushes a ruler first.
    std::shared_ptr<ArenaLookDownServiceUI> openBoss() {
        client_->open(eUI::UI_ArenaLookDownServiceUI);
        client_->step();
        return client_->window<ArenaLookDownServiceUI>(eUI::UI_ArenaLookDownServiceUI);
    }

    // Null when nothing is found at the path or the node is of another type.
    template <class T>
    T* node(const std::string& path) {
        return dynamic_cast<T*>(client_->find(path));
    }

    std::unique_ptr<TestClient> client_;
    std::unique_ptr<DataFolder> data_;
    std::vector<std::string> tips_;
};

TEST_F(ArenaBossTest, AChallengeIsRefusedByTheFirstFailingCheckAndOtherwiseSentAsABossFight) {
    // A case with a tip must be refused with exactly that text and send nothing. One without a tip
    // must send the fight.
    struct Case {
        const char* what;
        std::int64_t time;
        double surplus;
        std::uint32_t rest;
        const char* rulerId;
        std::int64_t vip;
        std::uint8_t used;
        std::optional<std::string> tip;
    };
    // The checks run in the order hours, dead ruler, rest, own ruler, challenges left. Rows that
    // break two rules show it: at 11:59 with -5 hit points the hours answer, and at 13:00 with -5
    // points and a rest of 10 the death answers. With all 5 challenges used, VIP 6 is pointed to
    // VIP 7 and VIP 11 to VIP 12, while VIP 12 gets the plain refusal.
    const Case cases[] = {
        {"17:59 sends", at(17, 59), 400, 0, "ruler", 0, 2, std::nullopt},
        {"18:00 is closed", at(18, 0), 400, 0, "ruler", 0, 2, "活动在每日12点开放,18点结束!"},
        {"11:59 is closed, before a dead ruler", at(11, 59), -5, 0, "ruler", 0, 2,
         "活动在每日12点开放,18点结束!"},
        {"a dead ruler, before its rest", at(13, 0), -5, 10, "ruler", 0, 2, "全服玩家挑战神界统治者成功！"},
        {"resting, before the ruler itself", at(13, 0), 400, 10, "me", 0, 2, "神界统治者休息中"},
        {"the ruler itself", at(13, 0), 400, 0, "me", 0, 2, "不能攻击自己"},
        {"VIP 6 without challenges", at(13, 0), 400, 0, "ruler", 6, 5, "VIP7增加挑战次数"},
        {"VIP 11 without challenges", at(13, 0), 400, 0, "ruler", 11, 5, "VIP12增加挑战次数"},
        {"VIP 12 without challenges", at(13, 0), 400, 0, "ruler", 12, 5, "挑战次数不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Clock::setFixed(static_cast<double>(c.time));
        setVip(c.vip);
        pkt::SC_LookDownService_Main boss = ruler();
        boss.SurplusBlood = c.surplus;
        boss.cantime = c.rest;
        boss.playerid = c.rulerId;
        boss.Time = c.used;
        pushBoss(boss);
        // The type is put back to 0 because the pool outlives a case. Otherwise a boss type left
        // by an earlier fight would satisfy the check below.
        BattleDataPool::get().setBattleType(0);
        tips_.clear();
        const std::size_t sentBefore = client_->sentCount(PktType::CS_LookDownService_Fight);
        // The window is never opened here. The click handler takes its decision from the pool, the
        // player's data and the clock, so a bare object is enough.
        ArenaLookDownServiceUI ui;
        ui.onClickFight();
        const std::size_t sent = client_->sentCount(PktType::CS_LookDownService_Fight) - sentBefore;
        if (c.tip) {
            // The whole list is compared, so a second tip from a later check would fail the case
            // too.
            EXPECT_EQ(tips_, std::vector<std::string>{*c.tip});
            EXPECT_EQ(sent, 0u);
        } else {
            EXPECT_TRUE(tips_.empty());
            EXPECT_EQ(sent, 1u);
            // The battle type has to be set along with the request, as it marks the coming fight
            // as a boss fight.
            EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_LOOKDOWNSERVICE_BATTLE);
        }
    }
}

TEST_F(ArenaBossTest, TheWindowDrawsTheRulerItsLivesAndTheChallengesLeft) {
    pushBoss(ruler());
    const auto window = openBoss();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(client_->text("//Label_count_tip"), "挑战次数：3/5");
    EXPECT_EQ(client_->text("//Label_paiming"), "4");
    EXPECT_EQ(client_->text("//Text_boss_name"), "<b>统治者</b>") << "a server name is plain text";
    // Both numbers are cut and not rounded: 400.9 becomes 400 and 1000.7 becomes 1000. The bar is
    // filled from the cut values, 400 / 1000 = 40 percent, where the raw ones would give about
    // 40.06.
    EXPECT_EQ(client_->text("//Text_life_value"), "400/1000");
    EXPECT_FLOAT_EQ(node<engine::ui::LoadingBar>("//LoadingBar_life")->getPercent(), 40);
    EXPECT_EQ(client_->text("//font_lift"), "x3");
    EXPECT_TRUE(client_->find("//ArmatureNode_1")->isVisible());
    EXPECT_FALSE(client_->find("//ArmatureNode_2")->isVisible());
    EXPECT_TRUE(client_->find("//fightAni")->isVisible());
    EXPECT_FALSE(client_->find("//Image_7")->isVisible());

    // The bar's texture depends on the number of lives left, and a second image behind it previews
    // the bar of the following life.
    struct Lives {
        std::uint32_t lifeNum;
        const char* current;
        std::optional<std::string> next;
    };
    // With one life left there is no following bar, so the preview must be hidden. The preview for
    // 10 lives has the same texture as the bar for 1 life, so the textures repeat over the lives.
    const Lives lives[] = {{1, "peakroad/jindutiao_zi.png", std::nullopt},
                           {13, "moshen/jinudtiao1.png", "peakroad/jingdutiao_lan.png"},
                           {10, "peakroad/jingdutiao_hong.png", "peakroad/jindutiao_zi.png"}};
    for (const Lives& l : lives) {
        SCOPED_TRACE(l.lifeNum);
        pkt::SC_LookDownService_Main boss = ruler();
        boss.lifeNum = l.lifeNum;
        pushBoss(boss);
        EXPECT_EQ(node<engine::ui::LoadingBar>("//LoadingBar_life")->getTextureFile(), l.current);
        auto* next = node<engine::ui::ImageView>("//Image_next_life");
        EXPECT_EQ(next->isVisible(), l.next.has_value());
        if (l.next) {
            EXPECT_EQ(next->getRenderFile(), *l.next);
        }
    }

    // A dead ruler that is also unranked and resting. Rank 0 is drawn as a text, -3 hit points are
    // drawn as 0, and the rest panel stays hidden despite the 20 seconds, because death takes
    // precedence over the rest.
    pkt::SC_LookDownService_Main dead = ruler();
    dead.Rank = 0;
    dead.lifeNum = 0;
    dead.SurplusBlood = -3;
    dead.cantime = 20;
    dead.Job = "0";
    pushBoss(dead);
    EXPECT_EQ(client_->text("//Label_paiming"), "未上榜");
    EXPECT_EQ(client_->text("//Text_life_value"), "0/1000");
    EXPECT_TRUE(client_->find("//Image_7")->isVisible());
    EXPECT_FALSE(client_->find("//fightAni")->isVisible());
    EXPECT_FALSE(client_->find("//Panel_nextTips")->isVisible());
    EXPECT_TRUE(client_->find("//ArmatureNode_2")->isVisible()) << "job 0 is the female figure";
    EXPECT_EQ(node<engine::ui::ImageView>("//Image_tou")->getRenderFile(), "peakroad/touxiang_nv.png");
    tips_.clear();
    // The click on the open window gives the same answer as the bare object in the challenge
    // cases.
    window->onClickFight();
    EXPECT_EQ(tips_, std::vector<std::string>{"全服玩家挑战神界统治者成功！"});

    // Hit points from a hostile server beyond any integer saturate instead of overflowing.
    pkt::SC_LookDownService_Main huge = ruler();
    // In C++ converting a double outside the range of the integer type is undefined, so the value
    // has to be limited before the cast. Here it ends at the largest 64-bit integer.
    huge.SurplusBlood = 2.97403e284;
    pushBoss(huge);
    ASSERT_TRUE(ArenaDataPool::get().getLookDownData());
    EXPECT_EQ(ArenaDataPool::get().getLookDownData()->CurrentHp, std::numeric_limits<std::int64_t>::max());
}

TEST_F(ArenaBossTest, TheRestPanelFollowsTheCountdownAndTheDaysEndClosesTheBossWindows) {
    pkt::SC_LookDownService_Main resting = ruler();
    // A rest of three seconds, which the four seconds run below outlast by one. The countdown must
    // stop at 0 and not go negative.
    resting.cantime = 3;
    pushBoss(resting);
    openBoss();
    EXPECT_TRUE(client_->find("//Panel_nextTips")->isVisible());
    EXPECT_FALSE(client_->find("//fightAni")->isVisible());
    client_->runFor(4);
    EXPECT_EQ(client_->text("//Text_next_time"), "0");
    EXPECT_FALSE(client_->find("//Panel_nextTips")->isVisible());
    EXPECT_TRUE(client_->find("//fightAni")->isVisible()) << "the invitation shows once the rest is over";

    // The formation window is opened on top of the boss window, so that the event has two windows
    // to close.
    client_->tap("//Button_buzhen");
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_BuZhen));
    tips_.clear();
    // The end of the day arrives as an event. One tip must appear, and the formation window opened
    // from the boss window must close with it.
    EventManager::sendEvent(EVT::LOOKDOWNSERVICE_END);
    client_->step();
    EXPECT_EQ(tips_, std::vector<std::string>{"Vashtor，活动已结束！"});
    EXPECT_FALSE(client_->isOpen(eUI::UI_BuZhen));
    EXPECT_FALSE(client_->isOpen(eUI::UI_ArenaLookDownServiceUI));
}

TEST_F(ArenaBossTest, TheRankingShowsTheBandsTheCrownedRanksAndThreeLuckyRows) {
    pkt::SC_LookDownServiceSort sort;
    for (int k = 1; k <= 5; ++k) {
        // Damage falls from 999 to 995, so the entries are already in ranking order. The fifth is
        // then given the player's id, which makes the own rank 5.
        sort.sortlist.push_back(entry("p" + std::to_string(k), 1000.0 - k));
    }
    sort.sortlist[4].playerid = "me";
    sort.lucklist.push_back(entry("lucky", 5));
    client_->push(PktType::SC_LookDownServiceSort, sort);
    client_->step();
    const auto window = client_->window<ArenaLookDownServiceRankUI>(eUI::UI_ArenaLookDownServiceRankUI);
    ASSERT_NE(window, nullptr) << "the ranking reply opens the window";
    EXPECT_EQ(window->selectedTab(), 2);

    const std::vector<std::string> bands{"第1名",     "第2名",         "第3名", "第4-19名",
                                         "第20-49名", "第50-最后一名", "幸运儿"};
    // Tables 1 and 2 hold rewards and share the same seven bands.
    for (int which : {1, 2}) {
        engine::ui::TableView* table = window->rewardTable(which);
        ASSERT_EQ(table->numberOfCells(), bands.size());
        for (std::size_t k = 0; k < bands.size(); ++k) {
            // The cell is asked from the delegate directly, so the ones scrolled out of view are
            // checked as well. The pointer has to be held while its children are read, since they
            // are found as raw pointers inside it.
            const engine::ui::TableViewCell::Ptr cell = table->getDelegate()->tableCellAtIndex(table, k);
            ASSERT_NE(cell, nullptr) << k;
            auto* rank =
                dynamic_cast<engine::ui::Text*>(cell->getChildByName("reward")->getChildByName("Text_rank"));
            ASSERT_NE(rank, nullptr);
            EXPECT_EQ(rank->getString(), bands[k]) << "table " << which << " cell " << k;
        }
    }

    engine::ui::TableView* ranking = window->rankingTable();
    ASSERT_EQ(ranking->numberOfCells(), 5u);
    // Four rows cover both kinds: indexes 0 to 2 have a crown picture and no number, and index 3,
    // rank 4, has the number and no crown.
    for (std::size_t k = 0; k < 4; ++k) {
        const engine::ui::TableViewCell::Ptr cell = ranking->getDelegate()->tableCellAtIndex(ranking, k);
        engine::Node* row = cell->getChildByName("player");
        const bool crowned = k < 3;
        EXPECT_EQ(row->getChildByName("Image_pm")->isVisible(), crowned) << k;
        EXPECT_EQ(row->getChildByName("Text_rank")->isVisible(), !crowned) << k;
        if (crowned) {
            EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(row->getChildByName("Image_pm"))->getRenderFile(),
                      "common/huangguan_" + std::to_string(k + 1) + ".png");
        }
    }
    EXPECT_EQ(window->myRank()->getString(), "5");

    const auto& luckyRows = window->luckyList()->getItems();
    // The lucky list has a fixed number of rows. The server sent one entry, so the remaining two
    // must be filled with the placeholder text.
    ASSERT_EQ(luckyRows.size(), ArenaLookDownServiceRankUI::kLuckyRows);
    const auto nameOf = [](const engine::Node::Ptr& row) {
        return dynamic_cast<engine::ui::Text*>(row->getChildByName("Text_name"))->getString();
    };
    EXPECT_EQ(nameOf(luckyRows[0]), "name-lucky");
    EXPECT_EQ(nameOf(luckyRows[1]), "敬请期待");
    EXPECT_EQ(nameOf(luckyRows[2]), "敬请期待");
}

TEST_F(ArenaBossTest, APlayerOutsideTheRankingKeepsTheLayoutsOwnRankText) {
    pkt::SC_LookDownServiceSort sort;
    // The single entry has another id than the player's, so no rank is found and the label must
    // keep its text instead of showing 0.
    sort.sortlist.push_back(entry("other", 10));
    client_->push(PktType::SC_LookDownServiceSort, sort);
    client_->step();
    const auto window = client_->window<ArenaLookDownServiceRankUI>(eUI::UI_ArenaLookDownServiceRankUI);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->myRank()->getString(), "未上榜");
}

TEST_F(ArenaBossTest, TheFightEndShowsTheDamageOfTheFightAndItsTapEndsTheBattle) {
    pkt::SC_LookDownService_Fight fight;
    // The fraction is above one half on purpose: the window must show 1234, while rounding would
    // give 1235.
    fight.dechp = 1234.8;
    client_->push(PktType::SC_LookDownService_Fight, fight);
    client_->step();
    // The full count can be compared because each test has its own client and nothing before this
    // asked for the boss.
    ASSERT_EQ(client_->sentCount(PktType::CS_LookDownService_Main), 1u)
        << "a fight reply fetches the boss again";
    // Stands for the server's answer to that request, so the fight end opens over current boss
    // data.
    pushBoss(ruler());
    client_->open(eUI::UI_ArenaLookDownServiceFightEnd);
    // Gives the window time to appear, since being shown is checked separately from being open and
    // the tap needs a window on screen.
    client_->runFor(5);
    ASSERT_TRUE(client_->isShown(eUI::UI_ArenaLookDownServiceFightEnd));
    EXPECT_EQ(client_->text("//Text_11"), "1234");
    EXPECT_TRUE(client_->tap("//Panel_Bg"));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_ArenaLookDownServiceFightEnd));
}

}  // namespace
