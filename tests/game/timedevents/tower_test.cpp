// The line-draw tower: lines counted from lit points (each once), the state reply and its countdown behind
// top button 45, the draws and their flashes, and box claims that stay claimable when the server refuses.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/CommonPacketNightFair.h"
#include "app/public/DrawLinePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/dayTask/IntegralBoxUI.h"
#include "app/ui/energyTower/DrawLineEvents.h"
#include "app/ui/energyTower/DrawLineMsg.h"
#include "app/ui/energyTower/LigatureCount.h"
#include "app/ui/energyTower/energyTowerDataPool.h"
#include "app/ui/energyTower/energyTowerMainUI.h"

namespace timedevents {
namespace {

// Two tests call the line counter and the bar arithmetic directly; the rest use a running client
// with the server's replies pushed by hand. There a state reply fills the shared
// energyTowerDataPool, and the tower window, the claim window and top button 45 are then read to
// see whether they follow it. Taps go the other way, and the last packet sent is inspected before
// the answer is pushed. Wire coordinates run from 0 to 4 while the grid runs from 1 to 5, so wire
// (1, 4) is grid point (2, 5).
struct LineCase {
    const char* name;
    std::vector<std::pair<int, int>> points;
    int lines;
    std::vector<int> complete;
};

TEST(TowerLinesTest, EachPointCountsOnceAndFiveInALineComplete) {
    std::vector<std::pair<int, int>> grid;
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            grid.emplace_back(x, y);
        }
    }
    const LineCase cases[] = {
        {"nothing lit", {}, 0, {}},
        {"row y = 1", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 1, {1}},
        {"column x = 3", {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}, 1, {8}},
        {"diagonal x = y", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 1, {12}},
        {"diagonal x + y = 6", {{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}}, 1, {11}},
        {"a point five times", {{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}, 0, {}},
        {"four and a repeat", {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {4, 3}}, 0, {}},
        {"off the grid", {{0, 1}, {6, 1}, {1, 6}, {2, 1}, {3, 1}}, 0, {}},
        {"row and column crossing",
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 1}, {5, 3}, {5, 4}, {5, 5}},
         2,
         {2, 10}},
        {"the whole grid", grid, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const LineCase& c : cases) {
        // A new counter for each case, since lit points accumulate and would leak into the next
        // one.
        LigatureCount count;
        for (const auto& [x, y] : c.points) {
            count.put(x, y);
        }
        EXPECT_EQ(count.lines(), c.lines) << c.name;
        std::vector<int> complete;
        for (int line = 1; line <= LigatureCount::kLines; ++line) {
            if (count.complete(line)) {
                complete.push_back(line);
            }
        }
        EXPECT_EQ(complete, c.complete) << c.name;
    }
    LigatureCount once;
    EXPECT_TRUE(once.put(1, 1));
    EXPECT_FALSE(once.put(1, 1)) << "a second report of a point is not counted";
}

// A page holds six lines: 3 lines fill half of the first bar, and 7 fill it and leave 1 of 6,
// about 16.67 percent, on the second. That fraction has no exact float, hence the tolerance.
TEST(TowerLinesTest, BarsFillPageByPage) {
    EXPECT_EQ(energyTowerMainUI::barPercents(0), (std::array<float, 2>{0, 0}));
    EXPECT_EQ(energyTowerMainUI::barPercents(3), (std::array<float, 2>{50, 0}));
    EXPECT_EQ(energyTowerMainUI::barPercents(6), (std::array<float, 2>{100, 0}));
    const std::array<float, 2> seven = energyTowerMainUI::barPercents(7);
    EXPECT_EQ(seven[0], 100);
    EXPECT_NEAR(seven[1], 100.0 / 6, 0.01);
}

class TowerTest : public TimedEventsTest {
  protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        EventManager::registEvent(EVT::DRAWLINE_CLOSE, EventHandler([this](const EventArgs&) { ++closes_; }),
                                  this);
        PlayerData::get().MoneyBag[MoneyType::unbind] = 5000;
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before the fixture is destroyed;
        // a later close event would otherwise write to a dead counter.
        EventManager::removeObjectAllFunc(EVT::DRAWLINE_CLOSE, this);
        TimedEventsTest::TearDown();
    }
    // The offset is added before the narrowing to 32 bits, so a negative one gives a valid stamp
    // in the past.
    static std::uint32_t at(std::int64_t offset) {
        return static_cast<std::uint32_t>(GlobalFun::getServerTime() + offset);
    }
    // A state with the wire points (0 to 4) and claimed boxes, ending in an hour.
    void state(std::vector<pkt::Coordinate> points, std::vector<std::uint8_t> claimed = {}) {
        // The leading 1 is the open flag; tests that need it closed, or another end time, push the
        // packet themselves.
        push(PktType::SC_DrawLineMainRet,
             pkt::SC_DrawLineMainRet{1, std::move(points), at(3600), std::move(claimed)});
    }
    std::shared_ptr<energyTowerMainUI> openTower() {
        client_->open(eUI::UI_ENERGYTOWER_MIANUI);
        client_->step();
        clearCover();
        return client_->window<energyTowerMainUI>(eUI::UI_ENERGYTOWER_MIANUI);
    }
    static std::vector<pkt::Coordinate> row(std::uint8_t y) {
        return {{0, y}, {1, y}, {2, y}, {3, y}, {4, y}};
    }
    energyTowerDataPool& pool() { return energyTowerDataPool::get(); }
    int closes_ = 0;
};

TEST_F(TowerTest, TheCountdownClosesTheTowerAndHidesItsButton) {
    push(PktType::SC_DrawLineMainRet, pkt::SC_DrawLineMainRet{1, {}, at(3), {}});
    EXPECT_EQ(topButton(45), true);
    // The pool holds the seconds left, not the stamp it was sent.
    EXPECT_EQ(pool().getEndTime(), 3);
    EXPECT_TRUE(pool().timerRunning());
    push(PktType::SC_DrawLineMainRet, pkt::SC_DrawLineMainRet{1, {}, at(5), {}});
    EXPECT_EQ(pool().getEndTime(), 5) << "a second reply restarts from its own end";
    // The extra tenth puts the check just after the fourth tick, leaving 5 - 4 = 1. Had the first
    // reply's 3 second countdown survived, the close event would already have fired here.
    client_->runFor(4.1);
    EXPECT_EQ(pool().getEndTime(), 1);
    EXPECT_EQ(closes_, 0);
    // Now 5.2 seconds in, past the fifth tick: the countdown reaches zero and closes exactly once.
    client_->runFor(1.1);
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(topButton(45), false);
    EXPECT_EQ(pool().getOpenFlag(), 0);

    // The button follows the open flag alone, while the timer also needs time left. Here the flag
    // is 1 and the end lies ten seconds back.
    push(PktType::SC_DrawLineMainRet, pkt::SC_DrawLineMainRet{1, {}, at(-10), {}});
    EXPECT_EQ(topButton(45), true) << "an open tower past its end shows its button";
    EXPECT_FALSE(pool().timerRunning()) << "but counts nothing down";
}

TEST_F(TowerTest, AClosedStateClosesTheWindowWithItsBoxWindow) {
    state(row(0));
    openTower();
    ASSERT_TRUE(client_->tap("//Panel_box_1"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_IntegralBox));
    // The end is still an hour away, so only the flag of 0 can be what closes the windows.
    push(PktType::SC_DrawLineMainRet, pkt::SC_DrawLineMainRet{0, {}, at(3600), {}});
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_ENERGYTOWER_MIANUI));
    EXPECT_FALSE(client_->isOpen(eUI::UI_IntegralBox));
    EXPECT_EQ(topButton(45), false);
}

TEST_F(TowerTest, SevenLinesOpenSevenBoxesAndAClaimedOneStaysClaimed) {
    std::vector<pkt::Coordinate> points;
    for (std::uint8_t y = 0; y < 4; ++y) {
        const auto line = row(y);
        points.insert(points.end(), line.begin(), line.end());
    }
    // (1, 5) twice: completes column 1 and the diagonal x + y = 6, counted once.
    points.push_back({0, 4});
    points.push_back({0, 4});
    // Claimed boxes are sent by number, counted from 1, and box n needs n lines.
    state(points, {2});
    const auto tower = openTower();
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->lineNum(), 6) << "rows 1-4, column 1 and one diagonal";
    EXPECT_TRUE(tower->lineShown(11));
    EXPECT_FALSE(tower->lineShown(12));
    points.push_back({1, 4});
    // The window stays open across this second state, so the checks below also prove that it
    // redraws from a new reply without being reopened.
    state(points, {2});
    EXPECT_EQ(tower->lineNum(), 7) << "column 2 joins";
    EXPECT_TRUE(tower->lineShown(6));
    EXPECT_TRUE(tower->lineShown(7));
    // Row 5 has only two of its five points, (1, 5) and (2, 5).
    EXPECT_FALSE(tower->lineShown(5));
    EXPECT_TRUE(tower->cellLit(energyTowerMainUI::cellOf(2, 5)));
    EXPECT_EQ(tower->boxState(1), energyTowerMainUI::CanGet);
    EXPECT_EQ(tower->boxState(2), energyTowerMainUI::HadGet);
    EXPECT_EQ(tower->boxState(7), energyTowerMainUI::CanGet);
    EXPECT_EQ(tower->boxState(8), energyTowerMainUI::NoActive);
    // The mark stays on while a reached box is unclaimed, here box 1 among others.
    EXPECT_EQ(red(eUI::UI_ENERGYTOWER_MIANUI), true);
}

TEST_F(TowerTest, ARefusedClaimLeavesTheBoxClaimable) {
    state(row(0));
    const auto tower = openTower();
    ASSERT_TRUE(tower);
    ASSERT_EQ(tower->boxState(1), energyTowerMainUI::CanGet);
    ASSERT_TRUE(client_->tap("//Panel_box_1"));
    client_->step();
    auto box = client_->window<IntegralBoxUI>(eUI::UI_IntegralBox);
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->claimEnabled());
    box->claim();
    client_->runFor(0.5);
    const auto claim = client_->lastSent<pkt::CS_DrawLineGetReward>(PktType::CS_DrawLineGetReward);
    ASSERT_TRUE(claim.has_value());
    EXPECT_EQ(claim->defineid, 1);
    EXPECT_FALSE(pool().isClaimed(1)) << "not claimed before the server says so";

    // The reply carries a result and rewards but no box number, so the client has to remember
    // which box it asked for. A result of 0 must leave that box as it was.
    push(PktType::SC_DrawLineGetRewardRet, pkt::SC_DrawLineGetRewardRet{0, {}});
    EXPECT_EQ(tips_.back(), DrawLineMsg::kRefused);
    EXPECT_FALSE(pool().isClaimed(1));
    EXPECT_EQ(tower->boxState(1), energyTowerMainUI::CanGet);
    EXPECT_EQ(red(eUI::UI_ENERGYTOWER_MIANUI), true);
    EXPECT_FALSE(takePopup().has_value());

    clearCover();
    ASSERT_TRUE(client_->tap("//Panel_box_1"));
    client_->step();
    box = client_->window<IntegralBoxUI>(eUI::UI_IntegralBox);
    ASSERT_TRUE(box);
    box->claim();
    client_->runFor(0.5);
    push(PktType::SC_DrawLineGetRewardRet, pkt::SC_DrawLineGetRewardRet{1, {{4, 40007, 5}}});
    EXPECT_TRUE(pool().isClaimed(1));
    pool().setRewardID(1);
    EXPECT_EQ(pool().getRewardID(), std::vector<std::uint8_t>{1}) << "a box is listed once";
    EXPECT_EQ(tower->boxState(1), energyTowerMainUI::HadGet);
    // One line reaches only box 1, so claiming it leaves nothing to collect and the mark goes out.
    EXPECT_EQ(red(eUI::UI_ENERGYTOWER_MIANUI), false);
    const auto popup = takePopup();
    ASSERT_TRUE(popup.has_value());
    EXPECT_EQ(*popup, (std::vector<RewardEntry>{{4, 40007, 5}}));
}

TEST_F(TowerTest, DrawsLightTheirPointsAndShowTheirRewards) {
    // Wire (0, 0) is cell 1, lit from the start; the draw below adds wire (1, 0), which is cell 2.
    state({{0, 0}});
    const auto tower = openTower();
    ASSERT_TRUE(tower);
    ASSERT_TRUE(client_->tap("//Button_single"));
    client_->step();
    const auto single = client_->lastSent<pkt::CS_DrawLineBuy>(PktType::CS_DrawLineBuy);
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->times, 1);
    // The window counts as drawing from the tap on, before any reply, and stays so until the flash
    // has ended or the draw is refused.
    EXPECT_TRUE(tower->drawing());
    push(PktType::SC_DrawLineBuyRet, pkt::SC_DrawLineBuyRet{1, {{1, 0}}, {{4, 40002, 2}, {4, 40003, 1}}});
    EXPECT_FALSE(tower->cellLit(2)) << "lit when its flash ends";
    client_->runFor(2);
    EXPECT_TRUE(tower->cellLit(2));
    EXPECT_FALSE(tower->drawing());
    const auto popup = takePopup();
    ASSERT_TRUE(popup.has_value());
    EXPECT_EQ(*popup, (std::vector<RewardEntry>{{4, 40002, 2}})) << "a single draw shows its first reward";

    clearCover();
    ASSERT_TRUE(client_->tap("//Button_ten"));
    client_->step();
    const auto ten = client_->lastSent<pkt::CS_DrawLineBuy>(PktType::CS_DrawLineBuy);
    ASSERT_TRUE(ten.has_value());
    EXPECT_EQ(ten->times, 10);
    // The first point was lit before and (2, 0) comes twice: counted once each.
    push(PktType::SC_DrawLineBuyRet,
         pkt::SC_DrawLineBuyRet{1, {{0, 0}, {2, 0}, {2, 0}, {3, 0}, {4, 0}}, {{4, 40002, 1}, {4, 40004, 9}}});
    client_->runFor(4);
    // Cells 1 and 2 were lit already and the reply adds 3, 4 and 5, which completes row 1.
    // Counting repeats would not change the cells but could miscount the line.
    EXPECT_EQ(tower->lineNum(), 1);
    EXPECT_TRUE(client_->isOpen(eUI::UI_EncCenterGift)) << "several points show the reward grid";
    EXPECT_FALSE(tower->drawing());

    client_->close(eUI::UI_EncCenterGift);
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_single"));
    client_->step();
    push(PktType::SC_DrawLineBuyRet, pkt::SC_DrawLineBuyRet{0, {}, {}});
    EXPECT_EQ(tips_.back(), DrawLineMsg::kRefused);
    EXPECT_FALSE(tower->drawing()) << "a refused draw gives the buttons back";
}

TEST_F(TowerTest, DrawsNeedTheirPriceAndAskOnceEveryLineIsDone) {
    // Too little for ten draws, which the 5000 from SetUp does cover in the test above.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 887;
    state({});
    openTower();
    ASSERT_TRUE(client_->tap("//Button_ten"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    // The price is checked in the client, so a draw that cannot be paid never reaches the server.
    EXPECT_EQ(client_->sentCount(PktType::CS_DrawLineBuy), 0u);
    client_->close(eUI::UI_ShopGoldNotEnough);

    std::vector<pkt::Coordinate> all;
    for (std::uint8_t y = 0; y < 5; ++y) {
        const auto line = row(y);
        all.insert(all.end(), line.begin(), line.end());
    }
    // All 25 points complete the twelve lines while the tower is still open. The count of sent
    // draws staying at zero shows that the tap waits for the player's answer.
    state(all);
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_single"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonYesOrNo)) << "twelve lines: ask first";
    EXPECT_EQ(client_->sentCount(PktType::CS_DrawLineBuy), 0u);
}

}  // namespace
}  // namespace timedevents
