// The whole activity centre over the devserver: the stored account enters the main scene with every page's
// sample state, the activity button is red, and the player opens the centre from the main screen and takes,
// page by page, everything that lights a tip today (signs in, claims the rows and gifts, buys the day's
// beginner offer, draws the unlocked timed gifts, uses the gold touch up to its VIP limit and opens its
// boxes); after the last of them no entry is tipped and the main screen's red point is out.

#include "game/activity/ActivityRoadFixture.h"

#include "devserver/DevServerWelfare.h"

#include "support/ProbeWindow.h"

#include "app/public/PlayerPacket.h"
#include "app/public/TimeGiftPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/activity/ActivityCommon.h"
#include "app/ui/activity/ActivityDaily.h"
#include "app/ui/activity/ActivityDxDaily.h"
#include "app/ui/activity/ActivityMain.h"
#include "app/ui/activity/MaLaSong.h"
#include "app/ui/activity/MonthCard.h"
#include "app/ui/activity/NewbiesWelfare.h"
#include "app/ui/activity/VipGift.h"
#include "app/ui/activity/Welfare.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/midas/MidasBoxUI.h"
#include "app/ui/midas/MidasDataPool.h"
#include "app/ui/midas/MidasMain.h"
#include "app/ui/midas/MidasWindowIds.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/timeGift/TimeGiftDataPool.h"
#include "app/ui/timeGift/TimeGiftMainUI.h"
#include "app/ui/timeGift/TimeGiftWindowIds.h"

#include "engine/ui/TouchInput.h"

#include <initializer_list>

namespace {

// The sample common activities with a tip today: a sign-in day to make up and a recharge tier reached.
constexpr std::int64_t kSevenDayLogin = 101;
constexpr std::int64_t kRechargeTiers = 102;

// Adds two helpers to the road fixture: turnTo moves the centre to one entry's page by touch, and
// addCoupons raises the balance on both sides. The test asserts on what turnTo returns, because
// the helper reports a failure without ending the test.
class CentreClaimsRoadTest : public ActivityRoadFixture {
  protected:
    // Looks the window up afresh on every call, so it follows the client's present state; turnTo
    // treats an empty result as a closed centre.
    std::shared_ptr<ActivityMain> centre() { return client.window<ActivityMain>(eUI::UI_ActivityMain); }

    // Touches the entry's icon in the centre and hands over the page the centre built for it.
    template <class Page>
    std::shared_ptr<Page> turnTo(std::int64_t id) {
        // Held for the whole call, since the reference to its entries and the raw icon and strip
        // pointers below depend on the window staying alive.
        const auto main = centre();
        if (!main) {
            // ASSERT macros need a void function, so every early exit here records a failure and
            // hands back null, and the caller's ASSERT_TRUE on the page ends the test.
            ADD_FAILURE() << "the centre is not open";
            return nullptr;
        }
        const auto& entries = main->entries();
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [id](const ActivityMain::Entry& e) { return e.id == id; });
        if (found == entries.end()) {
            ADD_FAILURE() << id << " is not listed in the centre";
            return nullptr;
        }
        // The centre counts positions from 1 while its entry list counts from 0: an entry found at
        // index 3 is position 4, and is read back below as entries()[position - 1].
        const std::size_t position = static_cast<std::size_t>(found - entries.begin()) + 1;
        // The waiting layer of a request under way takes every touch.
        if (!waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); })) {
            ADD_FAILURE() << "a request is still under way";
        }
        engine::Node* icon = main->icon(position);
        // Brought into the strip's view, where the player's drag would bring it.
        engine::ui::ScrollView* strip = main->strip();
        if (icon != nullptr && strip != nullptr) {
            const float left = icon->getPosition().x;
            const float right = left + icon->getContentSize().width;
            // Scrolling moves the inner container to negative x, so the negated value is the first
            // x in view. With the container at -200 and a strip 600 wide, x from 200 to 800 is
            // shown.
            const float shown = -strip->getInnerContainerPosition().x;
            const float width = strip->getContentSize().width;
            if (left < shown || right > shown + width) {
                // Puts the icon's right edge on the strip's right edge, within the container's
                // limits. In a strip 600 wide, an icon from 900 to 1000 gives 600 - 1000 = -400;
                // one from 0 to 100 would give 500, which the inner min cuts to 0. The outer max
                // stops the container from going past its far end.
                const float offset = std::max(strip->minContainerOffset().x, std::min(0.0F, width - right));
                strip->setInnerContainerPosition({offset, strip->getInnerContainerPosition().y});
            }
        }
        // The touch goes to the image inside the icon, not to the icon node itself. A missing
        // icon, a missing image and a refused touch all end in the same failure below.
        engine::Node* image = icon != nullptr ? icon->getChildByName("Image_icon") : nullptr;
        if (image == nullptr || !engine::ui::tap(*image)) {
            ADD_FAILURE() << "the icon of " << id << " takes no touch";
            return nullptr;
        }
        // The entry is read again on every poll, as its page may be filled in only after the
        // touch. All three conditions are needed: the page exists, it is the current one, and the
        // scroll has come to rest, so that later touches do not land on a moving page.
        const bool inView = waitFor([&main, position] {
            const ActivityMain::Entry& entry = main->entries()[position - 1];
            return entry.page && entry.pageIndex == main->pageView()->getCurrentPageIndex() &&
                   !main->pageView()->isAutoScrolling();
        });
        if (!inView || main->selectedPosition() != position) {
            ADD_FAILURE() << "the page of " << id << " does not come into view";
        }
        // A page built may fetch what it shows.
        if (!waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); })) {
            ADD_FAILURE() << "the fetch of a page built for " << id << " is not answered";
        }
        // The cast checks the kind of page as well as its presence. Callers that pass
        // engine::Node, as the two common activities do, ask only that some page was built.
        auto page = std::dynamic_pointer_cast<Page>(main->entries()[position - 1].page);
        if (!page) {
            ADD_FAILURE() << "no page of the expected kind for " << id;
        }
        return page;
    }

    // The recharge's coupons, on the server's books and pushed to the client as the server does.
    void addCoupons(double amount) {
        // The ASSERTs in this helper leave only the helper, so the caller wraps it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        auto* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        devserver::RoleState* role = server.roleState(*session);
        ASSERT_NE(role, nullptr);
        // Both sides have to change: the server's books are raised here, and the push then carries
        // the difference, not the new total. The wait at the end holds the test until the client's
        // balance equals the server's.
        role->money[RewardType::unbind] += amount;
        ASSERT_TRUE(server.push(packetId(PktType::S2C_PlayerMoneyModify),
                                pkt::SC_PlayerMoneyModify{RewardType::unbind, amount}));
        const double expected = role->money[RewardType::unbind];
        ASSERT_TRUE(waitFor([expected] { return PlayerData::get().getUnbind() == expected; }));
    }
};

// One long run in which each block turns to a page, takes what is open there, checks paid() after
// each step and ends with that entry's tip out. The blocks share one coupon balance and one set of
// data pools, so a step added here may need more coupons in the sum above the first purchase.
TEST_F(CentreClaimsRoadTest, TakingEverythingOfEveryPagePutsTheActivityRedPointOut) {
    // The sample VIP state counts from yesterday's level 2; the role is VIP 4 today.
    server.featureState<devserver::WelfareState>().vipLevel = 4;
    // These three windows are opened as probes. The test answers in their place: through the
    // purchase host in the shop's arguments, the choice event, and the confirm callback of the
    // message box. They are registered before entering, ahead of anything that could open them.
    for (const WindowId probe : std::initializer_list<WindowId>{
             eUI::UI_CommonNewMessage, eUI::UI_SevenDayChoiseUI, eUI::UI_ShopPurchaseUI}) {
        probeWindow(probe);
    }
    ASSERT_NO_FATAL_FAILURE(enter());
    // The tips are judged from these states, so checking them earlier could read a page whose data
    // has not arrived. Of the six common activities, only the two named at the top are expected to
    // be tipped.
    ASSERT_TRUE(waitFor([] {
        return SignRecord::get().held && ChargeSignRecord::get().has_value() && WelfareData::get().accepted &&
               VipGiftData::get().state.has_value() && NewbiesWelfareData::get().data.has_value() &&
               ActivityDataPool::get().getCommonActList().size() == 6 && PlayerData::get().getVipLevel() == 4;
    })) << "every page's state arrived with the entry";
    // Two common activities and nine built-in pages, eleven in all. The loop proves that each is
    // tipped, and the size comparison after it then leaves no room for a twelfth.
    const std::vector<std::int64_t> lit{kSevenDayLogin,
                                        kRechargeTiers,
                                        toInt(ActivityType::Daily),
                                        toInt(ActivityType::AdvancedSign),
                                        toInt(ActivityType::MaLaSong),
                                        toInt(ActivityType::MonthCard),
                                        toInt(ActivityType::NewbiesWelfare),
                                        toInt(ActivityType::Welfare),
                                        toInt(ActivityType::VipGift),
                                        toInt(ActivityType::TimeGift),
                                        toInt(ActivityType::MidasMain)};
    for (const std::int64_t id : lit) {
        EXPECT_TRUE(tipOf(id)) << id;
    }
    EXPECT_EQ(tipped().size(), lit.size()) << "nothing else is tipped";
    ASSERT_TRUE(shown("//Image_activityTip")) << "the main screen's activity red point";
    // The beginner offer of day 4, the weekly VIP gift and the make-up day cost 11300 coupons, the gold
    // touch's second to twentieth uses 45000.
    ASSERT_NO_FATAL_FAILURE(addCoupons(11300 + 45000));

    ASSERT_TRUE(client.tap("//Button_activity"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_ActivityMain); }));
    // The wait above checks only the window id; this makes sure that the window can also be had as
    // an ActivityMain, which turnTo relies on.
    ASSERT_TRUE(centre());

    // First, while the third gift is still minutes from its unlock.
    auto timed = turnTo<TimeGift>(toInt(ActivityType::TimeGift));
    ASSERT_TRUE(timed);
    const TimeGiftDataPool& gifts = TimeGiftDataPool::get();
    // The ids are copied out before the first claim, because the rows change places with every
    // claim and a loop over the live list would skip or repeat gifts.
    std::vector<std::int64_t> unlocked;
    for (const BeginnerGiftRow* row : gifts.getConfigData()) {
        // A remaining wait of zero or less means that the gift is already unlocked.
        if (gifts.getCD(row->DefineID) <= 0) {
            unlocked.push_back(row->DefineID);
        }
    }
    ASSERT_EQ(unlocked, (std::vector<std::int64_t>{1, 2})) << "the sample's gifts started 400 seconds ago";
    engine::Node* giftPanel = engine::ui::findByName(timed.get(), "//Panel_tableView");
    ASSERT_TRUE(giftPanel);
    engine::ui::TableView* giftTable = nullptr;
    for (const auto& child : giftPanel->getChildren()) {
        // Keeps the first table view among the panel's children and ignores later ones; the cast
        // gives null for children of another kind.
        giftTable = giftTable != nullptr ? giftTable : dynamic_cast<engine::ui::TableView*>(child.get());
    }
    ASSERT_TRUE(giftTable);
    // The gifts re-sort after every claim; the cell is the gift's place in the order of the moment.
    const auto pressOnGift = [&](std::int64_t id, const char* button) {
        // The order is fetched on every press, so the cell index matches the present sorting. A
        // gift missing from the order, a cell not built and a button not found each turn into a
        // null that makes the function return false.
        const auto& order = gifts.getConfigData();
        const auto at = std::find_if(order.begin(), order.end(),
                                     [id](const BeginnerGiftRow* row) { return row->DefineID == id; });
        engine::Node* cell = at != order.end()
                                 ? giftTable->cellAtIndex(static_cast<std::size_t>(at - order.begin()))
                                 : nullptr;
        engine::Node* pressed = cell != nullptr ? engine::ui::findByName(cell, button) : nullptr;
        return pressed != nullptr && engine::ui::tap(*pressed);
    };
    // Each gift has two halves. The free one pays at once; the recharge one first plays a draw in
    // its own window.
    for (const std::int64_t id : unlocked) {
        ASSERT_TRUE(pressOnGift(id, "//Button_getBtn")) << "gift " << id;
        ASSERT_TRUE(paid()) << "the free half of gift " << id;
        // Read after the free claim, to make sure that a record with a charge is there before the
        // recharge button is pressed.
        const pkt::S2C_BeginnerGiftRecord* record = gifts.getRecordByID(id);
        ASSERT_TRUE(record != nullptr && record->ChargeValue > 0)
            << "the sample's recharge reached gift " << id;
        ASSERT_TRUE(pressOnGift(id, "//Button_chargeBtn")) << "gift " << id;
        // Opening is awaited before closing: a wait for the closed state alone would pass at once,
        // before the draw had even appeared. The second wait is given a longer limit of 30 for the
        // draw to play out.
        ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_TimeGiftLotteryUI); })) << "gift " << id;
        ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_TimeGiftLotteryUI); }, 30))
            << "the draw of gift " << id << " plays out";
        ASSERT_TRUE(paid()) << "the recharge half of gift " << id;
    }
    EXPECT_FALSE(tipOf(ActivityType::TimeGift));

    auto touch = turnTo<MidasMain>(toInt(ActivityType::MidasMain));
    ASSERT_TRUE(touch);
    const MidasDataPool& midas = MidasDataPool::get();
    // The loop and its bound of 20 below rest on this limit, so it is checked first.
    ASSERT_EQ(midas.getMaxNum(), 20) << "the uses open to VIP 4";
    engine::Node* play = engine::ui::findByName(touch.get(), "//Button_play");
    ASSERT_TRUE(play);
    // Starts from the uses already on record. If 1 were recorded, the loop would press 19 times
    // and end with a count of 20. The value is captured by copy in the lambda, which waits for
    // exactly one more use.
    for (std::uint32_t made = midas.getInfoData()->Count; made < 20; ++made) {
        ASSERT_TRUE(engine::ui::tap(*play)) << "use " << made + 1;
        // The page takes the next press only once the use's animation is over.
        const auto used = [&midas, made] {
            return midas.getInfoData()->Count == made + 1 && !midas.getPlayState();
        };
        ASSERT_TRUE(waitFor(used)) << "use " << made + 1;
    }
    for (const int box : {1, 2}) {
        engine::Node* chest = engine::ui::findByName(touch.get(), "//Image_box" + std::to_string(box));
        ASSERT_TRUE(chest != nullptr && engine::ui::tap(*chest)) << "box " << box;
        // The chest only opens a window; the reward is taken with the button inside it, so that
        // button is sought under the window's own frame node and not under the page.
        ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_MidasBoxUI); })) << "box " << box;
        auto window = client.window<MidasBoxUI>(eUI::UI_MidasBoxUI);
        ASSERT_TRUE(window);
        engine::Node* get = engine::ui::findByName(window->frameNode.get(), "//Button_get");
        ASSERT_TRUE(get != nullptr && engine::ui::tap(*get)) << "box " << box;
        ASSERT_TRUE(paid()) << "the milestone box " << box;
    }
    EXPECT_FALSE(tipOf(ActivityType::MidasMain));

    auto daily = turnTo<ActivityDaily>(toInt(ActivityType::Daily));
    ASSERT_TRUE(daily);
    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(daily.get(), "//Button_daily")));
    ASSERT_TRUE(paid()) << "today's sign-in";
    EXPECT_FALSE(tipOf(ActivityType::Daily));

    auto sign = turnTo<ActivityDxDaily>(toInt(ActivityType::AdvancedSign));
    ASSERT_TRUE(sign);
    // Day 3 is claimed before day 1, which also shows that a later recharged day does not depend
    // on an earlier one having been taken.
    for (const std::uint32_t day : {3U, 1U}) {
        sign->signUp(day);
        ASSERT_TRUE(paid()) << "recharged day " << day;
    }
    EXPECT_FALSE(tipOf(ActivityType::AdvancedSign));

    auto malasong = turnTo<MaLaSong>(toInt(ActivityType::MaLaSong));
    ASSERT_TRUE(malasong);
    // Each total is claimed on its own and must be paid before the next press.
    for (const std::int64_t total : {2, 3, 4, 5}) {
        malasong->pressClaim(total);
        ASSERT_TRUE(paid()) << "login total " << total;
    }
    // The page learns the claimed states from the list the server sends after the claims.
    EXPECT_TRUE(waitFor([] { return !tipOf(ActivityType::MaLaSong); }));

    auto card = turnTo<MonthCard>(toInt(ActivityType::MonthCard));
    ASSERT_TRUE(card);
    // The slot's state is checked before the press, so a sample card that is not claimable fails
    // here and not as a missing payment.
    ASSERT_EQ(card->slotAction(2), 1) << "the monthly card has days left and today's is not claimed";
    card->press(2);
    ASSERT_TRUE(paid()) << "the monthly card's day";
    EXPECT_FALSE(tipOf(ActivityType::MonthCard));

    auto beginner = turnTo<NewbiesWelfare>(toInt(ActivityType::NewbiesWelfare));
    ASSERT_TRUE(beginner);
    // A copy of the list, so the purchases made inside the loop cannot change what is being walked
    // through.
    const std::vector<BeginnerProduct> products = beginner->products();
    ASSERT_EQ(products.size(), 7u);
    for (const BeginnerProduct& product : products) {
        // Asked for just before each purchase. A product with nothing left has already reached its
        // limit and is skipped.
        const std::int64_t left = NewbiesWelfareData::get().remaining(product);
        if (left == 0) {
            continue;
        }
        beginner->openPurchase(product.id);
        auto dialog = client.window<ProbeWindowUI>(eUI::UI_ShopPurchaseUI);
        ASSERT_TRUE(dialog);
        // The arguments are copied out before the probe is closed, because the host in them is
        // used afterwards. Closing it each time also means that the next product's dialog is a new
        // one.
        const ShopPurchaseUI::Args args = dialog->opened.get<ShopPurchaseUI::Args>(0);
        client.close(eUI::UI_ShopPurchaseUI);
        ASSERT_TRUE(args.host);
        // Buys the whole remainder in one call: with 3 left, this is a single purchase of 3,
        // followed by a single payment.
        args.host->purchase(left, {});
        ASSERT_TRUE(paid()) << "product " << product.id << " up to its limit";
    }
    EXPECT_FALSE(tipOf(ActivityType::NewbiesWelfare));

    auto welfare = turnTo<Welfare>(toInt(ActivityType::Welfare));
    ASSERT_TRUE(welfare);
    // A task id of the welfare page; it only happens to equal kRechargeTiers, which is an activity
    // id.
    welfare->claim(102);
    ASSERT_TRUE(paid()) << "day 2 of the login chain";
    welfare->claim(201);
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_SevenDayChoiseUI); })) << "one of two";
    // The recharge task pays only after a choice. The event stands for the player's pick in the
    // probed window, so it is sent once that window is open.
    EventManager::sendEvent(evt::SEVEN_CHOISERESULT{ActivityType::Welfare, 1});
    ASSERT_TRUE(paid()) << "the recharge task";
    EXPECT_FALSE(tipOf(ActivityType::Welfare));

    auto vip = turnTo<VipGift>(toInt(ActivityType::VipGift));
    ASSERT_TRUE(vip);
    for (const std::int64_t level : {2, 4}) {
        vip->claimDay(level);
        ASSERT_TRUE(paid()) << "the daily gift of VIP " << level;
    }
    // Unlike the two daily gifts above, this one is bought, and its price is part of the coupons
    // added at the start.
    vip->buyWeek(3);
    ASSERT_TRUE(paid()) << "the weekly gift of VIP 3";
    EXPECT_FALSE(tipOf(ActivityType::VipGift));

    ASSERT_TRUE(turnTo<engine::Node>(kRechargeTiers));
    // The common activities' tables are looked up by activity id, and only after turnTo has seen
    // the page built.
    engine::ui::TableView* tiers = ActivityCommon::get().tableOf(kRechargeTiers);
    ASSERT_TRUE(tiers);
    engine::Node* tier = tiers->cellAtIndex(0);
    ASSERT_TRUE(tier);
    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(tier, "//Button_getBtn")));
    ASSERT_TRUE(paid()) << "the first recharge tier";
    EXPECT_FALSE(tipOf(kRechargeTiers));

    ASSERT_TRUE(turnTo<engine::Node>(kSevenDayLogin));
    engine::ui::TableView* days = ActivityCommon::get().tableOf(kSevenDayLogin);
    ASSERT_TRUE(days);
    engine::Node* day = days->cellAtIndex(0);
    ASSERT_TRUE(day) << "the make-up day sorts first";
    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(day, "//Button_BuQian")));
    // Making up a day asks for confirmation first. The wait makes sure that the probe holds the
    // box's arguments before confirm is called from them.
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonNewMessage); }));
    client.window<ProbeWindowUI>(eUI::UI_CommonNewMessage)
        ->opened.get<CommonNewMessageBox::Args>(0)
        .confirm();
    ASSERT_TRUE(paid()) << "the made-up day";
    EXPECT_FALSE(tipOf(kSevenDayLogin));

    // Compared with an empty list instead of asking for emptiness, so that a failure prints the
    // ids still tipped.
    EXPECT_EQ(tipped(), std::vector<std::int64_t>{}) << "no entry is tipped";
    const auto main = centre();
    // Positions run from 1 up to and including the size. The mark must exist before its visibility
    // is judged, so a renamed or missing node fails instead of passing as hidden.
    for (std::size_t position = 1; position <= main->entries().size(); ++position) {
        const engine::Node* icon = main->icon(position);
        const engine::Node* mark = icon != nullptr ? icon->getChildByName("Image_tip") : nullptr;
        ASSERT_NE(mark, nullptr) << "the icon at " << position;
        EXPECT_FALSE(mark->isVisible()) << "the icon of " << main->entries()[position - 1].id;
    }
    client.close(eUI::UI_ActivityMain);
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_ActivityMain); }));
    ASSERT_TRUE(shown("//Button_activity")) << "the main screen shows again";
    // The red point's node must still be in the tree; otherwise the next check would also pass for
    // a node that is simply gone.
    ASSERT_NE(client.find("//Image_activityTip"), nullptr);
    EXPECT_FALSE(shown("//Image_activityTip")) << "the main screen's activity red point is out";
}

}  // namespace
