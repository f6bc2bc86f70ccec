// The sea-ship chests: the price of each chest of a set, the state record's revealed entries, multiplier
// cards and the count-up, the preview's taken cell, the refusals and the lay-out, give-up and top button.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/SeaShipChestPacket.h"
#include "app/public/SeaShipPackets.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/SeaShip/SeaShipDataPool.h"
#include "app/ui/SeaShip/SeaShipMsg.h"
#include "app/ui/SeaShip/SeaShipUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace timedevents {
namespace {

// Indexed by the number of chests already opened: the first is free, and with three opened the
// next costs 86. A full set adds up to 11075.
constexpr std::int64_t kChestPrices[] = {0, 21, 42, 86, 168, 336, 680, 1388, 2688, 5666};

// Tests the window by pushing the server's records and replies by hand, so the outcome of each
// chest is chosen by the test.
class SeaShipTest : public TimedEventsTest {
  protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        client_->step();
        // More than a full set costs, so no test runs short of money unless it lowers this itself.
        PlayerData::get().MoneyBag[RewardType::unbind] = 100000;
    }
    // Ten entries of 100 of item 40101 unless given; the first `revealed` opened by chests 1, 2, ...
    static pkt::SC_SeaShipQueryInfo set(std::size_t revealed, std::vector<std::uint32_t> items = {},
                                        std::uint32_t xrate = 0) {
        pkt::SC_SeaShipQueryInfo record{};
        record.flags = 1;
        record.xrate = xrate;
        for (std::size_t i = 0; i < 10; ++i) {
            const std::uint32_t id = i < items.size() ? items[i] : 40101;
            pkt::SeaShipItem entry{};
            // A card comes as a single piece and anything else as 100, so a multiplied count is
            // easy to tell: 100 at x3 is 300.
            entry.reward = {4, id, SeaShipUI::cardValue(id) != 0 ? 1u : 100u};
            // The number of the chest that revealed the entry, from 1, with 0 for one not yet
            // revealed. With three revealed, the first entries hold 1, 2 and 3 and the rest 0.
            entry.sel_pos = i < revealed ? static_cast<std::uint32_t>(i) + 1 : 0;
            record.tab.push_back(entry);
        }
        return record;
    }
    std::shared_ptr<SeaShipUI> openShip(const pkt::SC_SeaShipQueryInfo& record) {
        client_->open(eUI::UI_SeaShipUI);
        client_->step();
        auto window = client_->window<SeaShipUI>(eUI::UI_SeaShipUI);
        if (window) {
            // Seeded before the record arrives, so that the preview's order is the same on each
            // run.
            window->seedShuffle(7);
        }
        push(PktType::SC_SeaShipQueryInfo, record);
        clearCover();
        return window;
    }
    // Chest `chest` revealed entry `entry` of the set (from 0); the wire counts entries from 1, as it counts
    // the chests.
    void opened(std::uint32_t chest, std::uint32_t entry, std::uint32_t xrate = 0) {
        push(PktType::SC_SeaShipSelectBox, pkt::SC_SeaShipSelectBox{0, true, chest, entry + 1, xrate});
    }
    // The opening animation plays out.
    void settle() {
        // 1.8 seconds in small steps, so that each stage of the animation gets its own update.
        for (int i = 0; i < 6; ++i) {
            client_->step(0.3);
        }
    }
    // Reward cells are numbered by chest, from 1, not by the entry that the chest revealed.
    std::string cellCount(std::size_t chest) {
        return client_->text("//itemPanel/reward" + std::to_string(chest) + "/Text_num");
    }
};

// Tries each count from 0 to 10. With ten revealed the next number is 11 and no price is left, so
// the cost is 0. Even then allOpen() stays false, because it counts a set finished in this window
// and not one that arrived finished.
TEST_F(SeaShipTest, TheNextChestIsPricedByTheNumberAlreadyOpened) {
    for (std::size_t revealed = 0; revealed <= 10; ++revealed) {
        auto window = openShip(set(revealed));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->openBoxTimes(), static_cast<std::int64_t>(revealed) + 1);
        EXPECT_EQ(window->currentCost(), revealed < 10 ? kChestPrices[revealed] : 0) << revealed << " opened";
        EXPECT_FALSE(window->allOpen()) << "opened before this window: the button gives the set up first";
        EXPECT_TRUE(client_->find("//giveUpImg")->isVisible());
        client_->close(eUI::UI_SeaShipUI);
        client_->step();
    }
}

// The counterpart of the test above: here the ten chests are opened in the window itself. That
// turns allOpen() on, hides the cost and makes a single press both give up the old set and ask for
// a new one.
TEST_F(SeaShipTest, OpeningAFreshSetOneByOneRaisesThePriceUpToTheTenthAndThenOffersANewSet) {
    auto window = openShip(set(0));
    ASSERT_TRUE(window);
    for (std::uint32_t chest = 1; chest <= 10; ++chest) {
        EXPECT_EQ(window->currentCost(), kChestPrices[chest - 1]) << "chest " << chest;
        opened(chest, chest - 1);
        // The reward popup comes at the end of the animation, so it is taken after settling.
        settle();
        ASSERT_TRUE(takePopup().has_value()) << "chest " << chest;
    }
    EXPECT_TRUE(window->allOpen());
    EXPECT_FALSE(client_->find("//costPanel")->isVisible());
    EXPECT_TRUE(client_->find("//openImg")->isVisible());
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_OpenOrGiveUp"));
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_SeaShipGiveup), 1u);
    EXPECT_EQ(client_->sentCount(PktType::CS_SeaShipOpen), 1u) << "the give-up and a new set together";
}

// Multipliers belong to the entries: the second shows 100 x 3 = 300, while the first, with a
// multiplier of 0, keeps its plain 100. The cell of an unopened chest stays hidden.
TEST_F(SeaShipTest, ARecordWithThreeRevealedShowsThemAtTheirOwnMultipliers) {
    pkt::SC_SeaShipQueryInfo record = set(3);
    record.tab[1].xrate = 3;
    auto window = openShip(record);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->currentCost(), 86);
    EXPECT_TRUE(client_->find("//itemPanel/reward2")->isVisible());
    EXPECT_FALSE(client_->find("//itemPanel/reward4")->isVisible());
    EXPECT_EQ(cellCount(1), "100");
    EXPECT_EQ(cellCount(2), "300");
}

TEST_F(SeaShipTest, ACardRaisesThePendingMultiplierThatTheNextRewardCountsUpTo) {
    // Entry 0 is a card worth 3 and entry 1 an ordinary reward of 100.
    auto window = openShip(set(0, {40454, 40101}));
    ASSERT_TRUE(window);
    opened(4, 0);
    settle();
    const auto card = takePopup();
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(*card, (std::vector<RewardEntry>{{4, 40454, 1}})) << "a card is never multiplied";
    EXPECT_EQ(window->currentRate(), 3);
    EXPECT_EQ(window->rateLabel(1), "x3");
    EXPECT_EQ(window->rateLabel(4), std::nullopt) << "an opened chest shows no multiplier";

    // The last argument is the multiplier that the server applied to this reward. It also tells
    // the window that the pending one has been spent.
    opened(5, 1, 3);
    EXPECT_EQ(cellCount(5), "100") << "the count-up starts at the count";
    std::vector<std::string> shownCounts;
    // Sampled every 0.11 seconds and stored when the text changes. Twelve samples are more than
    // the eight steps of the count-up, so the last one is the final count.
    for (int i = 0; i < 12; ++i) {
        client_->step(0.11);
        if (shownCounts.empty() || shownCounts.back() != cellCount(5)) {
            shownCounts.push_back(cellCount(5));
        }
    }
    // Eight equal steps from 100 to 300, 25 apart. The starting count itself is not among them.
    EXPECT_EQ(SeaShipUI::countUpSteps(100, 3),
              (std::vector<std::int64_t>{125, 150, 175, 200, 225, 250, 275, 300}));
    EXPECT_EQ(shownCounts.back(), "300");
    settle();
    const auto reward = takePopup();
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(*reward, (std::vector<RewardEntry>{{4, 40101, 300}}));
    EXPECT_EQ(window->currentRate(), 0) << "the reply said the multiplier was used";
    EXPECT_EQ(window->rateLabel(1), std::nullopt);
}

// The first two cards add up to 7, and the third brings 10 more, for 17. Its own count stays 1
// although 7 was pending, and its reply carries a multiplier of 0, so the pending sum is not
// spent.
TEST_F(SeaShipTest, CardsAddUpAndACardOpenedWhileOneIsPendingKeepsItsOwnCount) {
    auto window = openShip(set(0, {40453, 40455, 40456}));
    ASSERT_TRUE(window);
    opened(1, 0);
    settle();
    opened(2, 1);
    settle();
    EXPECT_EQ(window->currentRate(), 7);
    // Takes away the popup of the second card, so that the next one read belongs to the third.
    takePopup();
    opened(3, 2);
    EXPECT_EQ(cellCount(3), "1");
    settle();
    const auto reward = takePopup();
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(*reward, (std::vector<RewardEntry>{{4, 40456, 1}}));
    EXPECT_EQ(window->currentRate(), 17);
}

// The preview shows the ten entries in shuffled order. The test first records which entry each
// cell holds, then checks the marks against that map, before and after another chest is opened.
TEST_F(SeaShipTest, ThePreviewMarksTheCellHoldingTheRevealedEntryWhereverTheShuffleLeftIt) {
    auto window = openShip(set(2));
    ASSERT_TRUE(window);
    std::vector<std::size_t> entries;
    for (std::size_t cell = 0; cell < 10; ++cell) {
        const auto entry = window->previewEntry(cell);
        ASSERT_TRUE(entry.has_value());
        entries.push_back(*entry);
        // Entries 0 and 1 are the revealed ones, wherever their cells are.
        EXPECT_EQ(window->previewTaken(cell), *entry < 2) << "cell " << cell;
    }
    std::vector<std::size_t> sorted = entries;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "every entry once";
    // Chest and entry differ on purpose: marking by chest number, or by cell position, would hit
    // the wrong cell.
    opened(6, 7);
    auto* list = dynamic_cast<engine::ui::ListView*>(client_->find("//panelPreview/listView"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 10u);
    for (std::size_t cell = 0; cell < 10; ++cell) {
        // Uses the map recorded before the opening, so it also proves that an opening does not
        // shuffle the cells again.
        const bool taken = entries[cell] < 2 || entries[cell] == 7;
        EXPECT_EQ(window->previewTaken(cell), taken) << "cell " << cell;
        // The cell shows it: the taken mark and the grey count.
        engine::Node* item = list->getItems()[cell].get();
        EXPECT_EQ(engine::ui::findByName(item, "//alreadyImg")->isVisible(), taken) << "cell " << cell;
        auto* count = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(item, "//Text_num"));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getTextColor().r, taken ? 77 : 255) << "cell " << cell;
    }
}

// One chest is open, so the next is number 2 at 21. Each bad reply must leave both values alone,
// since the server did not change the set.
TEST_F(SeaShipTest, RefusalsAndErrorCodesLeaveTheSetAsItWas) {
    auto window = openShip(set(1));
    ASSERT_TRUE(window);
    push(PktType::SC_SeaShipSelectBox, pkt::SC_SeaShipSelectBox{0, false, 2, 1, 0});
    EXPECT_EQ(tips_.back(), SeaShipUI::kOpenFailed);
    EXPECT_EQ(window->currentCost(), 21);
    // The success flag is true here, yet the error code decides and the reply changes nothing.
    push(PktType::SC_SeaShipSelectBox, pkt::SC_SeaShipSelectBox{5, true, 2, 1, 0});
    EXPECT_EQ(window->currentCost(), 21) << "a reply with an error code is dropped";
    // Claims five opened chests. Were it accepted, the next number would be 6 and entry 4 would
    // name its chest; instead both the window and the pool keep the earlier record.
    pkt::SC_SeaShipQueryInfo bad = set(5);
    bad.errorcode = 3;
    push(PktType::SC_SeaShipQueryInfo, bad);
    EXPECT_EQ(window->openBoxTimes(), 2);
    ASSERT_TRUE(SeaShipDataPool::get().getBoxInfo().has_value());
    EXPECT_EQ(SeaShipDataPool::get().getBoxInfo()->tab[4].sel_pos, 0u);
    push(PktType::SC_SeaShipGiveup, pkt::SC_SeaShipGiveup{false});
    EXPECT_EQ(tips_.back(), SeaShipUI::kGiveUpFailed);
    push(PktType::SC_SeaShipOpen, pkt::SC_SeaShipOpen{2});
    EXPECT_EQ(tips_.back(), SeaShipMsg::kNoItem);

    // One short of the price of 21. The window compares the two itself: it sends nothing and opens
    // the window for missing gold.
    PlayerData::get().MoneyBag[RewardType::unbind] = 20;
    const std::size_t before = client_->sentCount(PktType::CS_SeaShipSelectBox);
    clearCover();
    ASSERT_TRUE(client_->tap("//itemPanel/item2"));
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_SeaShipSelectBox), before) << "21 is more than 20";
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
}

// An empty record means that no set is laid out. The button then sends the opening request alone,
// unlike after a finished set, where a give-up goes with it.
TEST_F(SeaShipTest, WithNoSetTheItemCountsShowAndTheButtonLaysOneOut) {
    pkt::SC_SeaShipQueryInfo none{};
    auto window = openShip(none);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->boxState());
    EXPECT_TRUE(client_->find("//panelUse")->isVisible());
    EXPECT_FALSE(client_->find("//itemPanel")->isVisible());
    EXPECT_EQ(client_->text("//quanNumLabel"), "x0");
    ASSERT_TRUE(client_->tap("//Button_OpenOrGiveUp"));
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_SeaShipOpen), 1u);
    EXPECT_EQ(client_->sentCount(PktType::CS_SeaShipGiveup), 0u);
    const std::size_t queries = client_->sentCount(PktType::CS_SeaShipQueryInfo);
    // A successful lay-out does not carry the new set, so the window's data is asked for with one
    // more query.
    push(PktType::SC_SeaShipOpen, pkt::SC_SeaShipOpen{1});
    EXPECT_EQ(client_->sentCount(PktType::CS_SeaShipQueryInfo), queries + 1);
    // The top button follows the server's switch, independent of any set.
    push(PktType::SC_SeaShipOpenSwitch, pkt::SC_SeaShipOpenSwitch{true});
    EXPECT_EQ(topButton(SeaShipMsg::kTopButton), true);
}

}  // namespace
}  // namespace timedevents
