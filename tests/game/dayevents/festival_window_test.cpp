// The festival windows on pushed lists: the main window opens from its entry and draws the current festival,
// task rows claim or lead away, exchange rows are enabled by their costs and refused when short, the
// chooser and the quantity dialog carry the pending choice, and the exchange and explanation windows show
// the festival's costs, counts and explanation.

#include "game/dayevents/DayEventsFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/FestivalPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/festivalActivity/FestivalActivityDataPool.h"
#include "app/ui/festivalActivity/FestivalActivityExchangeUI.h"
#include "app/ui/festivalActivity/FestivalActivityExplainUI.h"
#include "app/ui/festivalActivity/FestivalActivityMainUI.h"
#include "app/ui/festivalActivity/FestivalActivityWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/sevenDay/SevenDay.h"

namespace {

using dayevents::DayEventsTest;
using dayevents::kDaySeconds;
using dayevents::kWednesday;

// Currencies are written with id 0 and told apart by this type alone, while items are told apart
// by their id.
constexpr std::uint32_t kUnbind = static_cast<std::uint32_t>(RewardType::unbind);
constexpr std::uint32_t kBind = static_cast<std::uint32_t>(RewardType::bind);
constexpr std::uint32_t kItem = static_cast<std::uint32_t>(RewardType::commodity);

std::uint32_t festivalShow(EncTabShowType show) {
    return static_cast<std::uint32_t>(toInt(show));
}

// Builds one row of a festival packet. The first `exchange` entries of reward are costs and the
// rest are gains: {40100 x2, 40101 x1} with exchange 1 takes two 40100 and gives one 40101. Task
// rows leave it at 0.
pkt::FestivalListItem festivalWindowRow(ActivityType kind, std::uint32_t id, std::uint32_t no,
                                        EncTabShowType show, std::vector<pkt::OneReward> reward,
                                        std::uint8_t exchange = 0) {
    pkt::FestivalListItem row;
    row.avttype = static_cast<std::uint32_t>(toInt(kind));
    row.id = id;
    row.jump = static_cast<std::uint32_t>(eUI::UI_DayTask);
    // "额外获得固定赏金%d": the row's total, or its param for a single recharge.
    row.liststrid = 8074;
    // Differs from the total of 5 so that the condition text tells which of the two was filled in.
    row.avtlistitem.param = 7;
    row.avtlistitem.no = no;
    row.avtlistitem.show = festivalShow(show);
    row.avtlistitem.reward = std::move(reward);
    row.avtlistitem.exchange = exchange;
    // Total and left give the progress text 5/5, and left also caps how many exchanges the
    // quantity dialog may offer.
    row.avtlistitem.total = 5;
    row.avtlistitem.left = 5;
    row.avtlistitem.limit = 0;
    return row;
}

// The exchange time outlasts the festival by a day, so a festival that ended ten seconds ago can
// still be exchanged in. Two tab names give two tabs; a test that wants more replaces the list.
pkt::FestivalItem festivalWindowFestival(std::int64_t start, std::int64_t end) {
    pkt::FestivalItem item;
    item.name = "元旦";
    item.starttime = static_cast<std::uint32_t>(start);
    item.endtime = static_cast<std::uint32_t>(end);
    item.exchangestart = item.starttime;
    item.exchangeend = static_cast<std::uint32_t>(end + kDaySeconds);
    item.tabnamelist = {"登录有礼", "兑换好礼"};
    return item;
}

class FestivalWindowTest : public DayEventsTest {
  protected:
    void SetUp() override {
        DayEventsTest::SetUp();
        InventoryData::get().initData();
        // Probes take the place of these two windows and keep the arguments they were opened with,
        // which lets a test read what the quantity dialog was given without drawing it.
        probeWindow(eUI::UI_ShopPurchaseUI);
        probeWindow(eUI::UI_DayTask);
    }

    // The entry's road: ask for the list with the open request on; the list opens the window.
    std::shared_ptr<FestivalActivityMainUI> openWith(const std::vector<pkt::FestivalItem>& festivals) {
        FestivalActivityDataPool::get().sendGetFestivalDataListEvent();
        // Must be set before the list is pushed: the arriving list is what opens the window, and
        // it uses the request up.
        FestivalActivityDataPool::get().setOpen(true);
        push(PktType::SC_FestivalDataList, pkt::SC_FestivalDataList{festivals});
        client_->close(eUI::UI_WAITINGLAYER);
        // Opening and closing take effect in a step, so the window is looked up after it. The
        // result is null if the window did not open, which is why callers assert it first.
        client_->step();
        return client_->window<FestivalActivityMainUI>(eUI::UI_FestivalActivityMain);
    }

    // The count replaces the one held before and is not added to it: holding 3 and then 2 leaves
    // 2.
    void hold(std::uint32_t item, std::uint32_t count) {
        push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateone", {{item, count, 0}}});
    }

    // Returns the latest claim, or nothing if none was sent. An older claim stays visible here, so
    // the tests that expect a refusal compare the sent count instead.
    std::optional<pkt::CS_ActivityGetEnc> claimSent() {
        return client_->lastSent<pkt::CS_ActivityGetEnc>(PktType::CS_ActivityGetEnc);
    }

    // Answers as the chooser would, by an event that carries the key of the window that asked.
    // Options count from 1.
    void choose(WindowId key, int chosen) {
        EventManager::sendEvent(evt::SEVEN_CHOISERESULT{key, chosen});
        client_->step();
    }
};

TEST_F(FestivalWindowTest, TheEntryOpensTheWindowOnTheCurrentFestival) {
    // Placed before the running festival so that index 2 proves a choice by time and not by
    // position. Its unclaimed row is what marks the left arrow.
    pkt::FestivalItem ended = festivalWindowFestival(kWednesday - 3 * kDaySeconds, kWednesday - kDaySeconds);
    ended.listitem = {
        {2,
         0,
         {festivalWindowRow(ActivityType::Login, 600, 1, EncTabShowType::GetEnc, {{kItem, 40100, 1}})}}};
    pkt::FestivalItem running = festivalWindowFestival(kWednesday - 100, kWednesday + kDaySeconds);
    running.desc = 7;
    running.tabnamelist = {"一", "二", "三", "四", "五"};
    // Group 1 fills the exchange list and group 2 the page of tab 1. The claimed task is sent
    // before the claimable one, so the drawn order shows that the page was sorted.
    running.listitem = {
        {1,
         0,
         {festivalWindowRow(ActivityType::Exchange, 700, 1, EncTabShowType::Exchange,
                            {{kItem, 40100, 2}, {kItem, 40101, 1}}, 1)}},
        {2,
         3,
         {festivalWindowRow(ActivityType::Login, 701, 1, EncTabShowType::Already, {{kItem, 40100, 1}}),
          festivalWindowRow(ActivityType::Login, 701, 2, EncTabShowType::GetEnc, {{kItem, 40101, 2}})}}};
    auto window = openWith({ended, running});
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty());
    EXPECT_FALSE(FestivalActivityDataPool::get().isOpen) << "the open request is used up";
    EXPECT_EQ(FestivalActivityDataPool::get().getIndex(), 2) << "the first running festival";
    EXPECT_EQ(window->shownTabs(), 4) << "five names show four tabs";
    EXPECT_TRUE(window->tabShown(4));
    EXPECT_TRUE(window->tabMarked(1)) << "page 1 holds a claimable row";
    EXPECT_FALSE(window->tabMarked(2));
    EXPECT_TRUE(window->explainShown());
    EXPECT_TRUE(window->exchangeShown());
    EXPECT_TRUE(window->leftMarked()) << "the ended festival still holds a claimable row";
    EXPECT_EQ(window->timeText(), FestivalActivityDataPool::dateText(running.starttime) + "-" +
                                      FestivalActivityDataPool::dateText(running.endtime));
    EXPECT_EQ(window->listCells(), 3U) << "two rows and the spacer";
    const auto first = window->shownTask(0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->get) << "the claimable row sorts first";
    ASSERT_TRUE(window->shownTask(1));
    EXPECT_TRUE(window->shownTask(1)->claimed);

    // A pushed refresh of the claimed row makes it claimable again; the page is drawn anew.
    pkt::ActivityOneItem refreshed;
    // The refresh finds its row by id and number. The entry is copied from the test's own list,
    // which is still in the sent order, so index 0 is the claimed row although the window draws it
    // second.
    refreshed.id = 701;
    refreshed.listitem = {running.listitem[1].onelistitem[0].avtlistitem};
    refreshed.listitem[0].show = festivalShow(EncTabShowType::GetEnc);
    push(PktType::SC_ActivityDataOne, pkt::SC_ActivityDataOne{refreshed, 2});
    for (const std::size_t index : {0U, 1U}) {
        ASSERT_TRUE(window->shownTask(index));
        EXPECT_TRUE(window->shownTask(index)->get) << index;
        EXPECT_FALSE(window->shownTask(index)->claimed) << index;
    }

    // Tab 3 would show group 4, which this festival does not have.
    window->checkBoxEvent(3);
    EXPECT_EQ(window->listCells(), 0U) << "an empty page has no spacer either";

    // Left onto the ended festival: two tabs, no explanation, no exchange list.
    FestivalActivityDataPool::get().leftEvent();
    client_->step();
    EXPECT_EQ(window->shownTabs(), 2);
    EXPECT_FALSE(window->tabShown(3));
    EXPECT_FALSE(window->explainShown());
    EXPECT_FALSE(window->exchangeShown());
    EXPECT_FALSE(window->leftMarked());
}

TEST_F(FestivalWindowTest, TaskRowsShowTheirStateAndJumpRowsLeadAwayOnlyWhileTheFestivalRuns) {
    // The field runs decides the festival's end time; the flags after it are the expected state of
    // the row's buttons and marks.
    struct Case {
        const char* what;
        ActivityType kind;
        EncTabShowType show;
        bool runs;
        bool get;
        bool getTouchable;
        bool go;
        bool claimed;
        bool notReached;
    };
    // The kind matters in the jump state: a login row keeps its get button, greyed and
    // untouchable, while a DanChong row shows the go button, or the not-reached mark once the
    // festival is over.
    for (const Case c : {
             Case{"claimable", ActivityType::Login, EncTabShowType::GetEnc, true, true, true, false, false,
                  false},
             Case{"login not done", ActivityType::Login, EncTabShowType::Jump, true, true, false, false,
                  false, false},
             Case{"jump, running", ActivityType::DanChong, EncTabShowType::Jump, true, false, false, true,
                  false, false},
             Case{"jump, ended", ActivityType::DanChong, EncTabShowType::Jump, false, false, false, false,
                  false, true},
             Case{"claimed", ActivityType::Login, EncTabShowType::Already, true, false, false, false, true,
                  false},
         }) {
        const std::int64_t end = c.runs ? kWednesday + kDaySeconds : kWednesday - 10;
        pkt::FestivalItem item = festivalWindowFestival(kWednesday - kDaySeconds, end);
        item.listitem = {
            {2, 0, {festivalWindowRow(c.kind, 600, 1, c.show, {{kItem, 40100, 1}, {kItem, 40101, 3}})}}};
        auto window = openWith({item});
        ASSERT_TRUE(window) << c.what;
        const auto row = window->shownTask(0);
        ASSERT_TRUE(row) << c.what;
        EXPECT_EQ(row->get, c.get) << c.what;
        EXPECT_EQ(row->getTouchable, c.getTouchable) << c.what;
        // The button may be grey only where it is shown and cannot be touched, as for the login
        // not done. Where it is hidden it is expected to be bright.
        EXPECT_EQ(row->getBright, !c.get || c.getTouchable)
            << c.what << ": a login row's get button is greyed";
        EXPECT_EQ(row->go, c.go) << c.what;
        EXPECT_EQ(row->claimed, c.claimed) << c.what;
        EXPECT_EQ(row->notReached, c.notReached) << c.what;
        EXPECT_EQ(row->process, "5/5") << c.what;
        EXPECT_EQ(row->condition,
                  c.kind == ActivityType::DanChong ? "额外获得固定赏金7" : "额外获得固定赏金5")
            << c.what;
        EXPECT_EQ(row->icons, 2U) << c.what;
        // Closed between the cases so that the next list has to open and draw the window afresh.
        client_->close(eUI::UI_FestivalActivityMain);
        client_->step();
    }

    pkt::FestivalItem item = festivalWindowFestival(kWednesday - kDaySeconds, kWednesday + kDaySeconds);
    item.listitem = {
        {2,
         0,
         {festivalWindowRow(ActivityType::DanChong, 600, 1, EncTabShowType::Jump, {{kItem, 40100, 1}})}}};
    auto window = openWith({item});
    ASSERT_TRUE(window);
    // Uses a festival that still runs, since the go button is shown only then. The target is the
    // jump that the row builder sets, which SetUp has probed.
    window->pressGo(0);
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_DayTask)) << "the row's jump";
}

TEST_F(FestivalWindowTest, AClaimMarksTheRowAndPaysTheGainsTimesTheCountAndEncnoMinusOneShowsNothing) {
    pkt::FestivalItem item = festivalWindowFestival(kWednesday - 100, kWednesday + kDaySeconds);
    pkt::FestivalListItem pick = festivalWindowRow(ActivityType::Login, 602, 1, EncTabShowType::GetEnc,
                                                   {{kItem, 40100, 1}, {kItem, 40101, 2}, {kItem, 40200, 3}});
    // Marks a row from which the player picks one reward, so pressing it opens the chooser before
    // a claim is sent.
    pick.avtlistitem.gettype = 1;
    item.listitem = {
        {2,
         0,
         {festivalWindowRow(ActivityType::Login, 601, 1, EncTabShowType::GetEnc, {{kItem, 40100, 2}}),
          pick}}};
    auto window = openWith({item});
    ASSERT_TRUE(window);

    // Row 0 is 601, which has no pick: the claim leaves at once, with encno 0 for no choice and a
    // count of 1.
    window->pressRow(0);
    auto sent = claimSent();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->avtid, 601U);
    EXPECT_EQ(sent->encno, 0U);
    EXPECT_EQ(sent->num, 1);
    EXPECT_EQ(sent->flag, 2U);
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{601, 1, 0, 1, 2});
    // Reading the awards also empties them, so each later check speaks for its own reply.
    EXPECT_EQ(takeAwards(), (std::vector<RewardEntry>{{4, 40100, 2}}));
    ASSERT_TRUE(window->shownTask(1));
    EXPECT_TRUE(window->shownTask(1)->claimed) << "the claimed row sorts after the claimable one";

    // A pick-one row: the chooser's second option is the second entry of `reward`.
    window->pressRow(0);
    EXPECT_TRUE(client_->isOpen(eUI::UI_SevenDayChoiseUI));
    const std::size_t claims = client_->sentCount(PktType::CS_ActivityGetEnc);
    choose(eUI::UI_FestivalActivityExchange, 2);
    EXPECT_EQ(client_->sentCount(PktType::CS_ActivityGetEnc), claims) << "another window's answer";
    choose(eUI::UI_FestivalActivityMain, 2);
    sent = claimSent();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->avtid, 602U);
    EXPECT_EQ(sent->encno, 2U);
    // The reply's choice and count decide what is shown: choice 2 is 40101 with two a time, and a
    // count of 3 makes 6.
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{602, 1, 2, 3, 2});
    EXPECT_EQ(takeAwards(), (std::vector<RewardEntry>{{4, 40101, 6}}));
    // A login row has no costs, so its options start at the first entry of reward.
    EXPECT_EQ(window->claimer().pendingIndex(), 0U);

    // A reply for a row not on the page and one with encno -1 redraw without a popup.
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{999, 1, 0, 1, 2});
    EXPECT_TRUE(takeAwards().empty());
    // Row 601 is on the page this time; it is the -1 that keeps the popup away.
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{601, 1, -1, 1, 2});
    EXPECT_TRUE(takeAwards().empty());
}

TEST_F(FestivalWindowTest, ExchangeRowsAreEnabledByTheirCostsAndRefusedWhenShort) {
    pkt::FestivalItem item = festivalWindowFestival(kWednesday - 100, kWednesday + kDaySeconds);
    // Two costs, 40100 x2 and 40101 x1, and then the gain. The rate set below is what gives the
    // row its badge.
    pkt::FestivalListItem items =
        festivalWindowRow(ActivityType::Exchange, 700, 1, EncTabShowType::Exchange,
                          {{kItem, 40100, 2}, {kItem, 40101, 1}, {kItem, 40049, 1}}, 2);
    items.rate = 8;
    pkt::FestivalListItem coupons = festivalWindowRow(
        ActivityType::Exchange, 701, 1, EncTabShowType::Exchange, {{kUnbind, 0, 50}, {kItem, 40200, 1}}, 1);
    // A row in a state other than exchangeable (a task state the server put on an exchange row).
    pkt::FestivalListItem odd = festivalWindowRow(ActivityType::Exchange, 702, 1, EncTabShowType::GetEnc,
                                                  {{kUnbind, 0, 1}, {kItem, 40200, 1}}, 1);
    // Group 3 is the page of tab 2, so these exchange rows are drawn by the main window and not
    // taken from the exchange list.
    item.listitem = {{3, 0, {items, coupons, odd}}};
    auto window = openWith({item});
    ASSERT_TRUE(window);
    window->checkBoxEvent(2);
    // The page is sorted, so a row's position has to be looked up by id. An id that is not there
    // gives the page size, for which no row is shown and the assertion stops the test.
    const auto rowOf = [&](std::uint32_t id) -> std::size_t {
        const auto& page = *FestivalActivityDataPool::get().getCurPage();
        for (std::size_t i = 0; i < page.size(); ++i) {
            if (page[i].item.id == id) {
                return i;
            }
        }
        return page.size();
    };
    ASSERT_TRUE(window->shownExchange(rowOf(702)));
    // Its cost is a coupon, which would leave the button enabled whatever is held, so here the
    // state alone disables it.
    EXPECT_FALSE(window->shownExchange(rowOf(702))->enabled) << "only an exchangeable row's button works";
    auto shown = window->shownExchange(rowOf(700));
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->enabled) << "no cost held";
    EXPECT_TRUE(shown->badge);
    // Costs and gain each have an icon. The grey ones are the costs that are short, and the gain
    // is not among them.
    EXPECT_EQ(shown->icons, 3U);
    EXPECT_EQ(shown->greyIcons, 2U);

    hold(40100, 2);
    // Selecting the tab again draws the rows anew, so the new count is in the row before it is
    // read.
    window->checkBoxEvent(2);
    shown = window->shownExchange(rowOf(700));
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->enabled) << "one cost of two held";
    EXPECT_EQ(shown->greyIcons, 1U);
    hold(40101, 1);
    window->checkBoxEvent(2);
    shown = window->shownExchange(rowOf(700));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->enabled);
    EXPECT_EQ(shown->greyIcons, 0U);
    window->pressRow(rowOf(700));
    auto sent = claimSent();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->avtid, 700U);
    EXPECT_EQ(sent->num, 1);
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{700, 1, 0, 1, 2});
    // The popup lists what follows the two costs, so neither 40100 nor 40101 appears in it.
    EXPECT_EQ(takeAwards(), (std::vector<RewardEntry>{{4, 40049, 1}}));

    // A coupon cost is enabled whatever is held; pressing with too few coupons opens the recharge prompt.
    shown = window->shownExchange(rowOf(701));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->enabled);
    const std::size_t claims = client_->sentCount(PktType::CS_ActivityGetEnc);
    // One coupon short of the price of 50.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 49;
    window->pressRow(rowOf(701));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(client_->sentCount(PktType::CS_ActivityGetEnc), claims) << "refused, nothing sent";
    client_->close(eUI::UI_ShopGoldNotEnough);

    // Enough for three: the quantity dialog, limited to the coupons and the count left, prices per count.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 160;
    window->pressRow(rowOf(701));
    client_->step();
    auto dialog = client_->window<ProbeWindowUI>(eUI::UI_ShopPurchaseUI);
    ASSERT_TRUE(dialog);
    // If the probe got no such argument, the fallback has an empty record and the assertion below
    // stops the test before it is read.
    const auto record = dialog->opened.getOr<ShopPurchaseUI::Args>(0, {}).record;
    ASSERT_TRUE(record);
    EXPECT_EQ(record->defineid, 40200);
    // 160 / 50 gives three whole exchanges, which is below the five left, so the coupons set the
    // limit.
    EXPECT_EQ(record->buyTimes, 3) << "160 coupons buy three of five left";
    EXPECT_EQ(window->calPrice(3, {}).totals, (std::vector<double>{150}));
    // The probe has no buttons, so the test makes the call that confirms a count of three. No
    // options were offered, hence encno 0.
    window->purchase(3, {});
    sent = claimSent();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->avtid, 701U);
    EXPECT_EQ(sent->num, 3);
    EXPECT_EQ(sent->encno, 0U);
}

// Guards the state that the window keeps between presses: a count purchase left unfinished must
// not decide how the next row's pick is handled.
TEST_F(FestivalWindowTest, AfterACountPurchaseAPickOnAnotherRowIsClaimedDirectly) {
    pkt::FestivalItem item = festivalWindowFestival(kWednesday - 100, kWednesday + kDaySeconds);
    // Entry 0 is the cost of ten coupons and entries 1 and 2 are the options, of which one is
    // picked. With 100 coupons more than one exchange is possible, so pressing it starts a count
    // purchase.
    pkt::FestivalListItem coupons =
        festivalWindowRow(ActivityType::Exchange, 701, 1, EncTabShowType::Exchange,
                          {{kUnbind, 0, 10}, {kItem, 40101, 1}, {kItem, 40200, 1}}, 1);
    coupons.avtlistitem.gettype = 1;
    pkt::FestivalListItem pick = festivalWindowRow(ActivityType::Login, 702, 1, EncTabShowType::GetEnc,
                                                   {{kItem, 40100, 1}, {kItem, 40101, 1}});
    pick.avtlistitem.gettype = 1;
    item.listitem = {{2, 0, {coupons, pick}}};
    auto window = openWith({item});
    ASSERT_TRUE(window);
    PlayerData::get().MoneyBag[MoneyType::unbind] = 100;
    window->pressRow(0);
    ASSERT_TRUE(window->claimer().countPurchase());
    EXPECT_EQ(window->claimer().pendingIndex(), 1U) << "the pick starts after the cost";
    // Option 2 counted from pending index 1 is entry 1 + 2 - 1 = 2 of reward, which is the 40200
    // that the dialog is opened for.
    choose(eUI::UI_FestivalActivityMain, 2);
    auto dialog = client_->window<ProbeWindowUI>(eUI::UI_ShopPurchaseUI);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->opened.getOr<ShopPurchaseUI::Args>(0, {}).record->defineid, 40200);
    // The dialog is closed without a purchase, so the count purchase is still pending when the
    // other row is pressed.
    client_->close(eUI::UI_ShopPurchaseUI);
    const std::size_t claims = client_->sentCount(PktType::CS_ActivityGetEnc);

    window->pressRow(1);
    // The press has to clear the count purchase. If it stayed set, the pick below would open the
    // quantity dialog instead of sending the claim.
    EXPECT_FALSE(window->claimer().countPurchase());
    choose(eUI::UI_FestivalActivityMain, 1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_ShopPurchaseUI));
    EXPECT_EQ(client_->sentCount(PktType::CS_ActivityGetEnc), claims + 1);
    EXPECT_EQ(claimSent()->avtid, 702U);
    // This row has no costs, so the first option is also the first entry and goes out as encno 1.
    EXPECT_EQ(claimSent()->encno, 1U);
}

TEST_F(FestivalWindowTest, TheExchangeWindowListsOwnedCountsAndAllowsExchangesAfterTheFestivalEnds) {
    // The festival has ended; its exchange time still runs.
    pkt::FestivalItem item = festivalWindowFestival(kWednesday - 2 * kDaySeconds, kWednesday - 10);
    // Appends the gain behind the costs and passes the number of costs, so the split between them
    // cannot drift from the list.
    const auto exchangeRow = [](std::uint32_t id, std::vector<pkt::OneReward> costs) {
        std::vector<pkt::OneReward> reward = costs;
        reward.push_back({kItem, 40049, 1});
        return festivalWindowRow(ActivityType::Exchange, id, 1, EncTabShowType::Exchange, reward,
                                 static_cast<std::uint8_t>(costs.size()));
    };
    // The three rows name seven costs, and the coupons occur twice, which leaves six kinds in
    // order of appearance: coupons, soul coins, 40100, 40101, 40200, 40201. The gain 40049 is not
    // counted.
    item.listitem = {{1,
                      0,
                      {exchangeRow(800, {{kUnbind, 0, 5}, {kBind, 0, 5}}),
                       exchangeRow(801, {{kItem, 40100, 1}, {kUnbind, 0, 9}}),
                       exchangeRow(802, {{kItem, 40101, 1}, {kItem, 40200, 1}, {kItem, 40201, 1}})}}};
    auto main = openWith({item});
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->exchangeShown());
    // What the role holds is set before the exchange window opens, so its first drawing already
    // has these counts.
    hold(40100, 3);
    PlayerData::get().MoneyBag[MoneyType::unbind] = 20;
    PlayerData::get().MoneyBag[MoneyType::bind] = 7;
    client_->open(eUI::UI_FestivalActivityExchange);
    client_->step();
    auto window = client_->window<FestivalActivityExchangeUI>(eUI::UI_FestivalActivityExchange);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty());

    const auto kinds =
        FestivalActivityExchangeUI::costKinds(FestivalActivityDataPool::get().getCurInfo()->exchangeList);
    ASSERT_EQ(kinds.size(), 6U) << "coupons and soul coins share id 0 and are two kinds";
    const auto labels = window->ownedLabels();
    ASSERT_EQ(labels.size(), 4U) << "only the first four kinds";
    EXPECT_NE(labels[0].find("数量:20"), std::string::npos) << labels[0];
    EXPECT_NE(labels[1].find("数量:7"), std::string::npos) << labels[1];
    // A search backwards that may match at position 0 alone tests that the label begins with this
    // text.
    EXPECT_EQ(labels[0].rfind("当前", 0), 0U) << labels[0];

    // Looks in the exchange list and not in the current page, since this window's rows come from
    // that list.
    const auto rowOf = [](std::uint32_t id) -> std::size_t {
        const auto& rows = FestivalActivityDataPool::get().getCurInfo()->exchangeList;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].item.id == id) {
                return i;
            }
        }
        return rows.size();
    };
    const auto itemRow = window->shownRow(rowOf(801));
    ASSERT_TRUE(itemRow);
    // One 40100 of three and nine coupons of twenty cover the costs of 801, while none of the
    // three items of 802 is held.
    EXPECT_TRUE(itemRow->enabled) << "enabled by its costs though the festival has ended";
    EXPECT_FALSE(itemRow->badge);
    ASSERT_TRUE(window->shownRow(rowOf(802)));
    EXPECT_FALSE(window->shownRow(rowOf(802))->enabled);

    window->pressRow(rowOf(801));
    ASSERT_TRUE(claimSent());
    EXPECT_EQ(claimSent()->avtid, 801U);
    // The lowered count arrives in an inventory packet of its own, ahead of the claim's reply; the
    // label is expected to read 2 once both are in.
    hold(40100, 2);
    // A count of 2 doubles the single 40049 and takes two from the five left, which leaves 3.
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{801, 1, 0, 2, 2});
    EXPECT_EQ(takeAwards(), (std::vector<RewardEntry>{{4, 40049, 2}}));
    EXPECT_NE(window->ownedLabels()[2].find("数量:2"), std::string::npos) << window->ownedLabels()[2];
    EXPECT_EQ(FestivalActivityDataPool::get().getCurInfo()->exchangeList[rowOf(801)].item.avtlistitem.left,
              3U);
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{800, 1, -1, 1, 2});
    EXPECT_TRUE(takeAwards().empty()) << "a used-up row pays nothing";
}

TEST_F(FestivalWindowTest, TheExplanationShowsTheFestivalsTextAndExchangeEnd) {
    pkt::FestivalItem item = festivalWindowFestival(kWednesday - 100, kWednesday + kDaySeconds);
    // The description is the id of a text, so the window must show the string looked up under it.
    item.desc = 110213;
    auto main = openWith({item});
    ASSERT_TRUE(main);
    client_->open(eUI::UI_FestivalActivityExplain);
    client_->step();
    auto window = client_->window<FestivalActivityExplainUI>(eUI::UI_FestivalActivityExplain);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty());
    // The time shown is the exchange end, which lies a day after the festival's end, so showing
    // the wrong one of the two would fail here.
    EXPECT_EQ(client_->text("//Text_time"), FestivalActivityDataPool::dateText(item.exchangeend));
    EXPECT_EQ(client_->text("//Text_explain"), GlobalFun::getConsStr(110213));
    EXPECT_TRUE(client_->tap("//Panel_wind"));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_FestivalActivityExplain));
}

TEST_F(FestivalWindowTest, AnEmptyListClosesTheWindowAndOpensTheMainCity) {
    // The main city is closed first and then probed, so if it is open at the end, the empty list
    // has opened it.
    client_->close(eUI::UI_Main);
    client_->step();
    probeWindow(eUI::UI_Main);
    pkt::FestivalItem item = festivalWindowFestival(kWednesday - 100, kWednesday + kDaySeconds);
    ASSERT_TRUE(openWith({item}));
    // Opening the festival window must not bring the main city back, or the last check would prove
    // nothing.
    ASSERT_FALSE(client_->isOpen(eUI::UI_Main));
    push(PktType::SC_FestivalDataList, pkt::SC_FestivalDataList{});
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_FestivalActivityMain));
    EXPECT_TRUE(client_->isOpen(eUI::UI_Main));
}

}  // namespace
