/*
 * Checks the rules that decide what a title shows and gives: its time text, the share of its bonus
 * a badge passes on, the exclusive section and its holders, the waiting list with its red point,
 * and what survives a change of scene or account. State is set on the devserver or pushed from it,
 * and the checks then read the client stores, the lineup results and the windows. Pushes arrive
 * later than the call that sends them, so a case waits for their effect before it checks anything
 * that depends on them.
 */
#include "TitlesFixture.h"

#include "app/global/EVT.h"
#include "app/global/TimerMgr.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/designation/DesignationWindowIds.h"
#include "support/TestClient.h"

namespace titlestest {
namespace {

TEST(TitleTimeTextTest, DaysHoursAndForGood) {
    TestClient client;
    // Three ranges, with the time left in seconds. From 997 days the text is 永久; from one day it
    // is the number of whole days, so 996 days and 23 hours reads 996天; below one day it is a
    // clock that counts down, so one second less than a day reads 23:59:59. Exactly one day still
    // belongs to the middle range.
    const struct {
        std::int64_t left;
        const char* text;
        bool counting;
    } cases[] = {
        {997 * kDay, "永久", false},
        {1200 * kDay, "永久", false},
        {996 * kDay + 23 * kHour, "996天", false},
        {2 * kDay + 5 * kHour, "2天", false},
        {kDay, "1天", false},
        {5 * kHour, "05:00:00", true},
        {kDay - 1, "23:59:59", true},
        {59, "00:00:59", true},
    };
    for (const auto& c : cases) {
        const TitleTimeText text = titleTimeText(c.left);
        EXPECT_EQ(text.text, c.text) << c.left;
        EXPECT_EQ(text.counting, c.counting) << c.left;
    }
}

TEST_F(TitlesTest, TheWornBadgePassesItsShareOfTheTitleToTheOtherHeroes) {
    // Two heroes of the sample tables in lineup positions 1 and 2.
    std::vector<pkt::InventoryPartner> heroes(2);
    heroes[0].uuid = "m";
    heroes[0].defineid = 20001;
    heroes[1].uuid = "o";
    heroes[1].defineid = 21001;
    for (auto& hero : heroes) {
        hero.level = 1;
        hero.tmlevel = 1;
    }
    InventoryData::get().onRecvPartnerList("updateall", heroes);
    // Position 1 holds the main hero, who takes the title's bonus in full; position 2 stands for
    // the others, who depend on the badge.
    LineupStore store;
    store.positions[1] = {{FormationPosType::partner, "m"}};
    store.positions[2] = {{FormationPosType::partner, "o"}};
    FormationRuntimeMgr::get().transfromclient(store);
    FormationRuntimeMgr::get().getruntime();
    // A missing attribute reads as 0, so the differences below also work for a hero without any
    // attack value.
    const auto atk = [](int position) {
        const AttrMap& result = FormationRuntimeMgr::get().heroResult(position);
        return result.contains("atk") ? result.at("atk") : 0.0;
    };
    // Taken before a title is worn. Subtracting these values removes the heroes' own attack, so
    // the later checks see just what title and badge add.
    const double main = atk(1);
    const double other = atk(2);

    // From here on the case does not call getruntime() itself; the lineup results have to follow
    // the title and badge changes without it.
    serve(kTimed, 3 * kDay, true);
    EXPECT_DOUBLE_EQ(atk(1) - main, 100) << "the main hero gains the whole title";
    EXPECT_DOUBLE_EQ(atk(2) - other, 0) << "without a badge the others gain nothing";

    BadgeData::send_C2S_BadgeOperate(BadgeData::OP_ACTIVE, 3);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(client.isOpen(eUI::UI_RoleInfo)) << "a gained badge opens the player card";
    // Gaining a badge does not put it on; that takes the separate OP_USE request below.
    EXPECT_FALSE(BadgeData::get().getActiveBadge().has_value());
    // Created after the activation, so the events counted are those of putting the badge on.
    EventLog log({EVT::CAHNGE_HUI_ZHANG_EVENT, EVT::REFRESH_HUIZHANG_OPERATE});
    BadgeData::send_C2S_BadgeOperate(BadgeData::OP_USE, 3);
    ASSERT_TRUE(idle());
    EXPECT_EQ(BadgeData::get().getActiveBadge(), 3);
    EXPECT_DOUBLE_EQ(atk(1) - main, 100);
    EXPECT_DOUBLE_EQ(atk(2) - other, 50) << "badge 3 passes 0.5 of the title";
    // Asserted before the first recorded call is read. That call is taken to be the badge change,
    // so the change has to be sent ahead of the refresh event.
    ASSERT_EQ(log.count(EVT::CAHNGE_HUI_ZHANG_EVENT), 1u);
    EXPECT_TRUE(log.calls[0].second.has(0)) << "the worn badge's row travels with the change";
    EXPECT_EQ(log.count(EVT::REFRESH_HUIZHANG_OPERATE), 1u);

    // Badge 1 on instead: the only worn one.
    BadgeData::send_C2S_BadgeOperate(BadgeData::OP_ACTIVE, 1);
    ASSERT_TRUE(idle());
    BadgeData::send_C2S_BadgeOperate(BadgeData::OP_USE, 1);
    ASSERT_TRUE(idle());
    EXPECT_EQ(BadgeData::get().getActiveBadge(), 1);
    // Putting on badge 1 must clear the mark on badge 3, which stays owned and can still be looked
    // up.
    EXPECT_EQ(BadgeData::get().getOneBadgeData(3)->bEquip, 0);
    // Badge 1 passes on 10 of the title's 100, a share of 0.1. With badge 3 still counted the
    // result would be higher.
    EXPECT_DOUBLE_EQ(atk(2) - other, 10);

    BadgeData::send_C2S_BadgeOperate(BadgeData::OP_DROP, 1);
    ASSERT_TRUE(idle());
    EXPECT_FALSE(BadgeData::get().getActiveBadge().has_value());
    EXPECT_DOUBLE_EQ(atk(2) - other, 0);
    // Taking the badge off ends the share of the others but leaves the main hero's bonus, which
    // comes from the title alone.
    EXPECT_DOUBLE_EQ(atk(1) - main, 100);
}

TEST_F(TitlesTest, TheExclusiveSectionEndsWithItsPlaceholderAndNamesOtherHolders) {
    const auto& order = DesignationData::get().getOrderData();
    ASSERT_EQ(order.size(), 2u) << "sections by type: 601, then 701";
    EXPECT_EQ(order[0]->titleType, 601);
    EXPECT_EQ(order[1]->titleType, gamedata::kExclusiveTitleType);
    EXPECT_EQ(order[1]->titleImg, "designation/gerendingzhi.png") << "whatever the rows' picture";
    // One real exclusive title plus the placeholder, which is marked by USE and has to come last.
    ASSERT_EQ(order[1]->rows.size(), 2u);
    EXPECT_TRUE(order[1]->rows.back()->USE);
    EXPECT_EQ(DesignationData::get().rowOf(kExclusive)->Icon, "designation/shenwang.png");
    // Yields a section number counted from 1 and the title that names the item. Without a match it
    // falls back to section 1 and no title, so the window still has a section to open.
    EXPECT_EQ(DesignationData::get().getSectionByComid(42056),
              (std::pair<std::size_t, std::optional<std::int64_t>>{2, kExclusive}));
    EXPECT_EQ(DesignationData::get().getSectionByComid(40001).first, 1u) << "an item no title names";
    EXPECT_FALSE(DesignationData::get().getSectionByComid(40001).second.has_value());

    auto window = openTitles(2);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->dropDown().isOpen(2));
    EXPECT_FALSE(window->dropDown().isOpen(1));
    // Section 2, row 2, both counted from 1: the exclusive title is the first row and the
    // placeholder the second.
    engine::Node* placeholder = window->dropDown().getRowCellWithIndexPath(DropDownUI::IndexPath{2, 2});
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(shown(placeholder, "//Panel_Jump"));
    EXPECT_EQ(textOf(placeholder, "//Text_jump"), "定制独有自定义称号，称号名字造型随你心");
    EXPECT_EQ(control(placeholder), "");
    EXPECT_FALSE(shown(placeholder, "//Text_title"));

    // The player's own record changes no state; another holder's sets 5; an empty list keeps the last.
    engine::Node* row = window->rowOfTitle(kExclusive);
    const std::string own = PlayerData::get().getPalyerId();
    ASSERT_TRUE(devserver::titles::pushExclusive(server, {{own, "一区", "我", kExclusive}}));
    // Waits until the record has arrived. Otherwise the state check below would pass simply
    // because nothing had come in yet.
    ASSERT_TRUE(waitFor([] { return DesignationData::get().getExclusiveData(kExclusive).has_value(); }));
    EXPECT_EQ(DesignationData::get().rowOf(kExclusive)->State, TitleState::NotOwned);
    // The record for kTimed shows that being listed is not enough: the state changes for titles of
    // the exclusive section, and kTimed lies outside it.
    ASSERT_TRUE(devserver::titles::pushExclusive(server, {{"role-9", "二区", "李四", kExclusive},
                                                          {"role-9", "二区", "李四", 9999},
                                                          {"role-9", "二区", "李四", kTimed}}));
    ASSERT_TRUE(
        waitFor([] { return DesignationData::get().rowOf(kExclusive)->State == TitleState::HeldByOther; }));
    EXPECT_NE(DesignationData::get().rowOf(kTimed)->State, TitleState::HeldByOther)
        << "not an exclusive title";
    ASSERT_TRUE(devserver::titles::pushExclusive(server, {}));
    // An ignored empty list leaves no change to wait for, so the client just runs long enough for
    // the push to arrive.
    client.runFor(0.5);
    // These are the three records of the previous push, including those that changed no exclusive
    // title.
    EXPECT_EQ(DesignationData::get().exclusiveTitleList().size(), 3u);

    // Asks for a redraw, so that the widgets read below show the new holder.
    EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{kExclusive});
    EXPECT_EQ(control(row), "") << "a title held by another shows no control";
    EXPECT_FALSE(shown(row, "//Text_timeValue"));
    EXPECT_TRUE(shown(row, "//Text_name"));
    EXPECT_EQ(textOf(row, "//Text_name"), "\"李四\"");
    EXPECT_EQ(textOf(row, "//Text_server"), "二区");
    const auto* name = dynamic_cast<engine::ui::Text*>(part(row, "//Text_name"));
    // The text after the holder's name starts where the name ends, so its position has to follow
    // the width of the name drawn.
    EXPECT_FLOAT_EQ(part(row, "//Text_2_0")->getPositionX(), name->getContentSize().width);

    // A section beyond the last opens none.
    client.close(eUI::UI_Designation);
    client.step();
    window = openTitles(3);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->dropDown().isOpen(1));
    EXPECT_FALSE(window->dropDown().isOpen(2));
}

TEST_F(TitlesTest, ActivationEmptiesTheWaitingListOneTitleAtATimeAndTheRedPointFollows) {
    giveItem(kTimedItem);
    giveItem(kTimedItem + 1);
    serve(kTimed, 0);
    ASSERT_EQ(DesignationData::get().getNoActiveData().size(), 2u);
    // At this level function 44 is open and the red point may light; the case later drops to level
    // 1 to close it.
    PlayerData::get().level = 40;
    EventLog log({EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE});
    // Looks at the latest event alone, because the point may be announced more than once. With no
    // event recorded it counts as unlit.
    const auto lastLit = [&log] {
        return !log.calls.empty() && log.calls.back().first == EVT::UI_RED_POINT_OPEN;
    };
    DesignationData::get().showRedPoint();
    EXPECT_TRUE(lastLit());

    // The second of the two first: exactly it leaves the list.
    DesignationMsg::SendC2S_TitleOperate(kPermanent, TitleOperate::Activate);
    ASSERT_TRUE(idle());
    ASSERT_EQ(DesignationData::get().getNoActiveData().size(), 1u);
    // Activating the later entry must remove that one and not simply the first in the list. One
    // title still waits, so the point stays lit.
    EXPECT_EQ(DesignationData::get().getNoActiveData()[0]->defineid, kTimed);
    EXPECT_TRUE(lastLit());
    DesignationMsg::SendC2S_TitleOperate(kTimed, TitleOperate::Activate);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(DesignationData::get().getNoActiveData().empty());
    EXPECT_FALSE(lastLit());

    // The server's own operations: 3 lists the title again; with function 44 closed the point stays off.
    PlayerData::get().level = 1;
    ASSERT_TRUE(devserver::titles::pushGained(server, kExclusive));
    ASSERT_TRUE(waitFor([] { return DesignationData::get().getNoActiveData().size() == 1; }));
    EXPECT_EQ(DesignationData::get().rowOf(kExclusive)->State, TitleState::Ready);
    EXPECT_FALSE(lastLit());
    ASSERT_TRUE(devserver::titles::pushGone(server, kExclusive));
    ASSERT_TRUE(
        waitFor([] { return DesignationData::get().rowOf(kExclusive)->State == TitleState::NotOwned; }));
}

TEST_F(TitlesTest, ATitleWhosePeriodRanOutWithItsItemInTheBagCannotBeActivatedFromItsRow) {
    giveItem(kTimedItem);
    // Puts the end a day in the past directly in the server's record, then pushes it. The wait
    // below relies on the end time being 0 in the client until the push arrives.
    served().titles[kTimed].UseEndTime = static_cast<double>(engine::Clock::nowSeconds() - kDay);
    ASSERT_TRUE(devserver::titles::pushTitleData(server));
    ASSERT_TRUE(waitFor([] { return DesignationData::get().rowOf(kTimed)->UseEndTime > 0; }));
    // State and permission part ways here: the item in the bag keeps the title Ready, while the
    // past end time makes isCanActiveWithTitleID refuse it.
    EXPECT_EQ(DesignationData::get().rowOf(kTimed)->State, TitleState::Ready);
    EXPECT_FALSE(DesignationData::get().isCanActiveWithTitleID(kTimed));

    auto window = openTitles();
    engine::Node* row = window->rowOfTitle(kTimed);
    EXPECT_EQ(control(row), "Button_active");
    // A touch on the row and a press on its button lead to different windows. The row goes to the
    // info window, where none of the three buttons fits a title in this state.
    ASSERT_TRUE(engine::ui::tap(*row));
    client.runFor(0.3);
    EXPECT_TRUE(client.isShown(eUI::UI_DesignationInfo)) << "the row opens the info window";
    for (const char* button : {"//Button_goto", "//Button_xiexia", "//Button_dress"}) {
        EXPECT_FALSE(client.find(button)->isVisible()) << button;
    }
    client.close(eUI::UI_DesignationInfo);
    client.step();
    ASSERT_TRUE(press(row, "//Button_active"));
    client.runFor(0.3);
    EXPECT_TRUE(client.isShown(eUI::UI_DesignationActive)) << "its own button still offers activation";
}

TEST_F(TitlesTest, TheViewOnlyInfoWindowShowsNoButtonAndASourceOutsideItsTimeTips) {
    // The title is worn, which would normally bring up the take-off button, so its absence below
    // is due to the view-only argument.
    serve(kTimed, 3 * kDay, true);
    client.open(eUI::UI_DesignationInfo, DesignationInfoUI::Args{kTimed, true});
    client.runFor(0.3);
    for (const char* button : {"//Button_goto", "//Button_xiexia", "//Button_dress"}) {
        EXPECT_FALSE(client.find(button)->isVisible()) << button;
    }
    EXPECT_EQ(client.text("//Text_attr_title_1"), "攻击:");
    EXPECT_EQ(client.text("//Text_attr_value_1"), "+100");
    EXPECT_TRUE(client.find("//noRewardLabel")->isVisible());
    client.close(eUI::UI_DesignationInfo);
    client.step();

    // Sources: no jump, or a window that ended, tip 110529; a title item jump runs otherwise.
    DesignationRow row = *DesignationData::get().rowOf(kPermanent);
    const std::int64_t now = GlobalFun::getServerTime();
    // An empty JumpTo and a lone 0 both count as no source. The window is a start and an end: {0,
    // now - 10} is over, {now + 10, 0} has not begun, and {now - 10, now + 10} is running. The 10
    // seconds of margin keep a small clock step from changing a result.
    const struct {
        std::vector<std::int64_t> jumpTo;
        std::vector<std::int64_t> window;
        bool jumps;
    } cases[] = {
        {{}, {0, 0}, false},
        {{0}, {0, 0}, false},
        {{5001}, {0, now - 10}, false},
        {{5001}, {now + 10, 0}, false},
        {{5001}, {now + 10, now + 20}, false},
        {{5001}, {now - 10, now + 10}, true},
    };
    for (const auto& c : cases) {
        // row is a copy of the store's entry, so these edits do not reach the store.
        row.JumpTo = c.jumpTo;
        row.JumpToTime = c.window;
        EXPECT_EQ(designation::runSourceJump(row), c.jumps) << c.jumpTo.size() << " " << c.window[0];
    }
}

TEST_F(TitlesTest, AnotherAccountSeesNoWornTitleNoBadgeAndNoBonus) {
    serve(kTimed, 3 * kDay, true);
    BadgeData::send_C2S_BadgeOperate(BadgeData::OP_ACTIVE, 2);
    ASSERT_TRUE(idle());
    BadgeData::send_C2S_BadgeOperate(BadgeData::OP_USE, 2);
    ASSERT_TRUE(idle());
    // Both bonuses must exist first, or finding them gone at the end would prove nothing.
    ASSERT_TRUE(BagServices::get().wornTitleAttr().has_value());
    ASSERT_TRUE(BagServices::get().equippedBadgeFactor().has_value());

    // Leaving the main scene keeps both for a reconnect.
    client.enterLoginScene();
    client.step();
    EXPECT_EQ(DesignationData::get().getCurTitleID(), kTimed);
    EXPECT_EQ(BadgeData::get().getActiveBadge(), 2);

    // Unlike the change of scene above, a change of account has to clear everything tied to the
    // player, including the armed timer, which would otherwise fire for a title the new account
    // does not wear.
    MainSceneExit::accountChanged();
    EXPECT_EQ(DesignationData::get().getCurTitleID(), 0);
    EXPECT_EQ(DesignationData::get().expiryTimer(), 0);
    EXPECT_EQ(DesignationData::get().rowOf(kTimed)->UseEndTime, 0)
        << "the old account's use periods went too";
    EXPECT_FALSE(BagServices::get().wornTitleAttr().has_value()) << "nor does its bonus reach the lineup";
    EXPECT_FALSE(BagServices::get().equippedBadgeFactor().has_value());
    EXPECT_TRUE(BadgeData::get().hasList().empty());
}

}  // namespace
}  // namespace titlestest
