// The activity centre on the in-memory client, with pages the test registers: lazy building around the
// selected entry and the page in view, the insertion order and what stays in view, taps, swipes and
// OPENACT, the icons' tip and new marks, the hide and remove events, and the purchase it hosts.

#include "game/activitywindow/ActivityWindowFixture.h"

#include "app/global/EVT.h"
#include "app/public/CommonPacketActivity.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityEvents.h"

#include "engine/ui/TouchInput.h"

namespace activitywindowtest {
namespace {

using Positions = std::vector<std::size_t>;

// Covers the start of the list, where an entry has a neighbour on one side only. The window itself
// selects nothing on opening, so the requests come from the OPENACT event.
TEST_F(ActivityWindowTest, OpeningOnTheFirstEntryBuildsTheSecondThenTheFirstAndShowsTheFirst) {
    registerPages(4);
    const auto main = open();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->entries().size(), 4u);
    ASSERT_NE(main->icon(4), nullptr) << "one icon per entry";
    EXPECT_TRUE(requests_.empty()) << "no page before an entry is selected";

    openAct(idAt(1));
    EXPECT_EQ(positions(requests_), (Positions{2, 1})) << "the neighbour first, then the entry itself";
    EXPECT_EQ(positions(built_), (Positions{2, 1}));
    EXPECT_EQ(pageOrder(), (Positions{1, 2})) << "page 1 went in before page 2";
    EXPECT_EQ(inView(), 1u);
    EXPECT_EQ(positions(updates_), (Positions{1})) << "the page that came into view is told";
    EXPECT_EQ(main->selectedPosition(), 1u);
    EXPECT_TRUE(markShown(1, "Image_sel"));
    EXPECT_FALSE(markShown(2, "Image_sel"));

    // A second page for an entry that has one is dropped.
    const engine::Node* first = main->entries()[0].page.get();
    // The page is sent directly, without a request. The pointer taken before shows that the entry
    // kept its first page, which the page count alone would not prove.
    EventManager::sendEvent(evt::ACTIVITY_ADDPANEL{idAt(1), engine::ui::Layout::create()});
    settle();
    EXPECT_EQ(main->pageView()->getPageCount(), 2u);
    EXPECT_EQ(main->entries()[0].page.get(), first);
    EXPECT_EQ(inView(), 1u);
}

// Follows one window through four selections, each building on the pages left by the one before.
// Pages stay once built, so the later steps ask for fewer.
TEST_F(ActivityWindowTest, SelectingSevenThenThreeBuildsAroundBothAndASwipeBuildsThePageBeyond) {
    registerPages(10);
    const auto main = open();
    ASSERT_NE(main, nullptr);
    openAct(idAt(7));
    EXPECT_EQ(pageOrder(), (Positions{6, 7, 8}));
    EXPECT_EQ(inView(), 7u);

    clearRecords();
    ASSERT_TRUE(engine::ui::tap(*main->icon(3)->getChildByName("Image_icon"))) << "the icon takes the touch";
    settle();
    // Both neighbours are asked for before the entry itself. All three pages go in ahead of 6, 7
    // and 8, which moves page 7 from index 1 to index 4, so the view has to follow the page and
    // not the index.
    EXPECT_EQ(positions(requests_), (Positions{2, 4, 3}));
    EXPECT_EQ(pageOrder(), (Positions{2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(inView(), 3u);
    EXPECT_EQ(main->selectedPosition(), 3u);
    EXPECT_EQ(shownPages(), (Positions{2, 3, 4})) << "only the page in view and its neighbours show";

    // A swipe to the next page: the selection follows, and the page beyond is built behind the one in view.
    clearRecords();
    const engine::Rect box = main->pageView()->getBoundingBox();
    // The drag runs leftwards from 90% to 10% of the view's width at half its height, in 8 moves,
    // which turns to the next page.
    const engine::Vec2 from{box.origin.x + box.size.width * 0.9f, box.origin.y + box.size.height / 2};
    ASSERT_TRUE(engine::ui::drag(from, {box.origin.x + box.size.width * 0.1f, from.y}, 8));
    settle();
    // Entry 4 needs pages 3, 4 and 5, and only 5 is missing. It goes in at index 3, between 4 and
    // 6, so page 4 keeps its index 2.
    EXPECT_EQ(positions(requests_), (Positions{5}));
    EXPECT_EQ(pageOrder(), (Positions{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(inView(), 4u) << "a page inserted after the one in view moves nothing";
    EXPECT_EQ(main->selectedPosition(), 4u);
    EXPECT_TRUE(markShown(4, "Image_sel"));
    EXPECT_EQ(positions(updates_), (Positions{4}));
    EXPECT_EQ(shownPages(), (Positions{3, 4, 5}));

    // An entry whose page and neighbours are built: the view only scrolls.
    clearRecords();
    // Pages 6, 7 and 8 have been there since the first selection, so nothing is requested or
    // built. The page is still told that it came into view, because updates follow the view and
    // not the building.
    ASSERT_TRUE(engine::ui::tap(*main->icon(7)->getChildByName("Image_icon")));
    settle();
    EXPECT_TRUE(requests_.empty());
    EXPECT_EQ(inView(), 7u);
    EXPECT_EQ(positions(updates_), (Positions{7}));
    EXPECT_EQ(shownPages(), (Positions{6, 7, 8}));
    EXPECT_TRUE(built_.empty());
}

TEST_F(ActivityWindowTest, AnUnknownOpenActIdSelectsNothingAndAPagelessEntryLeavesTheViewWhereItWas) {
    registerPages(3);
    const auto main = open();
    ASSERT_NE(main, nullptr);
    // No entry has this id, so the selection stays at 0, meaning none, and no page is asked for.
    openAct(12345);
    EXPECT_EQ(main->selectedPosition(), 0u);
    EXPECT_TRUE(requests_.empty());
    EXPECT_EQ(main->pageView()->getPageCount(), 0u);

    // An entry whose owner answers with no page.
    openAct(idAt(1));
    // The entry is added while the window is already open. The window is closed and opened again
    // so that it goes through the list with the new entry in it.
    ActivityDataPool::get().addActivityToList(4242, 4242);
    client_->close(eUI::UI_ActivityMain);
    client_->step();
    // The owner gives its entry an icon and a name but answers no request for a page, which makes
    // an entry that can be selected and has nothing to show.
    EventHandler answer([](const evt::ACTIVITY_INIT& init) {
        if (init.id == 4242) {
            EventManager::sendEvent(evt::ACTIVITY_ADDICON{4242, 7, "无页"});
        }
    });
    EventManager::registEvent(answer);
    const auto reopened = open();
    EventManager::unregistEvent(answer);
    ASSERT_NE(reopened, nullptr);
    // Selects a normal entry first, so there is a page in view that must stay where it is when the
    // pageless one is selected.
    openAct(idAt(2));
    const std::size_t pageless = positionOf(4242);
    ASSERT_NE(pageless, 0u);
    const std::size_t before = inView();
    clearRecords();
    reopened->select(pageless);
    settle();
    EXPECT_EQ(inView(), before);
    EXPECT_EQ(reopened->selectedPosition(), pageless);
    EXPECT_EQ(reopened->pageView()->getPageCount(), pageOrder().size());
    EXPECT_TRUE(updates_.empty()) << "nothing came into view";

    // No turn answers that tap: the next drag is still the player's swipe, and the selection follows it.
    ASSERT_EQ(before, 2u);
    const engine::Rect box = reopened->pageView()->getBoundingBox();
    // The drag runs rightwards this time, from 10% to 90%, which turns back from page 2 to page 1.
    const engine::Vec2 from{box.origin.x + box.size.width * 0.1f, box.origin.y + box.size.height / 2};
    ASSERT_TRUE(engine::ui::drag(from, {box.origin.x + box.size.width * 0.9f, from.y}, 8));
    settle();
    EXPECT_EQ(inView(), 1u);
    // The selection moves one step back from the entry that was selected and does not jump to the
    // page in view. With the pageless entry in fourth place it becomes 3, while the page shown and
    // told is page 1.
    EXPECT_EQ(reopened->selectedPosition(), pageless - 1);
    EXPECT_EQ(positions(updates_), (Positions{1}));
}

TEST_F(ActivityWindowTest, TipsFollowTheListAndANewMarkClearedByATouchStaysClearedOnReopening) {
    registerPages(2);
    ActivityDataPool& pool = ActivityDataPool::get();
    pool.addActivityToList(4100, 4100, 1);
    EventHandler answer([](const evt::ACTIVITY_INIT& init) {
        // This handler stays registered until the end of the test, because the entry needs its
        // icon again when the window opens the second time.
        if (init.id == 4100) {
            EventManager::sendEvent(evt::ACTIVITY_ADDICON{4100, 4100, "新活动"});
        }
    });
    EventManager::registEvent(answer);
    const std::int64_t tipped = toInt(kKinds[1]);
    // The tip is set while no window exists, so it can only appear if the pool keeps it and the
    // window reads it on opening.
    pool.updateTipInfo(tipped, true);
    auto main = open();
    ASSERT_NE(main, nullptr);
    const std::size_t fresh = positionOf(4100);
    ASSERT_NE(fresh, 0u);
    EXPECT_TRUE(markShown(fresh, "Image_new"));
    EXPECT_TRUE(markShown(positionOf(tipped), "Image_tip")) << "a tip held before opening shows";

    EventManager::sendEvent(evt::ACTIVITY_SHOWTIP{999999, true});
    // Goes through every icon, since an unknown id could go wrong by setting some other entry's
    // tip as well as by clearing the right one.
    for (std::size_t k = 1; k <= main->entries().size(); ++k) {
        EXPECT_EQ(markShown(k, "Image_tip"), k == positionOf(tipped))
            << "an id without an icon changes nothing";
    }
    pool.updateTipInfo(tipped, false);
    EXPECT_FALSE(markShown(positionOf(tipped), "Image_tip"));

    ASSERT_TRUE(engine::ui::tap(*main->icon(fresh)->getChildByName("Image_icon")));
    settle();
    EXPECT_FALSE(markShown(fresh, "Image_new"));
    client_->close(eUI::UI_ActivityMain);
    client_->step();
    // This is a new opening of the window, so a mark that stays away must have been cleared in the
    // list that outlives the window and not merely hidden on the old icon.
    main = open();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(markShown(positionOf(4100), "Image_new")) << "cleared until the list is rebuilt";
    EventManager::unregistEvent(answer);
}

// Follows the window through hiding and closing, with a purchase in between that is made on the
// window while it is hidden.
TEST_F(ActivityWindowTest, HidingAndRemovingTellThePagesAndTheWindowHostsTheExchangePurchase) {
    registerPages(2);
    ASSERT_NE(open(), nullptr);
    openAct(idAt(1));
    clearRecords();
    client_->hide(eUI::UI_ActivityMain, true);
    client_->step();
    EXPECT_EQ(signals_, (std::vector<EvtId>{EVT::ACTIVITY_ONHIDE}));

    // The window takes the exchange from the pool for both the quote and the purchase. At a price
    // of 30 a count of 3 totals 90, and buying 2 sends activity 3001, number 2, with a count of 2.
    ActivityDataPool::get().setExchangeInfo(3001, 2, 1, 30);
    const auto main = window();
    ASSERT_NE(main, nullptr);
    const PurchaseQuote quote = main->calPrice(3, PurchaseExtras{});
    EXPECT_EQ(quote.count, 3);
    EXPECT_EQ(quote.totals, (std::vector<double>{90}));
    main->purchase(2, PurchaseExtras{});
    const auto sent = client_->lastSent<pkt::CS_ActivityGetEnc>(PktType::CS_ActivityGetEnc);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->avtid, 3001u);
    EXPECT_EQ(sent->no, 2u);
    EXPECT_EQ(sent->num, 2);

    clearRecords();
    client_->close(eUI::UI_ActivityMain);
    client_->step();
    // CLOSE has to come before REMOVEPAGE. The window was hidden already, and closing it sends no
    // second ONHIDE.
    EXPECT_EQ(signals_, (std::vector<EvtId>{EVT::ACTIVITY_CLOSE, EVT::ACTIVITY_REMOVEPAGE}));
    // The pointer held by the test keeps the window object alive after it closed, so it can be
    // seen that its pages and entries were let go.
    EXPECT_EQ(main->pageView()->getPageCount(), 0u);
    EXPECT_TRUE(main->entries().empty());
}

}  // namespace
}  // namespace activitywindowtest
