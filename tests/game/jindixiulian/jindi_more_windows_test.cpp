/*
 * Drives the land windows through a test client: a server reply is fed in, a window is opened,
 * widgets are tapped by path, and the sent packets, the open windows and the shared JinDiData
 * state are checked. JinDiData holds the land list and the id of the opened land between steps, so
 * a test loads the lands and sets that id before it opens a window that depends on them. Battle
 * results reach the result windows in the same way, through BattleDataPool. The power text and the
 * skill cells are computed by plain functions and are checked without a window.
 */
#include "JinDiFixture.h"

#include "app/public/JinDiPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/jindixiulian/JinDiChallengeUI.h"
#include "app/ui/jindixiulian/JinDiFriendUI.h"
#include "app/ui/jindixiulian/JinDiOneKey.h"
#include "app/ui/jindixiulian/JinDiRules.h"
#include "app/ui/jindixiulian/JinDiSkillUI.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"
#include "app/ui/tequan/TeQuanActiveDataPool.h"
#include "engine/base/Log.h"
#include "engine/ui/ListView.h"

#include <algorithm>
#include <initializer_list>

namespace jinditest {
namespace {

// Takes the challenge, one-key, skill and friend list windows out of the probed list, because the
// tests here tap their widgets and fetch classes such as JinDiOneKey and JinDiSkill from these
// ids. Further windows are added to the list in their place.
class JinDiMoreTest : public JinDiTest {
  protected:
    std::vector<WindowId> probed() const override {
        auto ids = JinDiTest::probed();
        for (const WindowId real :
             std::initializer_list<WindowId>{eUI::UI_JinDiChallengeUI, eUI::UI_JinDiOneKey,
                                             eUI::UI_JINDI_SKILL, eUI::UI_FriendJinDlistUI}) {
            // std::erase does nothing when the id is absent, so this still works if the base
            // fixture stops probing one of these windows.
            std::erase(ids, real);
        }
        ids.push_back(eUI::UI_JINDI_SKILL_INFO);
        ids.push_back(eUI::UI_SelXunLuoKnightUI);
        ids.push_back(eUI::UI_ShopPurchasePower);
        ids.push_back(eUI::UI_ShopGoldNotEnough);
        return ids;
    }
};

// --- Land challenge and results ---

TEST_F(JinDiTest, RecommendedPowerInTenThousands) {
    // Below 10000 the number is printed in full. From there on it is divided by 10000 and the
    // remainder is dropped, not rounded: 25000 gives 2, where rounding up would give 3.
    EXPECT_EQ(JinDiChallengeUI::powerText(9999), "9999");
    EXPECT_EQ(JinDiChallengeUI::powerText(10000), "1万");
    EXPECT_EQ(JinDiChallengeUI::powerText(25000), "2万");
}

// Follows a conquest from the window to the server and back. Land 1 starts open and conquered,
// land 2 open but not conquered, and land 3 closed, so the reply for land 2 has both a land to
// mark and a next land to open.
TEST_F(JinDiMoreTest, TheChallengeShowsTheOpenedLandAndAsksForItsConquest) {
    reply(PktType::SC_OpenJdxl, landList({{1, 1}, {1, 0}, {0, 0}}, 0, 0));
    // Opening the window passes only its id, so the land to challenge has to be in JinDiData
    // first.
    JinDiData::setOpenLandID(2);
    client_->open(eUI::UI_JinDiChallengeUI);
    client_->step();
    EXPECT_EQ(client_->text("//Label_power_amount"), "24万") << "land 2's 240000";
    EXPECT_EQ(client_->text("//Label_dialog"), "想要通过此地，先打败我！");
    ASSERT_TRUE(client_->tap("//Button_challenge"));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_JinDiChallengeUI)) << "it closes before the request";
    const auto sent = client_->lastSent<pkt::CS_GainJinDi>(PktType::CS_GainJinDi);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->landid, 2);
    // The battle type is already set when the request goes out, before the server has answered.
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_JDXL);

    // The reply alone changes the lands: land 2 becomes conquered, and land 3, which was listed as
    // closed, becomes open.
    reply(PktType::SC_GainJinDi, pkt::SC_GainJinDi{2});
    EXPECT_TRUE(JinDiData::getLandIsGainByIdx(2));
    EXPECT_TRUE(JinDiData::getLandIsOpenByIdx(3));
}

// Each row gives a side as fighters and dead, so {6, 5} is a side with one fighter left. In the
// winning rows the enemy is wiped out at {6, 6} and only the player's dead change, from 0 to 2,
// each step lowering the grade by one name.
TEST_F(JinDiMoreTest, ResultGradesFollowTheDeadOnBothSides) {
    struct Case {
        const char* what;
        WindowId window;
        pkt::FightEndRet own, enemy;
        int grade;
    };
    const std::vector<Case> cases{
        {"no own fighter dead", eUI::UI_JDXL_WIN, {6, 0, {}}, {6, 6, {}}, eFightResult::FR_WanSheng},
        {"one own fighter dead", eUI::UI_JDXL_WIN, {6, 1, {}}, {6, 6, {}}, eFightResult::FR_ShengLi},
        {"two own fighters dead", eUI::UI_JDXL_WIN, {6, 2, {}}, {6, 6, {}}, eFightResult::FR_XianSheng},
        {"one enemy left, one own dead", eUI::UI_JDXL_LOSE, {6, 1, {}}, {6, 5, {}}, eFightResult::FR_XiBai},
        {"wiped out with two enemies left",
         eUI::UI_JDXL_LOSE,
         {6, 6, {}},
         {6, 4, {}},
         eFightResult::FR_CanBai},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pkt::SC_BattleReply battle;
        // downret is the player's side and upret the enemy's. Swapped, the first row would read as
        // six own dead and no enemy dead.
        battle.downret = c.own;
        battle.upret = c.enemy;
        // The pool must be filled before the window opens, since open passes nothing but the
        // window id and the grade comes from these counts.
        BattleDataPool::get().initForomServerData(battle);
        client_->open(c.window);
        client_->step();
        auto window = client_->window<FightEndBaseUI>(c.window);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getFightResult(), c.grade);
        // Several rows share one window id. Closing the window and stepping lets the next row open
        // a fresh one instead of finding the window of the row before.
        client_->close(c.window);
        client_->step();
    }
}

// Checks the reward shown on the win window and its guard against early taps: a tap on the
// background closes the window only after isArmed has become true.
TEST_F(JinDiMoreTest, TheWinShowsTheConfiguredConquestRewardAndClosesOnlyOnceArmed) {
    reply(PktType::SC_OpenJdxl, landList({{1, 0}}, 0, 0));
    JinDiData::setOpenLandID(1);
    // An empty battle reply carries no reward, so the x500 checked below has to come from the
    // configuration of land 1, the opened land.
    BattleDataPool::get().initForomServerData(pkt::SC_BattleReply{});
    client_->open(eUI::UI_JDXL_WIN);
    auto win = client_->window<FightEndBaseUI>(eUI::UI_JDXL_WIN);
    ASSERT_TRUE(win);
    EXPECT_TRUE(shows("Image_award3"));
    EXPECT_EQ(client_->text("//Label_award_amount1"), "x500");
    EXPECT_FALSE(win->isArmed());
    client_->tap("//Panel_Bg");
    EXPECT_TRUE(client_->isOpen(eUI::UI_JDXL_WIN)) << "too early";
    // Steps the client until the window accepts taps. Without this wait the next tap would be
    // ignored like the first one.
    ASSERT_TRUE(client_->runUntil([&win] { return win->isArmed(); }, 10));
    client_->tap("//Panel_Bg");
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_JDXL_WIN));
}

// --- One-key training ---

class JinDiOneKeyTest : public JinDiMoreTest {
  protected:
    // Stocks the two heroes under the uuids that the saved plans refer to, then loads four lands
    // in different states. The tests start with the data in place and only have to open the
    // window.
    void SetUp() override {
        JinDiMoreTest::SetUp();
        std::vector<pkt::InventoryPartner> heroes;
        for (const auto& [uuid, defineid] :
             std::vector<std::pair<std::string, std::uint32_t>>{{"sword", 21001}, {"fairy", 21002}}) {
            pkt::InventoryPartner hero;
            hero.uuid = uuid;
            hero.defineid = defineid;
            hero.level = 1;
            heroes.push_back(hero);
        }
        InventoryData::get().onRecvPartnerList("updateone", heroes);
        // Land 1 idle with a saved 12-hour advanced plan, land 2 training with a plan, land 3 idle, land 4
        // not conquered.
        pkt::SC_OpenJdxl lands = landList({{1, 1, -1}, {1, 1, 3600}, {1, 1, -1}, {1, 0}}, 0, 0);
        // A record holds the hero, the style and the number of time steps. Land 1 plans style 3
        // for three steps and land 2 style 1 for three steps. Land 3 gets no record, which makes
        // it the row without a hero.
        lands.landlist[0].record = {"sword", 3, 3};
        lands.landlist[1].record = {"fairy", 1, 3};
        reply(PktType::SC_OpenJdxl, lands);
    }
    std::shared_ptr<JinDiOneKey> window() { return client_->window<JinDiOneKey>(eUI::UI_JinDiOneKey); }
};

// Follows a one-key start from the saved plans through the price check, the request and the reply
// to the reload that closes the window.
TEST_F(JinDiOneKeyTest, RowsStartFromThePlansAndTotalsLeaveTrainingLandsOut) {
    client_->open(eUI::UI_JinDiOneKey);
    client_->step();
    auto oneKey = window();
    ASSERT_TRUE(oneKey);
    // The table counts from 0, so entry 2 belongs to style 3. A step is four hours, which makes
    // the twelve-hour plan cost three times this price.
    const std::int64_t step3 = JinDiRules::g_XLConfig[2].yuanbao;
    EXPECT_EQ(oneKey->plan(1).coupons, 3 * step3) << "12 hours advanced: three steps";
    EXPECT_EQ(oneKey->plan(2).energy, 24) << "the training land's plan has its cost";
    // The first total is energy and the second coupons. Land 2 still has 3600 seconds to train, so
    // its 24 energy is not charged; counted in, the first total would be 24 instead of 0.
    EXPECT_EQ(oneKey->totals(), (JinDiOneKey::Totals{0, 3 * step3})) << "but the totals leave it out";
    EXPECT_EQ(client_->text("//Panel_ItemModel1//Text_style"), "高级寻宝");
    EXPECT_EQ(client_->text("//Panel_ItemModel1//Text_time"), "探索12小时");
    EXPECT_FALSE(
        dynamic_cast<engine::ui::Widget*>(client_->find("//Panel_ItemModel4//Panel_head"))->isTouchEnabled())
        << "an unconquered land does not react";
    // Both planned heroes are excluded, the one on the training land as well. The selection exists
    // only while the window is in use, and the end of the test finds it empty again.
    ASSERT_TRUE(JinDiData::getOneKeySelect());
    EXPECT_EQ(JinDiData::getOneKeySelect()->size(), 2U) << "the shown heroes leave the picker";

    // One coupon less than the price tests the limit: the start is refused on the client with the
    // notice window and no packet is sent. The exact price, set further down, is enough.
    PlayerData::get().MoneyBag[RewardType::unbind] = static_cast<double>(3 * step3 - 1);
    client_->tap("//Button_start");
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(client_->sentCount(PktType::CS_JdxlYiJiXiuLian), 0U);

    PlayerData::get().MoneyBag[RewardType::unbind] = static_cast<double>(3 * step3);
    client_->close(eUI::UI_ShopGoldNotEnough);
    client_->tap("//Button_start");
    const auto sent = client_->lastSent<pkt::CS_JdxlYiJiXiuLian>(PktType::CS_JdxlYiJiXiuLian);
    ASSERT_TRUE(sent);
    // Records are matched to lands by position, so entry 0 is land 1 and entry 2 is land 3.
    // Leaving out an empty row would shift the later lands.
    ASSERT_EQ(sent->recordlist.size(), 4U) << "one record per land";
    EXPECT_EQ(sent->recordlist[0].guid, "sword");
    EXPECT_EQ(sent->recordlist[0].xltype, 3);
    EXPECT_EQ(sent->recordlist[2].guid, "");
    EXPECT_EQ(sent->recordlist[2].xltype, 0) << "a row without a hero is sent empty";

    // This reply does not close the window yet. It makes the client ask for the player's own lands
    // again, and the land list that answers does the closing. Its 43200 seconds are the twelve
    // hours just started.
    reply(PktType::SC_JdxlYiJiXiuLian, pkt::SC_JdxlYiJiXiuLian{});
    EXPECT_EQ(client_->lastSent<pkt::CS_OpenJdxl>(PktType::CS_OpenJdxl)->targetid, "role-me");
    reply(PktType::SC_OpenJdxl, landList({{1, 1, 43200}}, 0, 0));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_JinDiOneKey)) << "the reloaded lands close it";
    EXPECT_FALSE(JinDiData::getOneKeySelect()) << "and drop the picker's exclusions";
}

// Without the privilege, a tap on the button ends in a tip and sends nothing. The row itself
// follows the land's data: once land 2 has 0 extra rewards left, the button gives way to the
// granted mark.
TEST_F(JinDiOneKeyTest, TheExtraRewardNeedsThePrivilegeAndAnUnusedLand) {
    client_->open(eUI::UI_JinDiOneKey);
    client_->step();
    ASSERT_FALSE(TeQuanActiveDataPool::get().getTequanTimeShort());
    client_->tap("//Panel_ItemModel2//Button_jian");
    EXPECT_TRUE(tipped("寻宝额外奖励未激活"));
    EXPECT_EQ(client_->sentCount(PktType::CS_JdsdTime), 0U);

    // A granted extra reward marks the row.
    JinDiData::setLandSuoTimes(2, 0);
    EXPECT_FALSE(shows("Panel_ItemModel2//Button_jian"));
    EXPECT_TRUE(shows("Panel_ItemModel2//Image_yijia"));
    // The first value is the result and the second the land. Any result but 0 is a refusal, here
    // for land 2, and the daily count stays at 2.
    reply(PktType::SC_JdsdTime, pkt::SC_JdsdTime{1, 2});
    EXPECT_EQ(JinDiData::getTotalSuduanTime(), 2) << "a refusal changes nothing";
}

// --- Land skills ---

TEST_F(JinDiTest, ASkillCellGoesByLevelHoursAndConquest) {
    using State = JinDiSkill::CellState;
    // The level is the index of the next entry in land 1's lists: level 2 needs the third entry,
    // 1700 hours and 200 coupons. The limit counts as reached, so 200 hours are ready and 199 are
    // waiting. At level 5 the lists are used up and the cell falls back to the first entry, 200
    // and 50, so the state has to be read before the price.
    struct Case {
        const char* what;
        std::uint8_t gain, level;
        std::int64_t hours;
        State state;
        std::int64_t required, cost;
    };
    // Land 1: 200, 500, 1700, 2500, 3300 hours; 50, 100, 200, 350, 500 coupons.
    const std::vector<Case> cases{
        {"not conquered", 0, 0, 9999, State::NotConquered, 200, 50},
        {"level 0, hours reached", 1, 0, 200, State::OpenReady, 200, 50},
        {"level 0, hours short", 1, 0, 199, State::OpenWaiting, 200, 50},
        {"level 2, hours reached", 1, 2, 1700, State::UpgradeReady, 1700, 200},
        {"level 2, hours short", 1, 2, 1000, State::UpgradeWaiting, 1700, 200},
        {"level 5", 1, 5, 99999, State::Max, 200, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pkt::LandInfo land;
        land.landid = 1;
        land.gain = c.gain;
        land.skilllevel = c.level;
        const JinDiSkill::Cell cell = JinDiSkill::cellOf(land, c.hours);
        EXPECT_EQ(cell.state, c.state);
        EXPECT_EQ(cell.hours, c.required);
        EXPECT_EQ(cell.cost, c.cost);
    }
}

// Checks that a tap only sends the request and that the reply raises the level and redraws the
// open window. The same window object is questioned before and after.
TEST_F(JinDiMoreTest, AnUpgradeReplyRedrawsItsLandAndOnlyItChangesTheLevel) {
    reply(PktType::SC_OpenJdxl, landList({{1, 1}, {1, 1}, {1, 0}}, 600, 0));
    client_->open(eUI::UI_JINDI_SKILL);
    client_->step();
    auto skills = client_->window<JinDiSkill>(eUI::UI_JINDI_SKILL);
    ASSERT_TRUE(skills);
    EXPECT_EQ(client_->text("//Text_ljxlsj"), "累计巡逻：600小时");
    EXPECT_EQ(skills->cells()[0].state, JinDiSkill::CellState::OpenReady);
    EXPECT_EQ(skills->cells()[2].state, JinDiSkill::CellState::NotConquered);
    // The first level of land 1 costs 50 coupons, so 100 are enough for the request to go out.
    PlayerData::get().MoneyBag[RewardType::unbind] = 100;
    ASSERT_TRUE(client_->tap("//Button_upLv1"));
    ASSERT_EQ(client_->lastSent<pkt::CS_JdxlSkillUpgrade>(PktType::CS_JdxlSkillUpgrade)->landid, 1);
    EXPECT_EQ(JinDiData::curJinDiData()->at(0).skilllevel, 0) << "nothing changes before the reply";
    reply(PktType::SC_JdxlSkillUpgrade, pkt::SC_JdxlSkillUpgrade{1, 1});
    clearCover();
    EXPECT_EQ(JinDiData::curJinDiData()->at(0).skilllevel, 1);
    // Level 1 looks at the second entry, 500 hours, and the 600 patrolled hours cover it. The cell
    // goes straight to ready instead of waiting.
    EXPECT_EQ(skills->cells()[0].state, JinDiSkill::CellState::UpgradeReady)
        << "600 hours reach level 2's 500";

    // An unconquered land's icon tells why; a conquered one asks for the land detail for the skill window.
    client_->tap("//Image_icon3");
    EXPECT_TRUE(tipped("征服宝地后开启"));
    clearCover();
    client_->tap("//Image_icon2");
    // Status 1 marks the awaited land detail as one for the skill window. Without the mark, this
    // detail of an idle land, with -1 time left, would open the idle window.
    EXPECT_EQ(JinDiData::getRecvStatus(), 1);
    pkt::SC_OpenJdxlLand detail = landDetail(2, -1);
    reply(PktType::SC_OpenJdxlLand, detail);
    EXPECT_TRUE(client_->isOpen(eUI::UI_JINDI_SKILL_INFO));
    EXPECT_FALSE(client_->isOpen(eUI::UI_JinDiXunLuoUI)) << "the skill window's detail opens nothing else";
}

// --- Friends' lands ---

// A server list longer than a window shows: the window builds the rows it can show and says so once.
TEST_F(JinDiMoreTest, AFriendListLongerThanTheWindowShowsBuildsTheFirstRows) {
    std::vector<pkt::OneFriend> friends(3000);
    for (std::size_t i = 0; i < friends.size(); ++i) {
        friends[i].guid = "g" + std::to_string(i);
        friends[i].name = friends[i].guid;
        friends[i].color = 4;
    }
    // The capture has to exist before the reply, because the rows are built and the message is
    // logged while the reply is handled.
    engine::LogCapture log;
    reply(PktType::SC_OpenFriendList, pkt::SC_OpenFriendList{friends});
    const auto window = client_->window<FriendJinDlistUI>(eUI::UI_FriendJinDlistUI);
    ASSERT_TRUE(window);
    auto* rows = dynamic_cast<engine::ui::ListView*>(client_->find("//Panel_list"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->getItemCount(), engine::ui::ListView::kMaxItems);
    EXPECT_TRUE(log.containsError("jindi friend list: 3000 rows listed, the first 1000 shown"));
    EXPECT_TRUE(client_->tap("//Button_get_in_" + window->listed().front()))
        << "the first row stands where a tap finds it";
}

// The server order is none, three, one with 0, 3 and 1 riots. The list sorts by riots, highest
// first, so row numbers below differ from the indexes in friends.
TEST_F(JinDiMoreTest, TheFriendListPutsRiotsFirstAndVisitsAFriend) {
    std::vector<pkt::OneFriend> friends(3);
    const std::vector<std::pair<std::string, std::uint8_t>> riots{{"none", 0}, {"three", 3}, {"one", 1}};
    for (std::size_t i = 0; i < friends.size(); ++i) {
        friends[i].guid = riots[i].first;
        friends[i].name = riots[i].first;
        friends[i].bdnum = riots[i].second;
        friends[i].color = 4;
    }
    // After sorting, friends[1] is row 0, online and without a frame; friends[2] is row 1 with a
    // frame; friends[0] is row 2, last seen two hours ago.
    friends[1].offlinetime = 0;
    friends[2].avatarbox = 2;
    friends[0].offlinetime = static_cast<std::int32_t>(kNow - 7200);
    reply(PktType::SC_OpenFriendList, pkt::SC_OpenFriendList{friends});
    auto list = client_->window<FriendJinDlistUI>(eUI::UI_FriendJinDlistUI);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->listed(), (std::vector<std::string>{"three", "one", "none"}));
    auto* rows = dynamic_cast<engine::ui::ListView*>(client_->find("//Panel_list"));
    ASSERT_NE(rows, nullptr);
    const auto riotShown = [&rows](std::size_t row) {
        return rows->getItems()[row]->getChildByName("Image_riot_icon")->isVisible();
    };
    EXPECT_TRUE(riotShown(0));
    EXPECT_TRUE(riotShown(1));
    EXPECT_FALSE(riotShown(2));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(rows->getItems()[0]->getChildByName("Label_online_time"))
                  ->getString(),
              "在线");
    EXPECT_FALSE(rows->getItems()[0]->getChildByName("Image_vipframe")->isVisible()) << "no VIP frame";
    EXPECT_TRUE(rows->getItems()[1]->getChildByName("Image_vipframe")->isVisible());
    EXPECT_EQ(client_->text("//Label_help_friend_desc"), "今日还可帮好友挖掘次数：0次");

    ASSERT_TRUE(client_->tap("//Button_get_in_three"));
    // The owner changes with the tap, before any land arrives. The list itself stays open until
    // the friend's lands come in.
    EXPECT_TRUE(JinDiData::getIsFriend());
    EXPECT_EQ(JinDiData::getOwnerName(), "three");
    reply(PktType::SC_OpenJdxl, landList({{1, 1, 60}}));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_FriendJinDlistUI)) << "the friend's lands close the list";

    reply(PktType::SC_OpenFriendList, pkt::SC_OpenFriendList{});
    EXPECT_TRUE(client_->isOpen(eUI::UI_AddFirendTips)) << "no friend with lands: the prompt";
}

}  // namespace
}  // namespace jinditest
