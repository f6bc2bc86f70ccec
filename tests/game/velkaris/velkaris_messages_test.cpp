// The pass's messages: the entry's three requests, the main-data reply that opens the pass window, the
// failure tips, the level purchase's experience, the badge purchase's road to the payment and its one
// success tip, and the end of the pass.

#include "game/velkaris/VelkarisFixture.h"

#include "app/global/EVT.h"
#include "app/public/VelkarPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"

#include <algorithm>
#include <initializer_list>

namespace velkaristest {
namespace {

// The windows that the replies open or close are probes here, so the tests follow messages, pool
// state and tips without depending on window contents.
class Messages : public VelkarisTest {
  protected:
    void SetUp() override {
        VelkarisTest::SetUp();
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_VELKARIS_MAINUI, eUI::UI_VELKARIS_ACTIVITYUI, eUI::UI_VELKARIS_SHOPUI,
                 eUI::UI_VELKARIS_BUYMONEYUI, eUI::UI_CHARGE, eUI::UI_CommonAwardTips}) {
            probeWindow(probe);
        }
        // Badges 1 and 2 are paid for through the recharge goods with idmark 35 and 36. The
        // payment looks its goods up in this list, so it must be filled before a badge is
        // confirmed.
        ShopMgr::get().chargelist = {badgeGoods(35, "vlk.badge1", 30), badgeGoods(36, "vlk.badge2", 50)};
    }
    static pkt::ChargeGoods badgeGoods(std::uint8_t idmark, std::string name, std::uint32_t money) {
        pkt::ChargeGoods goods;
        goods.goods = std::move(name);
        goods.worth_money = money;
        goods.idmark = idmark;
        return goods;
    }
    // A window that was never shown gives 0, because the lookup adds a zero entry. Counting starts
    // only with countOpenings.
    int windowOpenings(WindowId id) { return opened_[id]; }
    // The listener is registered under the map's address, not under this, so it can be removed
    // apart from the tip recorder that the base fixture keeps on the same event.
    void countOpenings() {
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      ++opened_[static_cast<WindowId>(args.get<int>(0))];
                                  }),
                                  &opened_);
    }
    // The listener and any pending payment go before the base takes the client down. The pending
    // goods are reached through static calls, so a payment left there could show up in the next
    // test.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, &opened_);
        chargeMsg::clearPending();
        VelkarisTest::TearDown();
    }
    std::map<WindowId, int> opened_;
};

TEST_F(Messages, TheEnterMainRoadAsksWhetherThePassIsOpenAndLightsTheShopPoint) {
    const std::size_t asked = client_->sentCount(PktType::CS_VelkarOpen);
    // The steps are found by name and run alone, so the rest of the road into the main scene stays
    // out of the test. A renamed step stops at the assertion below.
    for (const char* step : {"sendSC_VelkarOpen", "VelkarisDataPool.setVelkarisShopRedPoint"}) {
        const auto& steps = EnterMainCall::steps();
        const auto found =
            std::find_if(steps.begin(), steps.end(), [step](const auto& s) { return s.name == step; });
        ASSERT_NE(found, steps.end());
        found->run();
    }
    EXPECT_EQ(client_->sentCount(PktType::CS_VelkarOpen), asked + 1);
    EXPECT_EQ(red(eUI::UI_VELKARIS_SHOPUI), true) << "no shop list is held yet";
}

TEST_F(Messages, AnActivePassSendsThreeRequestsAndOnlyTheMainDataReplyOpensItsWindow) {
    // Counting must start before the first opening, since the last check needs the number of
    // openings and not just whether the window is open.
    countOpenings();
    push(PktType::SC_VelkarOpen, openRecord(1));
    const std::size_t mark = client_->sentIds().size();
    EXPECT_TRUE(pool().clickMainUIBtn());
    EXPECT_EQ(passRequestsSince(mark), (std::vector<PacketId>{PktType::CS_VelkarMain, PktType::CS_VelkarTask,
                                                              PktType::CS_VelkarShop}));
    // The task and shop replies come first on purpose: neither may open the window, even though
    // the entry asked for them too.
    push(PktType::SC_VelkarTask, pkt::SC_VelkarTask{});
    push(PktType::SC_VelkarShop, pkt::SC_VelkarShop{{{0, 1}}, 3, 0});
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_MAINUI));
    push(PktType::SC_VelkarMain, mainData(2, 250));
    EXPECT_TRUE(client_->isOpen(eUI::UI_VELKARIS_MAINUI));
    // The window is already open, so isOpen could not tell a second opening from none; the count
    // can.
    push(PktType::SC_VelkarMain, mainData(2, 260));
    EXPECT_EQ(windowOpenings(eUI::UI_VELKARIS_MAINUI), 1) << "a later reply opens nothing";
}

TEST_F(Messages, TheEntryRefusesBeforeTheOpenTimeAndAnnouncesAPassNotYetActive) {
    const std::size_t mark = client_->sentIds().size();
    EXPECT_FALSE(pool().clickMainUIBtn()) << "no open record";
    // isopen is 1, but the open time is 60 seconds ahead, and that alone is enough to refuse.
    push(PktType::SC_VelkarOpen, openRecord(1, kNow + 60));
    EXPECT_FALSE(pool().clickMainUIBtn()) << "before the open time";
    client_->step();
    // Nothing was taken between the two refusals, so both tips are here, one for the missing
    // record and one for the early time.
    EXPECT_EQ(takeTips(),
              (std::vector<std::string>{"Vashtor，暂未开启Velkarion", "Vashtor，暂未开启Velkarion"}));
    EXPECT_TRUE(passRequestsSince(mark).empty());

    // Now the time is past and only isopen is 0. That is no refusal: the click succeeds and shows
    // the announcement, still without asking for pass data.
    push(PktType::SC_VelkarOpen, openRecord(0));
    EXPECT_TRUE(pool().clickMainUIBtn());
    EXPECT_TRUE(client_->isOpen(eUI::UI_VELKARIS_ACTIVITYUI));
    EXPECT_TRUE(passRequestsSince(mark).empty());
}

TEST_F(Messages, AFailedMainDataReplyOpensNothingAndANewDayRefreshOpensNothingLater) {
    push(PktType::SC_VelkarOpen, openRecord(1));
    // The flag asks for the window to open on the reply. The refusal must use that wish up, or the
    // next good reply would open the window unasked.
    sendVelkarMain(true);
    pkt::SC_VelkarMain refused;
    refused.errorcode = 1;
    push(PktType::SC_VelkarMain, refused);
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_MAINUI));
    EXPECT_FALSE(pool().getMainBaseData().has_value());

    const std::size_t mark = client_->sentIds().size();
    // The new day sends the same three requests as the entry does, but without the wish to open
    // the window.
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    EXPECT_EQ(passRequestsSince(mark), (std::vector<PacketId>{PktType::CS_VelkarMain, PktType::CS_VelkarTask,
                                                              PktType::CS_VelkarShop}));
    push(PktType::SC_VelkarMain, mainData(1, 100));
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_MAINUI));
    // The reply is stored all the same, so a refresh brings the data up to date behind the
    // player's back.
    EXPECT_TRUE(pool().getMainBaseData().has_value());
}

TEST_F(Messages, RepliesShowTheirTipsAndFailuresLeaveTheStateAsItWas) {
    // The starting state is put straight into the pool, so the cases begin with no tips or
    // requests from earlier replies.
    pool().setMainBaseData(mainData(3, 350, 1));
    pool().recvShopData(pkt::SC_VelkarShop{{{0, 1}, {0, 2}}, 3, 0});
    struct Case {
        const char* name;
        std::function<void()> reply;
        std::vector<std::string> tips;
    };
    // The cases share one state and are not reset between runs. That works because a refusal must
    // change nothing, so the next case finds level 3 and 350 experience again.
    const Case cases[] = {
        {"refused level purchase",
         [this] {
             // The refused replies carry values that would show if they were used, such as level 9
             // here against the held 3.
             push(PktType::SC_VelkarBuyLv, pkt::SC_VelkarBuyLv{1, 9});
         },
         {"购买失败！"}},
        {"refused level claim",
         [this] { push(PktType::SC_VelkarLvReward, pkt::SC_VelkarLvReward{1}); },
         {"领取失败！"}},
        {"refused task claim",
         [this] {
             // A refused task claim is the silent one: it shows no tip, and its 9999 experience
             // and level 9 must not reach the pool.
             push(PktType::SC_VelkarTaskReward, pkt::SC_VelkarTaskReward{1, 9999, 9, 1, 1});
         },
         {}},
        {"refused refresh",
         [this] {
             // The error code is the last field here. The empty list that comes with it must not
             // replace the two goods held.
             push(PktType::SC_VelkarShop, pkt::SC_VelkarShop{{}, 0, 1});
         },
         {"刷新失败！"}},
        {"refused shop purchase",
         [this] {
             push(PktType::SC_VelkarShopBuy, pkt::SC_VelkarShopBuy{1, 1});
         },
         {"购买失败！"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        takeTips();
        c.reply();
        // An exact comparison, so an extra tip fails as well as a missing one.
        EXPECT_EQ(takeTips(), c.tips);
        EXPECT_EQ(pool().getShowLevel(), 3);
        EXPECT_EQ(pool().getMainBaseData()->exp, 350U);
        EXPECT_EQ(pool().getMainBaseData()->ptreward, std::vector<std::uint16_t>{});
        EXPECT_EQ(pool().getShopData()->velkarshoplist.size(), 2U);
        EXPECT_EQ(pool().getShopData()->velkarshoplist.front().isbuy, 0);
    }
}

TEST_F(Messages, ALevelPurchaseSetsTheNewLevelsThresholdAndAsksForTheTasks) {
    pool().setMainBaseData(mainData(3, 350, 1));
    const std::size_t tasks = client_->sentCount(PktType::CS_VelkarTask);
    push(PktType::SC_VelkarBuyLv, pkt::SC_VelkarBuyLv{0, 8});
    EXPECT_EQ(pool().getShowLevel(), 8);
    // The experience is set to where level 8 begins. The 50 points that 350 had beyond level 3 do
    // not carry over, or this would read 50/100.
    EXPECT_EQ(pool().getProgressShowTip(), "0/100");
    EXPECT_EQ(takeTips(), std::vector<std::string>{"购买成功！"});
    // The reply brings only the new level, so the task list is asked for again.
    EXPECT_EQ(client_->sentCount(PktType::CS_VelkarTask), tasks + 1);
}

TEST_F(Messages, ClaimsMoveTheMarksAndTheTaskState) {
    pool().setMainBaseData(mainData(3, 350, 1));
    pkt::SC_VelkarTask list;
    list.daytask = {{1, 1, 1}, {2, 0, 0}};
    push(PktType::SC_VelkarTask, list);
    // The claim reply names no level: both marks move to the level held, 3. The badge track moves
    // too because badge 1 is held.
    push(PktType::SC_VelkarLvReward, pkt::SC_VelkarLvReward{0});
    EXPECT_EQ(pool().freeMark(), 3);
    EXPECT_EQ(pool().badgeMark(), 3);
    // The reply carries the new totals, 400 experience and level 4, then the task it belongs to.
    push(PktType::SC_VelkarTaskReward, pkt::SC_VelkarTaskReward{0, 400, 4, 1, 1});
    EXPECT_EQ(pool().getShowLevel(), 4);
    // Task 1 was first in the pushed list; once claimed it has state 2 and stands at the end.
    EXPECT_EQ(pool().getDailyTaskData().back().taskid, 1U);
    EXPECT_EQ(pool().getDailyTaskData().back().taskstate, 2);
    EXPECT_EQ(red(eUI::UI_VELKARIS_MAINUI), true) << "level 4 is not claimed yet";
}

TEST_F(Messages, OnlyTheConfirmationOfThePendingBadgeStartsItsPayment) {
    pool().setMainBaseData(mainData(3, 350));
    sendCS_BuySenior(2);
    EXPECT_EQ(VelkarisMsg::pendingBadge(), 2);
    // The purchase waits for badge 2, but the confirmation names badge 1. No payment starts and
    // the wait is dropped too, so each round below has to send its request again.
    push(PktType::SC_BuySeniorOK, pkt::SC_BuySeniorOK{0, 1});
    EXPECT_FALSE(chargeMsg::pendingGoods().has_value()) << "another badge's confirmation";
    EXPECT_FALSE(VelkarisMsg::pendingBadge().has_value());

    sendCS_BuySenior(2);
    // The right badge with a nonzero code: matching the badge is not enough to start the payment.
    push(PktType::SC_BuySeniorOK, pkt::SC_BuySeniorOK{1, 2});
    EXPECT_FALSE(chargeMsg::pendingGoods().has_value()) << "a refusal";

    sendCS_BuySenior(2);
    push(PktType::SC_BuySeniorOK, pkt::SC_BuySeniorOK{0, 2});
    ASSERT_TRUE(chargeMsg::pendingGoods().has_value());
    EXPECT_EQ(chargeMsg::pendingGoods()->goods, "vlk.badge2") << "recharge goods 36";
    EXPECT_EQ(VelkarisMsg::pendingBadge(), 2) << "the badge waits for its payment";
}

TEST_F(Messages, ABoughtBadgeShowsItsSuccessTipOnce) {
    for (const std::uint32_t badge : {1U, 2U}) {
        SCOPED_TRACE(badge);
        pool().setMainBaseData(mainData(3, 350));
        // Both purchase windows are opened here so that the checks below can see the success close
        // them.
        client_->open(eUI::UI_VELKARIS_BUYMONEYUI);
        client_->open(eUI::UI_CHARGE);
        client_->step();
        sendCS_BuySenior(badge);
        push(PktType::SC_BuySeniorOK, pkt::SC_BuySeniorOK{0, static_cast<std::uint8_t>(badge)});
        takeTips();
        const std::size_t mains = client_->sentCount(PktType::CS_VelkarMain);
        // The reply lists the offers, and the entry for this badge now counts as bought, which
        // raises the senior value to 1 or 2.
        push(PktType::SC_BuySenior, pkt::SC_BuySenior{0, {{badge, 1, 0}}});
        EXPECT_EQ(pool().getMainSenior(), static_cast<int>(badge));
        EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_BUYMONEYUI));
        EXPECT_FALSE(client_->isOpen(eUI::UI_CHARGE));
        EXPECT_EQ(client_->sentCount(PktType::CS_VelkarMain) - mains, badge == 2 ? 1U : 0U)
            << "badge 2 asks for the main data again";
        // Both rounds get a main-data reply after the purchase, asked for or not. The tips were
        // last taken before the purchase reply, so a second success tip from this reply would show
        // up.
        push(PktType::SC_VelkarMain, mainData(3, 350, static_cast<std::uint8_t>(badge)));
        EXPECT_EQ(takeTips(), std::vector<std::string>{"购买内院徽章成功！"});
        EXPECT_FALSE(VelkarisMsg::pendingBadge().has_value());
        // The second round must start without the first round's payment or held badge, so both are
        // cleared here.
        chargeMsg::clearPending();
        pool().reset();
    }
}

TEST_F(Messages, AMainDataReplyShowsTheTipWhenTheOffersCameBeforeAnyMainData) {
    // The pool holds no main data at this point, so the purchase reply has no badge state to
    // update and the tip has to wait.
    sendCS_BuySenior(1);
    push(PktType::SC_BuySenior, pkt::SC_BuySenior{0, {{1, 1, 0}}});
    EXPECT_TRUE(takeTips().empty());
    // This reply is the first to show badge 1 as held, and the badge still pending from the
    // request makes it show the tip.
    push(PktType::SC_VelkarMain, mainData(3, 350, 1));
    EXPECT_EQ(takeTips(), std::vector<std::string>{"购买内院徽章成功！"});
}

TEST_F(Messages, AClosedPassClosesItsWindowsAndDropsItsMainData) {
    push(PktType::SC_VelkarOpen, openRecord(1));
    pool().setMainBaseData(mainData(3, 350));
    client_->open(eUI::UI_VELKARIS_MAINUI);
    client_->open(eUI::UI_VELKARIS_SHOPUI);
    client_->step();
    // The same message that opened the pass now ends it: isopen 0 closes the pass's windows and
    // drops the main data.
    push(PktType::SC_VelkarOpen, openRecord(0));
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_MAINUI));
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_SHOPUI));
    EXPECT_FALSE(pool().getMainBaseData().has_value());
    // The record itself is kept, with its open time in the past, so the entry leads back to the
    // announcement instead of the refusal tip.
    EXPECT_TRUE(pool().clickMainUIBtn());
    EXPECT_TRUE(client_->isOpen(eUI::UI_VELKARIS_ACTIVITYUI));
}

TEST_F(Messages, ThePassOutlivesTheMainSceneButNotTheAccount) {
    push(PktType::SC_VelkarOpen, openRecord(1));
    pool().setMainBaseData(mainData(3, 350));
    pool().recvShopData(pkt::SC_VelkarShop{{{0, 1}}, 3, 0});
    // A pending badge is set up too, so that the last check has something to see cleared.
    sendCS_BuySenior(1);
    client_->enterLoginScene();
    client_->step();
    EXPECT_TRUE(pool().getMainBaseData().has_value()) << "kept for a reconnect";
    EXPECT_TRUE(pool().getShopData().has_value());
    // Leaving the scene alone keeps the pass; the change of account is what clears the open
    // record, main data, shop list and pending badge, so none of it reaches another player.
    MainSceneExit::accountChanged();
    EXPECT_FALSE(pool().getActivityOpenData().has_value());
    EXPECT_FALSE(pool().getMainBaseData().has_value());
    EXPECT_FALSE(pool().getShopData().has_value());
    EXPECT_FALSE(VelkarisMsg::pendingBadge().has_value());
}

TEST_F(Messages, AShopPurchaseMarksTheGoodsAndShowsIt) {
    // An entry is its bought flag and its shop row. Row 1 appears twice, so the purchase reply,
    // which names only the row, could match two entries.
    pool().recvShopData(pkt::SC_VelkarShop{{{0, 1}, {0, 2}, {0, 1}}, 3, 0});
    push(PktType::SC_VelkarShopBuy, pkt::SC_VelkarShopBuy{0, 1});
    EXPECT_EQ(pool().getShopData()->velkarshoplist[0].isbuy, 1);
    EXPECT_EQ(pool().getShopData()->velkarshoplist[2].isbuy, 0) << "only the first entry of that row";
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonAwardTips));
    // The first award window must be closed, or the check for the unknown row would find it still
    // open.
    client_->close(eUI::UI_CommonAwardTips);
    client_->step();
    push(PktType::SC_VelkarShopBuy, pkt::SC_VelkarShopBuy{0, 200});
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips)) << "no vlkshop row 200";
    // The new list has one entry against the three held before, so a size of 1 means it was
    // replaced and not added to.
    push(PktType::SC_VelkarShop, pkt::SC_VelkarShop{{{0, 3}}, 2, 0});
    EXPECT_EQ(pool().getShopData()->velkarshoplist.size(), 1U) << "a refresh replaces the list";
}

}  // namespace
}  // namespace velkaristest
