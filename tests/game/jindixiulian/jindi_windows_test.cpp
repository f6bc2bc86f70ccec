/*
 * Checks the reward and price rules as plain calculations, then drives the real land windows
 * through the test client. A window test mostly runs one path: a land list reply fills the pool, a
 * land detail reply opens the matching window, taps send packets, and further replies change the
 * pool and the window. The list has to come before the detail, and clearCover before the next tap.
 * Animations and countdowns advance by step and runFor, so the tests give them a little more time
 * than they need. The fixtures build on each other: the base, one with real windows, and one with
 * a bag of heroes and a lineup.
 */
#include "JinDiFixture.h"

#include "app/public/JinDiPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/jindixiulian/JinDiRewardUI.h"
#include "app/ui/jindixiulian/JinDiRules.h"
#include "app/ui/jindixiulian/JinDiSetupUI.h"
#include "app/ui/jindixiulian/JinDiXunLuoStateUI.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"
#include "app/ui/knight/FormationTable.h"

#include "support/ProbeWindow.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <tuple>

namespace jinditest {
namespace {

// Makes one land event whose id picks the sample row. The defaults describe an ordinary event:
// rate 1 leaves the row's count as it is, and num and defineid matter to the guaranteed find,
// which brings its own item.
pkt::JDXL_Eevent event(std::int32_t id, std::uint32_t num = 0, double rate = 1, std::uint32_t defineid = 0) {
    pkt::JDXL_Eevent made;
    made.time = static_cast<std::uint32_t>(kNow);
    made.id = id;
    made.num = num;
    made.rate = rate;
    made.defineid = defineid;
    return made;
}

using Triple = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
// Turns reward records into tuples that can be compared and printed in one assertion. The order is
// kept, so a test on the result also fixes the order of the rewards.
std::vector<Triple> triples(const std::vector<gamedata::RewardRecord>& rewards) {
    std::vector<Triple> out;
    for (const gamedata::RewardRecord& reward : rewards) {
        out.emplace_back(reward.enctype, reward.id, reward.num);
    }
    return out;
}

// Land 1's sample events: 1 a guaranteed find, 2 an ordinary find (item 40017 × 5), 3 a riot, 4 a
// suppression.
TEST_F(JinDiTest, EventsAddUpToTheRewardList) {
    using R = Triple;
    struct Case {
        const char* what;
        std::vector<pkt::JDXL_Eevent> events;
        std::vector<R> rewards;
    };
    // The counts follow from the row's 5 pieces: 5 × 1.5 = 7.5 becomes 8, and finds at rates 1 and
    // 2 add up to 5 + 10 = 15. The guaranteed find takes 3 × 2 = 6 of item 40019 instead. An event
    // of id 0 is a terminator, not a gap: in that case both the find and the guaranteed find
    // behind it are dropped, leaving 5. Converting 5 × 1e300 to an integer, or adding two such
    // maxima, would be undefined in C++, so both steps must stop at the bound.
    const std::vector<Case> cases{
        {"a guaranteed find counts num × rate of its own item", {event(1, 3, 2, 40019)}, {{4, 40019, 6}}},
        {"an ordinary find at 1.5 rounds its count up", {event(2, 0, 1.5)}, {{4, 40017, 8}}},
        {"an ordinary find at rate 1 counts the row", {event(2)}, {{4, 40017, 5}}},
        {"two finds of one item add into one entry", {event(2), event(2, 0, 2)}, {{4, 40017, 15}}},
        {"a riot adds nothing, an unknown event neither", {event(3), event(999)}, {}},
        {"an event of id 0 ends the list",
         {event(2), event(0), event(2), event(1, 3, 1, 40019)},
         {{4, 40017, 5}}},
        {"a list that starts with its end adds nothing", {event(0), event(2)}, {}},
        {"a suppression counts as item 50010", {event(2), event(4)}, {{4, 40017, 5}, {8, 50010, 0}}},
        // A hostile server's rate: the count stops at the integer bound, and so does their sum.
        {"a huge rate saturates, summed too",
         {event(2, 0, 1e300), event(2, 0, 1e300)},
         {{4, 40017, std::numeric_limits<std::int64_t>::max()}}},
        {"a rate that is not a number counts the row", {event(2, 0, std::nan(""))}, {{4, 40017, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(triples(JinDiRules::calcReward(c.events)), c.rewards);
    }
}

// A price has two parts, energy and coupons, and a style uses one of them. Style 1 takes 8 energy
// per time step, so 8, 16 and 24; styles 2 and 3 take their row's yuanbao per step. Time type 0
// costs nothing.
TEST_F(JinDiTest, APriceGoesByStyleAndTimeType) {
    using JinDiRules::Price;
    // The configuration is indexed from 0 and styles count from 1, so style 2 is row 1 and style 3
    // is row 2.
    const std::int64_t step2 = JinDiRules::g_XLConfig[1].yuanbao;
    const std::int64_t step3 = JinDiRules::g_XLConfig[2].yuanbao;
    // With a price of 0 per step, 3 steps and 12 hours would cost the same and the last check of
    // this test could not tell them apart.
    ASSERT_GT(step3, 0);
    struct Case {
        std::int64_t style, timeType;
        Price price;
    };
    for (const Case& c : std::vector<Case>{{1, 1, {8, 0}},
                                           {1, 2, {16, 0}},
                                           {1, 3, {24, 0}},
                                           {2, 1, {0, step2}},
                                           {2, 3, {0, 3 * step2}},
                                           {3, 3, {0, 3 * step3}},
                                           {1, 0, {0, 0}}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", time " << c.timeType);
        EXPECT_EQ(JinDiRules::trainingPrice(c.style, c.timeType), c.price);
    }
    EXPECT_NE(JinDiRules::trainingPrice(3, 3).coupons, 12 * step3) << "steps, not hours";
}

class JinDiWindowsTest : public JinDiTest {
  protected:
    // An id left in this list opens a probe instead of the real window. The three erased ones are
    // under test here; the assist reward window is added because the tests only need to know that
    // it opened and with what.
    std::vector<WindowId> probed() const override {
        auto ids = JinDiTest::probed();
        for (const WindowId real : std::initializer_list<WindowId>{
                 eUI::UI_XunLuoStateUI, eUI::UI_XunLuoRewardUI, eUI::UI_JinDiXunLuoUI}) {
            std::erase(ids, real);
        }
        ids.push_back(eUI::UI_AssistRewardUI);
        return ids;
    }

    // A land 1 reply with hero-a in training, left being the seconds to the end and next those to
    // the next event. The event list carries a riot behind the terminator of id 0, so a window
    // that reads too far shows two rows instead of one.
    pkt::SC_OpenJdxlLand training(std::int32_t left, std::int32_t next = 600, std::uint8_t bd = 0) {
        pkt::SC_OpenJdxlLand detail = landDetail(1, left, "hero-a");
        detail.nexttime = next;
        detail.bd = bd;
        detail.wjdefineid = 21001;
        detail.eventlist = {event(2), event(0), event(3)};
        return detail;
    }

    // Looked up afresh at each use, so the tests that go through it hold no window alive after it
    // has closed.
    std::shared_ptr<JinDiXunLuoStateUI> state() {
        return client_->window<JinDiXunLuoStateUI>(eUI::UI_XunLuoStateUI);
    }
};

// Follows one land from training to collection. Each time an awaited moment passes, the window
// stops its countdown and asks the server again, and only the reply decides what it shows next.
TEST_F(JinDiWindowsTest, TheStateWindowCountsDownAsksAgainAndTurnsToItsResult) {
    reply(PktType::SC_OpenJdxl, landList({{1, 1, 3}}, 0, 0));
    reply(PktType::SC_OpenJdxlLand, training(3, 1));
    clearCover();
    ASSERT_TRUE(client_->isShown(eUI::UI_XunLuoStateUI));
    EXPECT_EQ(state()->wanderSpot(), 1) << "the hero starts wandering";
    auto* events = dynamic_cast<engine::ui::ListView*>(client_->find("//Panel_event_list"));
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->getItems().size(), 1U) << "the list ends at the event of id 0";
    EXPECT_FALSE(shows("Label_knight_desc"));
    EXPECT_TRUE(shows("Button_onekey"));
    EXPECT_FALSE(shows("Button_get"));

    // The checks compare with this count, so requests sent while the window was being opened do
    // not matter.
    const std::size_t before = client_->sentCount(PktType::CS_OpenJdxlLand);
    // 1.7 seconds pass the event due after 1 second but stay short of the land's end at 3, so
    // exactly one request is due. The countdown rests until the reply to it comes.
    client_->runFor(1.7);
    EXPECT_EQ(client_->sentCount(PktType::CS_OpenJdxlLand), before + 1) << "the next event passed";
    EXPECT_FALSE(state()->countdownRuns());
    // Now the end comes first, after 1 second, and the next event would come after 5. The next
    // wait therefore reaches the completion hint and not another event.
    reply(PktType::SC_OpenJdxlLand, training(1, 5));
    clearCover();
    EXPECT_TRUE(state()->countdownRuns());
    EXPECT_EQ(state()->wanderSpot(), 1) << "a refresh plays no entry";

    client_->runFor(1.7);
    EXPECT_TRUE(shows("Label_knight_desc")) << "the completion hint";
    EXPECT_FALSE(shows("Label_patrol_countdown"));
    EXPECT_EQ(client_->sentCount(PktType::CS_OpenJdxlLand), before + 2);
    pkt::SC_OpenJdxlLand finished = training(0, 0);
    // Two finds of the same item, 5 + 10, are expected as a single entry of 15, so the popup
    // further down is handed one reward too.
    finished.eventlist = {event(2), event(2, 0, 2)};
    reply(PktType::SC_OpenJdxlLand, finished);
    clearCover();
    EXPECT_TRUE(state()->finishedLook());
    EXPECT_TRUE(shows("Panel_18"));
    EXPECT_FALSE(shows("Panel_17"));
    EXPECT_TRUE(shows("Button_get"));
    EXPECT_FALSE(shows("Button_preview"));
    EXPECT_EQ(triples(state()->rewards()), (std::vector<Triple>{{4, 40017, 15}}));
    // A hero still wandering would have reached a new spot in this time; 0 stands for no spot.
    client_->runFor(2);
    EXPECT_EQ(state()->wanderSpot(), 0) << "the finished look stands still";

    client_->tap("//Button_get");
    ASSERT_EQ(client_->sentCount(PktType::CS_GetJinDiEnc), 1U);
    // The reply to a collection is an ordinary detail of the now idle land, with -1 seconds left.
    // The window has to take it as the end of its collection: it closes, the rewards pop up and
    // the idle land's window follows.
    reply(PktType::SC_OpenJdxlLand, landDetail(1, -1));
    EXPECT_FALSE(client_->isOpen(eUI::UI_XunLuoStateUI)) << "a collection's reply closes the window";
    auto popup = client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->opened.get<CommonAwardTips::Args>(0).rewards.size(), 1U);
    EXPECT_TRUE(client_->isOpen(eUI::UI_JinDiXunLuoUI)) << "then the idle land";
}

// The owner sees the riot but cannot put it down: the assist button is shown as a mark only.
TEST_F(JinDiWindowsTest, ARiotOnTheOwnLandMarksItAndStopsTheHero) {
    reply(PktType::SC_OpenJdxl, landList({{1, 1, 3600}}, 0, 0));
    reply(PktType::SC_OpenJdxlLand, training(3600, 600, 1));
    clearCover();
    ASSERT_TRUE(client_->isShown(eUI::UI_XunLuoStateUI));
    EXPECT_TRUE(state()->riotLook());
    EXPECT_EQ(state()->wanderSpot(), 0);
    EXPECT_TRUE(shows("Button_assist"));
    // The button was just found to be showing, so this comes down to its touch being off. The cast
    // is evaluated only when the button is visible.
    EXPECT_FALSE(client_->find("//Button_assist")->isVisible() &&
                 dynamic_cast<engine::ui::Widget*>(client_->find("//Button_assist"))->isTouchEnabled())
        << "the own riot only marks";
    EXPECT_FALSE(shows("ArmatureNode_2")) << "no hint on the own land";
    // The riot look has no time limit of its own; it lasts until a reply or a suppression ends it.
    client_->runFor(10);
    EXPECT_TRUE(state()->riotLook());
}

// A visitor puts down a riot on a friend's land. The effects come in stages: the pool changes with
// the reply, the reward window opens once the animation has played, and after that the land is
// asked for again.
TEST_F(JinDiWindowsTest, AFriendSuppressesARiotOnceAndSeesTheCoupons) {
    // The first list is the player's own and carries the one help left in its last argument.
    // seeJinDiByUID then turns the view to the friend, so the second list is taken as the friend's
    // lands and the help count stays.
    reply(PktType::SC_OpenJdxl, landList({}, 0, 0, 1));
    JinDiData::seeJinDiByUID("role-friend", true, "好友甲");
    reply(PktType::SC_OpenJdxl, landList({{1, 1, 3600}}, 0, 0));
    reply(PktType::SC_OpenJdxlLand, training(3600, 600, 1));
    clearCover();
    ASSERT_TRUE(client_->isShown(eUI::UI_XunLuoStateUI));
    EXPECT_TRUE(shows("ArmatureNode_2")) << "a visiting friend sees the hint";
    EXPECT_FALSE(shows("Button_onekey"));
    EXPECT_FALSE(shows("Button_get"));

    ASSERT_TRUE(client_->tap("//Button_assist"));
    const auto sent = client_->lastSent<pkt::CS_ZhenYaBaoDao>(PktType::CS_ZhenYaBaoDao);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->targetid, "role-friend");
    reply(PktType::SC_ZhenYaBaoDao, pkt::SC_ZhenYaBaoDao{20});
    clearCover();
    // The pool has already used up the help and dropped the riot flag here, while the window is
    // still busy with its animation.
    EXPECT_EQ(JinDiData::getCanHelpTimes(), 0);
    EXPECT_FALSE(JinDiData::getLandIsBaodong(1));
    EXPECT_FALSE(client_->isOpen(eUI::UI_AssistRewardUI)) << "the suppression plays first";
    client_->runFor(1.6);
    auto reward = client_->window<ProbeWindowUI>(eUI::UI_AssistRewardUI);
    ASSERT_TRUE(reward);
    // The 20 coupons come from the reply, the name from the earlier seeJinDiByUID call; the reply
    // itself has no name in it.
    EXPECT_EQ(reward->opened.get<JinDiData::AssistReward>(0).unbind, 20U);
    EXPECT_EQ(reward->opened.get<JinDiData::AssistReward>(0).playerName, "好友甲");
    EXPECT_FALSE(state()->riotLook());
    client_->runFor(0.5);
    EXPECT_EQ(client_->lastSent<pkt::CS_OpenJdxlLand>(PktType::CS_OpenJdxlLand)->landid, 1U) << "asked again";

    // No help left: a tip and nothing sent.
    client_->close(eUI::UI_AssistRewardUI);
    // Puts the riot back so that the button works again. With 0 helps left the tap must end in a
    // tip, and the count of 1 below is still the first suppression.
    reply(PktType::SC_OpenJdxlLand, training(3600, 600, 1));
    clearCover();
    client_->tap("//Button_assist");
    EXPECT_EQ(client_->sentCount(PktType::CS_ZhenYaBaoDao), 1U);
    EXPECT_NE(tipped("今日可镇压次数已用完"), false);
}

// A reply of 0 means that somebody else was faster. It costs no help, so the count stays at 2, and
// it opens no reward window, yet the riot look still ends.
TEST_F(JinDiWindowsTest, ARiotAlreadySuppressedOpensNoRewardWindow) {
    reply(PktType::SC_OpenJdxl, landList({}, 0, 0, 2));
    JinDiData::seeJinDiByUID("role-friend", true, "好友甲");
    reply(PktType::SC_OpenJdxl, landList({{1, 1, 3600}}, 0, 0));
    reply(PktType::SC_OpenJdxlLand, training(3600, 600, 1));
    clearCover();
    client_->tap("//Button_assist");
    reply(PktType::SC_ZhenYaBaoDao, pkt::SC_ZhenYaBaoDao{0});
    EXPECT_NE(tipped("已被其他好友镇压"), false);
    EXPECT_EQ(JinDiData::getCanHelpTimes(), 2);
    EXPECT_TRUE(JinDiData::getLandIsBaodong(1)) << "the pool's flag waits for the land's true state";
    // Longer than the 1.6 seconds after which the other test finds its reward window, so a late
    // opening would be caught as well.
    client_->runFor(2);
    EXPECT_FALSE(client_->isOpen(eUI::UI_AssistRewardUI));
    EXPECT_FALSE(state()->riotLook());
}

// Five rewards make one full row of four and a second row with one filled place and the rest
// hidden. The same item may appear more than once: the window shows the list as given and merges
// nothing.
TEST_F(JinDiWindowsTest, TheRewardListShowsRowsOfFourAndCollectsByItsMode) {
    reply(PktType::SC_OpenJdxl, landList({{1, 1, 0}}, 0, 0));
    // Collecting without a mode goes to the open land, so that land has to be set before the
    // window's button is tapped.
    JinDiData::setOpenLandID(1);
    const std::vector<gamedata::RewardRecord> five{
        {4, 40017, 0}, {4, 40019, 2}, {4, 40017, 3}, {4, 40019, 4}, {4, 40017, 5}};
    // No mode is passed, so closing and confirming are both tried with the default one.
    client_->open(eUI::UI_XunLuoRewardUI, JinDiXunLuoRewardUI::Args{.rewards = five});
    client_->step();
    auto* list = dynamic_cast<engine::ui::ListView*>(client_->find("//Panel_list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2U);
    const auto& second = list->getItems()[1];
    EXPECT_TRUE(second->getChildByName("ImageView_item1")->isVisible());
    EXPECT_FALSE(second->getChildByName("ImageView_item2")->isVisible());
    const auto& first = list->getItems()[0];
    EXPECT_FALSE(first->getChildByName("ImageView_item1")->getChildByName("Label_amount1")->isVisible())
        << "a count of 0 is hidden";
    client_->tap("//Button_close");
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_GetJinDiEnc), 0U) << "closing collects nothing";

    client_->open(eUI::UI_XunLuoRewardUI, JinDiXunLuoRewardUI::Args{.rewards = five});
    client_->step();
    client_->tap("//Button_ok");
    EXPECT_EQ(client_->sentCount(PktType::CS_GetJinDiEnc), 1U) << "no mode given: the open land";
    EXPECT_TRUE(JinDiData::getIsCollecting());
    clearCover();

    // In mode none the confirm button merely closes. The sum below is still the one collection
    // sent before, so neither kind of request has been added.
    client_->open(eUI::UI_XunLuoRewardUI,
                  JinDiXunLuoRewardUI::Args{.rewards = five, .mode = JinDiXunLuoRewardUI::CollectType::none});
    client_->step();
    client_->tap("//Button_ok");
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_XunLuoRewardUI));
    EXPECT_EQ(client_->sentCount(PktType::CS_GetJinDiEnc) + client_->sentCount(PktType::CS_JdxlGetAllEnc),
              1U);

    // The server's preview of all rewards opens the same window by itself, in the mode that
    // collects every land at once.
    reply(PktType::SC_JdxlShowAllEnc, pkt::SC_JdxlShowAllEnc{{{4, 40017, 3}}});
    client_->tap("//Button_ok");
    EXPECT_EQ(client_->sentCount(PktType::CS_JdxlGetAllEnc), 1U) << "the preview of all collects all";
}

// Adds heroes of different qualities and a lineup, for the hero picker and the training set-up
// window.
class JinDiSetupTest : public JinDiWindowsTest {
  protected:
    void SetUp() override {
        JinDiWindowsTest::SetUp();
        std::vector<pkt::InventoryPartner> heroes;
        for (const auto& [uuid, defineid] : std::vector<std::pair<std::string, std::uint32_t>>{
                 {"main", 20001},     // the main hero
                 {"sword-a", 21001},  // orange
                 {"sword-b", 21001},  // a second copy, in the lineup
                 {"fairy", 21002},    // red
                 {"giant", 21003},    // purple
                 {"healer", 21004},   // blue: never
                 {"kid", 21005},      // a growth hero: never
             }) {
            pkt::InventoryPartner hero;
            hero.uuid = uuid;
            hero.defineid = defineid;
            hero.level = 1;
            heroes.push_back(hero);
        }
        InventoryData::get().onRecvPartnerList("updateone", heroes);
        // The lineup holds the main hero and sword-b, the second of two copies of definition
        // 21001. That lets the picker test see which copy is preferred.
        FormationTable::get().applyOneChange(1, FormationPosType::partner, "main");
        FormationTable::get().applyOneChange(2, FormationPosType::partner, "sword-b");
    }
    // Both places are emptied by hand so that the lineup does not reach into the next test.
    void TearDown() override {
        FormationTable::get().applyOneChange(1, FormationPosType::partner, "");
        FormationTable::get().applyOneChange(2, FormationPosType::partner, "");
        JinDiWindowsTest::TearDown();
    }
    // The picker's heroes as uuids, in the picker's own order, so a comparison checks both the
    // choice and the sorting.
    static std::vector<std::string> listed() {
        std::vector<std::string> uuids;
        for (const bag::HeroPtr& hero : JinDiRules::pickerHeroes()) {
            uuids.push_back(hero->data.uuid);
        }
        return uuids;
    }
    // A failed ASSERT here leaves this helper only, not the test that called it. The test would
    // run on with its old energy but still be reported as failed.
    void setEnergy(std::int64_t energy) {
        const auto kind = PlayerData::get().energyKind();
        ASSERT_TRUE(kind.has_value());
        PlayerData::get().AutoIncValue[*kind].curcount = energy;
    }
};

// Sorted by quality: red fairy, orange sword-b, purple giant. Of the two copies of 21001 the one
// in the lineup is listed, and the main hero, the blue one and the growth hero are left out.
TEST_F(JinDiSetupTest, ThePickerListsPurpleAndBetterHeroesOncePerDefinition) {
    EXPECT_EQ(listed(), (std::vector<std::string>{"fairy", "sword-b", "giant"}))
        << "best first; the lineup copy stands for its definition";

    // sword-a is the copy in training, yet sword-b disappears too, since the check goes by
    // definition and not by uuid.
    JinDiData::setXiuLianPartnerList({{"sword-a", 21001}});
    EXPECT_EQ(listed(), (std::vector<std::string>{"fairy", "giant"})) << "a copy away training hides both";
    JinDiData::setXiuLianPartnerList({});

    JinDiData::addSelectdPartner(1, InventoryData::get().GetHeroDataWithUUID("fairy"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"sword-b", "giant"})) << "picked for another one-key row";
    // The one-key choice is held in the pool, so it is given back here.
    JinDiData::clearOneKeySelect();
}

// Goes the whole way from the idle land over the hero picker and the set-up window to the running
// training. Twelve hours are time type 3, three steps of 8 energy, hence the price of 24.
TEST_F(JinDiSetupTest, ATwelveHourStartPlaysTheDepartureThenShowsTheState) {
    reply(PktType::SC_OpenJdxl, landList({{}}, 0, 0));
    reply(PktType::SC_OpenJdxlLand, landDetail(1, -1));
    clearCover();
    ASSERT_TRUE(client_->isShown(eUI::UI_JinDiXunLuoUI));
    ASSERT_TRUE(client_->tap("//Button_add"));
    client_->step();
    ASSERT_TRUE(client_->isShown(eUI::UI_SelXunLuoKnightUI));
    ASSERT_TRUE(client_->tap("//Button_get_giant"));
    client_->step();
    auto setup = client_->window<JinDiXunLuoSelMainUI>(eUI::UI_XunLuoSelMainUI);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->price(), (JinDiRules::Price{8, 0}));
    EXPECT_EQ(client_->text("//Label_price"), "8");
    client_->tap("//CheckBox_select3");
    EXPECT_EQ(setup->timeType(), 3);
    EXPECT_EQ(client_->text("//Label_price"), "24");

    // One below the price of 24 and then exactly 24: the start must fail at the first and pass at
    // the second.
    setEnergy(23);
    client_->tap("//Button_patrol");
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopPurchasePower)) << "one point short";
    EXPECT_TRUE(client_->isOpen(eUI::UI_JinDiXunLuoUI)) << "a stop keeps the idle land";
    client_->close(eUI::UI_ShopPurchasePower);
    setEnergy(24);
    client_->tap("//Button_patrol");
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_JinDiXunLuoUI));
    ASSERT_TRUE(client_->isShown(eUI::UI_CommonNewMessage));
    ASSERT_TRUE(client_->tap("//Button_yes"));
    client_->runFor(0.3);
    clearCover();
    // Confirming a second time while the first start still waits for its reply must not send
    // another request, which the count of 1 below checks.
    ASSERT_TRUE(client_->tap("//Button_patrol"));
    client_->step();
    ASSERT_TRUE(client_->tap("//Button_yes"));
    client_->runFor(0.3);
    ASSERT_EQ(client_->sentCount(PktType::CS_JinDiXiuLian), 1U) << "one start however many boxes";
    const auto start = client_->lastSent<pkt::CS_JinDiXiuLian>(PktType::CS_JinDiXiuLian);
    EXPECT_EQ(start->xltype, 1);
    EXPECT_EQ(start->timetype, 3);
    EXPECT_EQ(start->guid, "giant");
    EXPECT_TRUE(JinDiData::isStarting());

    // 12 × 3600 = 43200 seconds left. The helper describes hero-a, so the hero's uid and
    // definition are replaced by the giant's.
    pkt::SC_OpenJdxlLand started = training(12 * 3600);
    started.guid = "giant";
    started.wjdefineid = 21003;
    reply(PktType::SC_OpenJdxlLand, started);
    clearCover();
    EXPECT_FALSE(client_->isOpen(eUI::UI_XunLuoStateUI)) << "the departure plays first";
    // The set-up window stays open as long as the departure plays in it; the state window takes
    // over once that is done.
    EXPECT_TRUE(client_->isOpen(eUI::UI_XunLuoSelMainUI));
    client_->runFor(1.6);
    EXPECT_FALSE(client_->isOpen(eUI::UI_XunLuoSelMainUI));
    EXPECT_TRUE(client_->isShown(eUI::UI_XunLuoStateUI));
}

// A style is checked against the VIP level when it is picked and against the coupons when the
// training starts, and a failure at either point sends nothing to the server.
TEST_F(JinDiSetupTest, StylesAreGatedByVipAndPaidInCoupons) {
    reply(PktType::SC_OpenJdxl, landList({{}}, 0, 0));
    JinDiData::setOpenLandID(1);
    // The window takes the hero from the pool as it opens, so the uid is set first. Reading it
    // there also empties it, hence the new call before the window is opened again below.
    JinDiData::setSelectKnightUid("giant");
    client_->open(eUI::UI_XunLuoSelMainUI);
    client_->step();
    auto setup = client_->window<JinDiXunLuoSelMainUI>(eUI::UI_XunLuoSelMainUI);
    ASSERT_TRUE(setup);
    client_->tap("//Button_select_patrol");
    client_->step();
    ASSERT_TRUE(client_->isShown(eUI::UI_XunLuoStyleUI));
    EXPECT_TRUE(shows("Text_tips3"));
    client_->tap("//Panel_1//Button_patrol3");
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "VIP too low";
    EXPECT_TRUE(client_->isOpen(eUI::UI_XunLuoStyleUI)) << "the choice stays";
    EXPECT_EQ(setup->style(), 1);
    client_->close(eUI::UI_ShopGoldNotEnough);
    client_->close(eUI::UI_XunLuoStyleUI);
    client_->step();

    // The VIP record is optional, so it has to be created before its level can be written.
    PlayerData::get().vip = VipRecord{};
    PlayerData::get().vip->level = 10;
    client_->tap("//Button_select_patrol");
    client_->step();
    client_->tap("//Panel_1//Button_patrol3");
    client_->step();
    EXPECT_EQ(setup->style(), 3);
    client_->tap("//CheckBox_select3");
    EXPECT_EQ(client_->text("//Label_price"), std::to_string(3 * JinDiRules::g_XLConfig[2].yuanbao));
    // One coupon less than three steps of style 3, the closest amount that still has to be
    // refused.
    PlayerData::get().MoneyBag[RewardType::unbind] =
        static_cast<double>(3 * JinDiRules::g_XLConfig[2].yuanbao - 1);
    client_->tap("//Button_patrol");
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "coupons one short";
    EXPECT_EQ(client_->sentCount(PktType::CS_JinDiXiuLian), 0U);

    // Another hero by the picture: style and time back to normal, 4 hours.
    client_->close(eUI::UI_ShopGoldNotEnough);
    JinDiData::setSelectKnightUid("fairy");
    // The window is hidden and opened again, and the same setup pointer is read afterwards: style
    // 3 and time type 3 must not carry over to the next hero.
    client_->hide(eUI::UI_XunLuoSelMainUI, true);
    client_->open(eUI::UI_XunLuoSelMainUI);
    client_->step();
    EXPECT_EQ(setup->style(), 1);
    EXPECT_EQ(setup->timeType(), 1);
    EXPECT_EQ(client_->text("//Label_price"), "8");
}

}  // namespace
}  // namespace jinditest
