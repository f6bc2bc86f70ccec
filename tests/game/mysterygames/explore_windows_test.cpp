/*
 * Tests the explore windows with the real die and board, so the board asks for the hops and the
 * dial turns by itself while the client's time runs. A test pushes a record, opens a window or
 * sends a roll's reply, then waits with runUntil for a landing, a summary or the dial's last
 * phase. The pool holds the place that counts, and the board's curStep has to agree with it after
 * the walk. The other tests look at what the windows make of a record: reused map nodes, prices,
 * shop rows, lap rewards and cell texts.
 */
#include "game/mysterygames/MysteryGamesFixture.h"

#include "app/public/MysteryPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/explore/ExploreEvents.h"
#include "app/ui/mystery/explore/ExploreSideUI.h"
#include "app/ui/mystery/explore/MysteryExploreUI.h"

#include "engine/base/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace mysterygamestest {
namespace {

constexpr std::uint8_t kBoardEnc = static_cast<std::uint8_t>(g_xdtmtype::Enc);

// Starts on lap 1 with hours of play left, so no walk in these tests runs into the end of play.
pkt::SC_XDTM_OpenDlg record(std::uint8_t place) {
    pkt::SC_XDTM_OpenDlg info;
    info.endtime = 3600;
    info.encendtime = 7200;
    info.times = 20;
    info.step = place;
    info.round = 1;
    return info;
}

// The message window is a probe here, so a question stays open until the test closes it, and
// closing it gives no answer.
class ExploreWindowsTest : public MysteryGamesTest {
  protected:
    void SetUp() override {
        MysteryGamesTest::SetUp();
        probeWindow(eUI::UI_CommonNewMessage);
        EventManager::registEvent(EventHandler([this](const evt::MYSTERY_EXPLORESTEPSTART& hop) {
                                      hops_.push_back(hop.direction);
                                  }),
                                  this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::MYSTERY_EXPLORESTEPSTART, this);
        MysteryGamesTest::TearDown();
    }
    // The record has to come first, as the board takes its figure's place from the pool. The
    // result is null if the window did not open, so callers assert on it.
    std::shared_ptr<MysteryExploreUI> openBoard(const pkt::SC_XDTM_OpenDlg& info) {
        push(PktType::SC_XDTM_OpenDlg, info);
        client_->open(eUI::UI_MysteryExplore);
        client_->step();
        clearCover();
        return client_->window<MysteryExploreUI>(eUI::UI_MysteryExplore);
    }
    // A node that does not exist counts as not shown, the same as a hidden one.
    bool shown(std::string_view path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
    std::int64_t cells() { return ExploreDataPool::cellCount(); }
    std::vector<int> hops_;
};

TEST_F(ExploreWindowsTest, ARollOfFourFromTheLastButOneCellWalksPastTheStartOntoCellThree) {
    auto info = record(static_cast<std::uint8_t>(cells() - 1));
    info.freetimes = 1;
    auto board = openBoard(info);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->curStep(), cells() - 1);
    // With an empty purse, the request can go out only because the record has a free roll.
    setCoupons(0);
    board->matchBtnEvent(1);
    ASSERT_EQ(client_->sentCount(PktType::CS_XDTM_RanomStep), 1u) << "a free roll needs no coupons";
    EXPECT_TRUE(shown("//Panel_keep"));
    // Taken before the reply: the request that follows the landing then ends the wait below.
    const std::size_t asked = client_->sentCount(PktType::CS_XDTM_OpenDlg);
    push(PktType::SC_XDTM_RanomStep, pkt::SC_XDTM_RanomStep{{{kBoardEnc, 0, 4, {{4, 40063, 5}}}}});
    clearCover();
    auto die = client_->window<ExploreRandomUI>(eUI::UI_ExploreRandom);
    ASSERT_TRUE(die);
    EXPECT_EQ(die->page(), 1);
    bool sawEnd = false;
    ASSERT_TRUE(client_->runUntil(
        [&] {
            // The start point is on the board for a moment only, so each poll notes whether the
            // figure is there and keeps the answer.
            sawEnd = sawEnd || board->curStep() == 0;
            return client_->sentCount(PktType::CS_XDTM_OpenDlg) > asked;
        },
        60));
    EXPECT_TRUE(sawEnd) << "the figure passed the end point and was rebuilt at the start";
    // The figure treads N, 1, 2 and 3. Its spell on the start point is a rebuild of the board and
    // no hop of its own.
    EXPECT_EQ(hops_, (std::vector<int>{1, 1, 1, 1})) << "the pool counted four steps";
    EXPECT_EQ(board->curStep(), 3);
    EXPECT_EQ(ExploreDataPool::get().getInfoData()->step, 3);
    EXPECT_EQ(ExploreDataPool::get().getInfoData()->round, 2u);
    // The panel that blocked the board during the roll has to go after the landing, or no further
    // roll could be made.
    EXPECT_FALSE(shown("//Panel_keep"));
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{CommonAwardTips::make(4, 40063, 5)}));
}

TEST_F(ExploreWindowsTest, ATenRollJumpsWithoutHopsAndShowsTheSummary) {
    auto board = openBoard(record(2));
    // 199 is one short of 10 x 20, and the refusal has to come before a request is sent.
    ASSERT_TRUE(board);
    setCoupons(199);
    board->matchBtnEvent(2);
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "ten rolls of 20 cost 200";
    EXPECT_EQ(client_->sentCount(PktType::CS_XDTM_RanomStep), 0u);
    setCoupons(200);
    board->matchBtnEvent(2);
    ASSERT_EQ(client_->sentCount(PktType::CS_XDTM_RanomStep), 1u);
    pkt::SC_XDTM_RanomStep ten;
    for (int i = 0; i < 10; ++i) {
        ten.retlist.push_back({kBoardEnc, 0, 1, {{4, 40063, 2}}});
    }
    push(PktType::SC_XDTM_RanomStep, ten);
    clearCover();
    ASSERT_TRUE(client_->runUntil([&] { return client_->isOpen(eUI::UI_ExploreReward); }, 30));
    EXPECT_TRUE(hops_.empty());
    // Ten steps of 1 from cell 2 end on 12. The figure is put there at once, which is why no hop
    // was recorded.
    EXPECT_EQ(board->curStep(), 12);
    EXPECT_EQ(client_->text("//Text_str"), GlobalFun::getConsStr(110674, 10));
}

TEST_F(ExploreWindowsTest, ScrollingRefillsAFixedSetOfMapNodes) {
    auto board = openBoard(record(0));
    ASSERT_TRUE(board);
    const double visible = engine::Director::get().visibleHeight();
    // Enough nodes to fill the view, plus one for the map that is partly scrolled in, but no more
    // than there are maps. A view one and a half maps high needs 2 + 1 = 3.
    const std::size_t n =
        static_cast<std::size_t>(std::min<double>(static_cast<double>(ExploreDataPool::getLastMapid()),
                                                  std::ceil(visible / board->screenHeight()) + 1));
    EXPECT_EQ(board->mapNodeCount(), n);
    EXPECT_EQ(board->startMap(), 1);
    EXPECT_TRUE(shown("//Panel_point")) << "the portal on the start point";
    engine::ui::ScrollView* view = board->mapView();
    // The lowest position of the container, at which the end of the last map meets the edge of the
    // view.
    const double top =
        -(ExploreDataPool::getLastMapid() * board->screenHeight() - view->getContentSize().height);
    // Steps of 97 take the view through many partly scrolled positions. The loop may stop up to 96
    // short of the end, which still has the last map in view.
    for (double y = 0; y >= top; y -= 97) {
        view->setInnerContainerPosition({0, static_cast<float>(y)});
        board->onMapScrolled();
        EXPECT_EQ(board->mapNodeCount(), n);
    }
    EXPECT_EQ(board->endMap(), ExploreDataPool::getLastMapid());
    EXPECT_NE(board->mapNodeOf(ExploreDataPool::getLastMapid()), nullptr);

    // A node refilled with another map shows that map's steps only (the portal's point has none), and its
    // step cells are made once: scrolling back and forth adds none.
    const auto stepsOf = [](const engine::Node& node, bool shownOnly) {
        // Counting with shownOnly off also finds cells that are hidden after a refill, which shows
        // whether a node keeps adding new ones.
        return std::count_if(node.getChildren().begin(), node.getChildren().end(), [&](const auto& child) {
            return child->getName().starts_with("step_") && (!shownOnly || child->isVisible());
        });
    };
    const auto checkShownMaps = [&] {
        for (std::int64_t map = board->startMap(); map <= board->endMap(); ++map) {
            const engine::Node* node = board->mapNodeOf(map);
            // The assertion leaves only this lambda, and the test goes on after it.
            ASSERT_NE(node, nullptr) << map;
            const auto points = static_cast<long>(ExploreDataPool::getPointListByMapid(map).size());
            // The first and the last map have one point each that belongs to a portal, so they
            // show one step fewer than they have points.
            const bool portal = map == 1 || map == ExploreDataPool::getLastMapid();
            EXPECT_EQ(stepsOf(*node, true), points - (portal ? 1 : 0)) << "map " << map;
            EXPECT_LE(stepsOf(*node, false), 5) << "map " << map;
        }
    };
    checkShownMaps();
    // The bound of 97 and the clamp to 0 make the way back end exactly at the start. From -250 the
    // positions are -250, -153, -56 and then 41, which becomes 0.
    for (double y = top; y <= 97; y += 97) {
        view->setInnerContainerPosition({0, static_cast<float>(std::min(y, 0.0))});
        board->onMapScrolled();
    }
    EXPECT_EQ(board->startMap(), 1);
    checkShownMaps();
}

TEST_F(ExploreWindowsTest, FreeRollsShowTheFreeTextAndAShopAsksBeforeRolling) {
    auto info = record(3);
    info.freetimes = 2;
    info.shop = 1;
    auto board = openBoard(info);
    ASSERT_TRUE(board);
    EXPECT_TRUE(shown("//Text_freeText"));
    EXPECT_TRUE(shown("//ArmatureNode_light"));
    EXPECT_FALSE(shown("//Panel_oneCost"));
    // Two of the ten rolls are free, so (10 - 2) x 20 = 160. A single roll costs nothing, and its
    // price panel is hidden.
    EXPECT_EQ(client_->text("//Panel_tenCost/Text_cost"), "160") << "eight paid rolls";
    EXPECT_TRUE(shown("//Button_shop"));
    board->matchBtnEvent(1);
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonNewMessage));
    // Closing the question without an answer must neither roll nor give up the shop.
    client_->close(eUI::UI_CommonNewMessage);
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_XDTM_RanomStep), 0u);
    EXPECT_TRUE(shown("//Button_shop"));
}

TEST_F(ExploreWindowsTest, TheDieTurnsToTheMiddleOfItsSector) {
    // No board is open in this test, so only the die's own motion is measured.
    push(PktType::SC_XDTM_OpenDlg, record(1));
    ExploreDataPool::get().saveRandomType(1);
    push(PktType::SC_XDTM_RanomStep, pkt::SC_XDTM_RanomStep{{{kBoardEnc, 0, 4, {}}}});
    auto die = client_->window<ExploreRandomUI>(eUI::UI_ExploreRandom);
    ASSERT_TRUE(die);
    const engine::Node* close = engine::ui::findByName(die->frameNode.get(), "//Button_close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->isVisible()) << "closing a spin would leave the board blocked";
    // Phase 4 is the one in which the dial has stopped and its angle can be read.
    ASSERT_TRUE(client_->runUntil([&] { return die->phase() == 4; }, 30));
    // The sum is 1650, which is 210 past the full turns: three sectors of 60 and half of the
    // fourth. A roll of 1 would end at 60 + 330 = 390, or 30, the middle of the first.
    EXPECT_DOUBLE_EQ(die->turned(), 360 + 720 + 570) << "one lap speeding up, two full, then 60 x 4 + 330";
}

// The dial takes a leg per cell and the walk a hop per cell: a server step past one lap is walked as one lap
// (at INT32_MAX the dial's heartbeat once built two billion legs; the minimum's magnitude has no int).
TEST_F(ExploreWindowsTest, AMoveLongerThanTheBoardIsWalkedAsOneLap) {
    const std::int64_t lap = cells();
    ASSERT_GT(lap, 0);
    // The first number is what the server sends, the second what the pool keeps after cutting it
    // to one lap with its sign.
    const struct {
        std::int32_t step;
        std::int64_t walked;
    } cases[] = {{std::numeric_limits<std::int32_t>::max(), lap},
                 {std::numeric_limits<std::int32_t>::min(), -lap},
                 {static_cast<std::int32_t>(lap + 1), lap},
                 {static_cast<std::int32_t>(lap), lap}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Cleared so that an error from an earlier case can't count for this one.
        client_->log().clear();
        hops_.clear();
        // Starting on the last cell N leaves room for a full lap either way: forward the figure
        // comes round to N, and backward N - N ends on the start point.
        ASSERT_TRUE(openBoard(record(static_cast<std::uint8_t>(lap))));
        ExploreDataPool::get().saveRandomType(1);
        push(PktType::SC_XDTM_RanomStep, pkt::SC_XDTM_RanomStep{{{kBoardEnc, 0, c.step, {}}}});
        // The pool has cut the step in its stored copy already, so the dial and the walk both work
        // from the shorter number.
        ASSERT_EQ(ExploreDataPool::get().getRandomInfo().retlist.front().step, c.walked);
        // The error is logged only when something was cut. A step of exactly one lap is allowed
        // and must stay quiet, while lap + 1 must not.
        EXPECT_EQ(client_->log().containsError("longer than the board"), c.walked != c.step);
        auto die = client_->window<ExploreRandomUI>(eUI::UI_ExploreRandom);
        ASSERT_TRUE(die);
        ASSERT_TRUE(client_->runUntil([&] { return die->phase() == 4; }, 30));
        // The direction does not count for the angle: a lap back turns the dial as far as a lap
        // forward. The magnitude is taken from the cut number, which always has one.
        EXPECT_DOUBLE_EQ(die->turned(), 360 + 720 + 60 * static_cast<double>(std::abs(c.walked)) + 330);
        ASSERT_TRUE(client_->runUntil([&] { return !ExploreDataPool::get().isWalking(); }, 120));
        // The hops are as many as the cells in both directions, with no extra one for passing the
        // start point.
        EXPECT_EQ(static_cast<std::int64_t>(hops_.size()), lap);
        client_->close(eUI::UI_ExploreRandom);
        client_->step();
    }
}

TEST_F(ExploreWindowsTest, ABackwardMoveDialShowsTheBackwardPair) {
    push(PktType::SC_XDTM_OpenDlg, record(5));
    ExploreDataPool::get().saveRandomType(1);
    push(PktType::SC_XDTM_RanomStep, pkt::SC_XDTM_RanomStep{{{kBoardEnc, 0, -2, {}}}});
    // The die that the reply opened has to go first; the same window is then opened again on page
    // 3, the dial for moves.
    client_->close(eUI::UI_ExploreRandom);
    client_->step();
    client_->open(eUI::UI_ExploreRandom, ExploreRandomUI::Args{.page = 3});
    client_->step();
    auto dial = client_->window<ExploreRandomUI>(eUI::UI_ExploreRandom);
    ASSERT_TRUE(dial);
    ASSERT_TRUE(client_->runUntil([&] { return dial->phase() == 4; }, 30));
    EXPECT_FALSE(dial->forwardPair());
    // The total is 1530, or 90 past the full turns. Here the sum has no part that grows with the
    // number of steps, as it has on the die.
    EXPECT_DOUBLE_EQ(dial->turned(), 360 + 720 + 450);
}

TEST_F(ExploreWindowsTest, ShopRowsShowDiscountColourAndSoldOutGoods) {
    push(PktType::SC_XDTM_OpenDlg, record(1));
    pkt::SC_XDTM_OpenShop shop;
    // One row with discount 7, price 95, a limit of 3 and all 3 bought already.
    shop.itemlist = {{4, 40063, 1, 7, 95, 3, 3, 1}};
    push(PktType::SC_XDTM_OpenShop, shop);
    clearCover();
    ASSERT_TRUE(client_->isOpen(eUI::UI_ExploreBox));
    EXPECT_EQ(client_->text("//Text_sell"), GlobalFun::getConsStr(110675, 7));
    auto* sale = dynamic_cast<engine::ui::Text*>(client_->find("//Text_sell"));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getTextColor().b, 248) << "purple";
    // What is left is the limit less the amount bought, 3 - 3 = 0, and that is what switches the
    // button off below.
    EXPECT_EQ(client_->text("//Text_count"), "0");
    // The points shown are 95 / 10 rounded down, the same amount the pool adds for each piece
    // bought.
    EXPECT_EQ(client_->text("//Text_score"), "9");
    auto* buy = dynamic_cast<engine::ui::Button*>(client_->find("//Button_get"));
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->isEnabled());
}

TEST_F(ExploreWindowsTest, LapRewardsListUnclaimedFirstAndOnlyReachedOnesClaim) {
    auto info = record(1);
    info.round = 12;
    info.getenclist = {5};
    push(PktType::SC_XDTM_OpenDlg, info);
    client_->open(eUI::UI_ExploreRoundReward);
    client_->step();
    auto laps = client_->window<ExploreRoundRewardUI>(eUI::UI_ExploreRoundReward);
    ASSERT_TRUE(laps);
    // Laps not yet claimed come first, in rising order, and the claimed lap 5 goes to the end. Lap
    // 20 stays in the first group although the player has only reached 12.
    EXPECT_EQ(laps->rows(), (std::vector<std::int64_t>{1, 3, 10, 20, 5}));
    EXPECT_EQ(client_->text("//Text_curRound"), "12");
}

TEST_F(ExploreWindowsTest, CellInformationFillsTheEventsAmountAndGoods) {
    // Cell 1 is a 5003 cell in the sample board: the first event's minimum and goods.
    const auto text = ExploreStepInfoUI::describe(1);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, GlobalFun::getConsStr(5003, 10, DialogParts::lookOf(RewardType::unbind, 0).name));
    // A cell that is not on the board gives no text at all, which a caller has to check before
    // using the result.
    EXPECT_EQ(ExploreStepInfoUI::describe(999), std::nullopt);
}

}  // namespace
}  // namespace mysterygamestest
