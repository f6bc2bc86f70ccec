// The lucky draw's main window: tabs from the event's pages, the draw page's count, draws and their
// replies, the prizes shown again after a draw, the row list with its spacer, task rows' progress and
// buttons, and claims sent with flag 3.

#include "game/timedevents/luckydraw_fixture.h"

#include "app/public/LuckyDrawPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityActionUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityMainUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityWindowIds.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"

#include "support/ProbeWindow.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace timedevents {
namespace {

using T = ActivityType;
using S = EncTabShowType;

// The main window is the real one, while the windows it opens are probes, so a test can read what
// they were opened with and they do not react themselves.
class LuckyDrawWindowTest : public LuckyDrawTest {
  protected:
    void SetUp() override {
        LuckyDrawTest::SetUp();
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_LuckyDrawActivityAction, eUI::UI_ShopPurchaseUI, eUI::UI_SevenDayChoiseUI}) {
            probeWindow(probe);
        }
    }
    // The top button's road: the request with the open flag, then the list.
    std::shared_ptr<LuckyDrawActivityMainUI> openWith(std::vector<pkt::LuckyDrawIcon> events) {
        // The flag has to be set before the list arrives, because the list is what opens the
        // window; the other way round, the window would not open on this list.
        LuckyDrawActivityDataPool::get().sendGetLuckyDrawDataListEvent();
        LuckyDrawActivityDataPool::get().setOpen(true);
        list(std::move(events));
        clearCover();
        return client_->window<LuckyDrawActivityMainUI>(eUI::UI_LuckyDrawActivityMain);
    }
    // Returns the latest claim of the whole test, not one made since the last press, so a second
    // claim has to be told from the first by its id or count.
    std::optional<pkt::CS_ActivityGetEnc> claimSent() {
        return client_->lastSent<pkt::CS_ActivityGetEnc>(PktType::CS_ActivityGetEnc);
    }
};

// Two pages give tabs 1 and 2 and leave 3 and 4 hidden. The item count is read only when the draw
// tab is selected, so it stays at 7 after the push of 9 until the tap on tab 1, whereas the red
// mark comes by event.
TEST_F(LuckyDrawWindowTest, TabsFollowThePagesAndTheDrawPageReadsTheItemHeld) {
    hold(kDrawItem, 7);
    const auto window = openWith({luckyEvent({drawPage(11), rowPage()})});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->shownTabs(), 2);
    EXPECT_TRUE(window->tabShown(2));
    EXPECT_FALSE(window->tabShown(3));
    EXPECT_FALSE(window->tabShown(4));
    EXPECT_TRUE(window->drawPageShown());
    EXPECT_EQ(window->itemCountText(), "7");
    EXPECT_TRUE(window->helpShown());

    hold(kDrawItem, 9);
    EXPECT_EQ(window->itemCountText(), "7") << "read when the tab is selected";
    EXPECT_TRUE(window->tabMarked(1)) << "but the red mark follows at once";

    ASSERT_TRUE(client_->tap("//CheckBox_2"));
    EXPECT_TRUE(window->tabSelected(2));
    EXPECT_FALSE(window->drawPageShown());
    EXPECT_FALSE(window->helpShown()) << "help and back belong to tab 1";
    ASSERT_TRUE(client_->tap("//CheckBox_2"));
    EXPECT_TRUE(window->tabSelected(2)) << "a tap on the selected tab keeps it";
    ASSERT_TRUE(client_->tap("//CheckBox_1"));
    EXPECT_EQ(window->itemCountText(), "9");
}

// The first number of the reply decides: 3 is a refusal and enables the buttons again, 0 is a
// success and opens the result window with the whole reply. The buttons stay disabled on success,
// so no second draw can be pressed before the window is replaced.
TEST_F(LuckyDrawWindowTest, ADrawDisablesTheButtonsUntilARefusalAndASuccessOpensTheResult) {
    const auto window = openWith({luckyEvent({drawPage(11)})});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(client_->tap("//Button_get5"));
    const auto sent = client_->lastSent<pkt::CS_LuckyDraw>(PktType::CS_LuckyDraw);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->count, 5);
    EXPECT_EQ(sent->avtid, 11u);
    EXPECT_FALSE(window->drawButtonsEnabled());

    push(PktType::SC_LuckyDrawRet, pkt::SC_LuckyDrawRet{3, 5, 11, {}});
    EXPECT_TRUE(window->drawButtonsEnabled()) << "a refusal gives the buttons back";
    EXPECT_FALSE(client_->isOpen(eUI::UI_LuckyDrawActivityAction));

    // Called directly, without a tap, to start a second draw for the success reply.
    window->sendLuckyDrawEvent(1);
    push(PktType::SC_LuckyDrawRet, pkt::SC_LuckyDrawRet{0, 1, 11, {2}});
    EXPECT_FALSE(window->drawButtonsEnabled()) << "until the window is replaced";
    const auto result = client_->window<ProbeWindowUI>(eUI::UI_LuckyDrawActivityAction);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->opened.get<LuckyDrawActivityActionUI::Args>(0).reply.enclist,
              (std::vector<std::uint16_t>{2}));
}

// Positions count from 1 among the page's six prizes. A single prize goes to cell 3 whatever its
// position, as with 4 here; five fill cells 1 to 5 in reply order, so position 6 lands in cell 5.
// Three prizes have no layout, and position 9 is past the last prize, so neither shows a cell.
TEST_F(LuckyDrawWindowTest, OpenedWithAReplyItShowsOneOrFivePrizesAndNoneForAnotherCount) {
    list({luckyEvent({drawPage(11)})});
    const struct {
        std::vector<std::uint16_t> positions;
        std::vector<int> cells;
    } cases[] = {
        {{4}, {3}},
        {{1, 2, 3, 4, 6}, {1, 2, 3, 4, 5}},
        {{1, 2, 3}, {}},
        {{9}, {}},
    };
    for (const auto& c : cases) {
        client_->open(eUI::UI_LuckyDrawActivityMain,
                      LuckyDrawActivityMainUI::Args{.reply = pkt::SC_LuckyDrawRet{0, 0, 11, c.positions}});
        client_->step();
        const auto window = client_->window<LuckyDrawActivityMainUI>(eUI::UI_LuckyDrawActivityMain);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->shownPrizeCells(), c.cells) << c.positions.size() << " positions";
        EXPECT_TRUE(window->drawAnimationShown());
        // Closed and stepped so that the next reply goes to a new window, not to the one still
        // showing these prizes.
        client_->close(eUI::UI_LuckyDrawActivityMain);
        client_->step();
    }
}

// The claimable row sorts first, then the two Jump rows by number, which fixes the indexes below.
// Progress above the total is cut, 12 of 10 giving 10/10, and large numbers are shown in whole
// ten-thousands rounded down, so 25000 reads as 2万 and not 3万.
TEST_F(LuckyDrawWindowTest, TheRowListHasASpacerAfterRowsAndTaskRowsShowTheirState) {
    pkt::FestivalListItem over = luckyRow(50, T::LeiChong, 1, S::GetEnc);
    over.avtlistitem.left = 12;
    pkt::FestivalListItem big = luckyRow(50, T::LeiChong, 2, S::Jump);
    big.avtlistitem.left = 25000;
    big.avtlistitem.total = 30000;
    pkt::FestivalListItem login = luckyRow(50, T::Login, 3, S::Jump);
    const auto window = openWith({luckyEvent({rowPage(), rowPage()}, {{1, 1, {over, big, login}}})});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->listCells(), 4u) << "three rows and the spacer";
    const auto first = window->shownTask(0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->process, "10/10") << "left held to the total";
    EXPECT_TRUE(first->get && first->getTouchable && first->getBright);
    const auto second = window->shownTask(1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->process, "2万/3万");
    EXPECT_TRUE(second->go);
    const auto third = window->shownTask(2);
    ASSERT_TRUE(third.has_value());
    EXPECT_TRUE(third->get && !third->getTouchable && !third->getBright) << "a login row cannot be pressed";

    // The only group names tab 1, so the second page has no rows.
    window->checkBoxEvent(2);
    EXPECT_EQ(window->listCells(), 0u) << "an empty page has no spacer";
}

// The event ended an hour ago but is the only one, so it is still the current one and the window
// opens. Its row can no longer be worked on, so the jump button gives way to the not-reached sign.
TEST_F(LuckyDrawWindowTest, AJumpRowOfAnEndedEventShowsNotReached) {
    const auto window =
        openWith({luckyEvent({rowPage()}, {{1, 1, {luckyRow(50, T::LeiChong, 1, S::Jump)}}}, -7200, -3600)});
    ASSERT_NE(window, nullptr);
    const auto row = window->shownTask(0);
    ASSERT_TRUE(row.has_value());
    EXPECT_FALSE(row->go);
    EXPECT_TRUE(row->notReached);
}

// In the exchange row the first reward entry is the price, 30 coupons, and the second is the gain.
// The purse of 100 coupons set here is what limits the purchase: 100 / 30 gives 3 whole exchanges,
// fewer than the 7 left, and 3 of them cost 90.
TEST_F(LuckyDrawWindowTest, ClaimsGoWithFlag3AndTheirRepliesPayTheGainsUnlessSoldOut) {
    PlayerData::get().MoneyBag[RewardType::unbind] = 100;
    pkt::FestivalListItem task = luckyRow(60, T::LeiChong, 1, S::GetEnc, {{4, 40003, 2}, {4, 40004, 1}});
    pkt::FestivalListItem exchange =
        luckyRow(61, T::Exchange, 1, S::Exchange,
                 {{static_cast<std::uint32_t>(RewardType::unbind), 0, 30}, {4, 40043, 3}});
    exchange.avtlistitem.exchange = 1;
    exchange.avtlistitem.limit = 2;
    exchange.avtlistitem.left = 7;
    const auto window = openWith({luckyEvent({rowPage()}, {{1, 1, {task}}, {1, 2, {exchange}}})});
    ASSERT_NE(window, nullptr);

    // The task row is claimable and sorts above the exchange, so it is row 0. The claim goes out
    // at once, and the popup waits for the reply.
    window->pressRow(0);
    auto claim = claimSent();
    ASSERT_TRUE(claim.has_value());
    EXPECT_EQ(claim->avtid, 60u);
    EXPECT_EQ(claim->flag, 3);
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{60, 1, 0, 1, 3});
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{{4, 40003, 2}, {4, 40004, 1}}));

    // An exchange sends nothing on the press; the claim follows only when purchase is called with
    // a count.
    window->pressRow(1);
    ASSERT_TRUE(client_->isOpen(eUI::UI_ShopPurchaseUI)) << "coupons bought by the count";
    ASSERT_TRUE(window->claimer().countPurchase().has_value());
    EXPECT_EQ(window->claimer().countPurchase()->most, 3) << "100 coupons buy 3 of 7 left at 30";
    EXPECT_EQ(window->calPrice(3, {}).totals, (std::vector<double>{90}));
    window->purchase(2, {});
    claim = claimSent();
    ASSERT_TRUE(claim.has_value());
    EXPECT_EQ(claim->avtid, 61u);
    EXPECT_EQ(claim->num, 2);
    EXPECT_EQ(claim->flag, 3);
    // The -1 means sold out, so no gain is shown even though the reply names a count of 2.
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{61, 1, -1, 2, 3});
    EXPECT_FALSE(takePopup().has_value()) << "sold out: no popup";
}

}  // namespace
}  // namespace timedevents
