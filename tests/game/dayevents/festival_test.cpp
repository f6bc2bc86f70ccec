// The festival events: the row order is one total order whatever the rows, claims use rows up in place, the
// exchange red state needs every cost held, and an empty list hides top button 10 and closes the window.

#include "game/dayevents/DayEventsFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/FestivalPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/festivalActivity/FestivalActivityDataPool.h"
#include "app/ui/festivalActivity/FestivalEvents.h"

#include <random>

namespace {

using dayevents::DayEventsTest;

// Both kinds are cast here once to the unsigned type of avttype, so the tests below can assign
// them to packet rows directly.
constexpr std::uint32_t kExchangeKind = static_cast<std::uint32_t>(toInt(ActivityType::Exchange));
constexpr std::uint32_t kTaskKind = static_cast<std::uint32_t>(toInt(ActivityType::Login));

// Sets a row's kind, id, number, state and order. The remaining fields keep their defaults, and a
// test that needs costs or a count left fills those in itself.
festival::Row festivalRow(std::uint32_t kind, std::uint32_t id, std::uint32_t no, EncTabShowType show,
                          std::uint32_t order) {
    festival::Row row;
    row.item.avttype = kind;
    row.item.id = id;
    row.item.avtlistitem.no = no;
    row.item.avtlistitem.show = toInt(show);
    row.order = order;
    return row;
}

class FestivalTest : public DayEventsTest {
  protected:
    static FestivalActivityDataPool& pool() { return FestivalActivityDataPool::get(); }
};

// A sort with a comparator that contradicts itself is undefined behaviour, so the comparator is
// tried on the ordered pairs and triples of random rows before its sorted result is looked at.
TEST_F(FestivalTest, TheRowOrderIsAStrictWeakOrderOverMixedRows) {
    // The seed is fixed so that a failing set of rows comes back when the same build is run again.
    std::mt19937 random(27105);
    const EncTabShowType shows[] = {EncTabShowType::GetEnc, EncTabShowType::Already, EncTabShowType::Jump,
                                    EncTabShowType::Exchange};
    for (int round = 0; round < 20; ++round) {
        festival::RowList rows;
        for (int i = 0; i < 40; ++i) {
            // The ranges are small on purpose of the check: 2 * 3 * 4 * 4 * 3 gives 288 different
            // rows, so forty draws hold many rows that tie on most keys and often some that are
            // equal.
            rows.push_back(festivalRow(random() % 2 == 0 ? kExchangeKind : kTaskKind, 600 + random() % 3,
                                       1 + random() % 4, shows[random() % 4], random() % 3));
        }
        for (const auto& a : rows) {
            EXPECT_FALSE(FestivalActivityDataPool::sortEvent(a, a)) << "irreflexive";
            for (const auto& b : rows) {
                const bool ab = FestivalActivityDataPool::sortEvent(a, b);
                const bool ba = FestivalActivityDataPool::sortEvent(b, a);
                EXPECT_FALSE(ab && ba) << "asymmetric";
                for (const auto& c : rows) {
                    // Forty rows make 64000 triples a round. The assertion ends the test at the
                    // first broken one instead of reporting thousands.
                    if (ab && FestivalActivityDataPool::sortEvent(b, c)) {
                        ASSERT_TRUE(FestivalActivityDataPool::sortEvent(a, c)) << "transitive";
                    }
                }
            }
        }
        // Ties sortRows to sortEvent: is_sorted fails when a row is less than the one before it,
        // while equal rows may stand in either order.
        FestivalActivityDataPool::sortRows(rows);
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), FestivalActivityDataPool::sortEvent));
    }
    // Claimable rows first, then jump rows, then the rest; exchangeable exchange rows with the first.
    festival::RowList page{festivalRow(kTaskKind, 1, 1, EncTabShowType::Already, 0),
                           festivalRow(kTaskKind, 1, 2, EncTabShowType::Jump, 0),
                           festivalRow(kExchangeKind, 2, 1, EncTabShowType::Exchange, 5),
                           festivalRow(kTaskKind, 1, 3, EncTabShowType::GetEnc, 9)};
    FestivalActivityDataPool::sortRows(page);
    std::vector<std::uint32_t> order;
    for (const auto& row : page) {
        // Packs id and number into one value, so row 1 of id 2 reads 21. This stays unambiguous
        // while the numbers are below ten.
        order.push_back(row.item.id * 10 + row.item.avtlistitem.no);
    }
    // State outranks the order field: row 13 is claimable with order 9 and still precedes row 12,
    // a jump row with order 0.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{21, 13, 12, 11}));
}

TEST_F(FestivalTest, AnExchangeRowIsAffordableOnlyWhenEveryCostIsHeld) {
    // The inventory is a shared singleton, so it is reset before the first check, which relies on
    // neither cost being held.
    InventoryData::get().initData();
    festival::Row row = festivalRow(kExchangeKind, 5, 1, EncTabShowType::Exchange, 0);
    // The first two entries of reward are the costs and the third is what the exchange gives, so
    // holding 40049 is never asked for.
    row.item.avtlistitem.exchange = 2;
    row.item.avtlistitem.reward = {{4, 40100, 2}, {4, 40101, 3}, {4, 40049, 1}};
    const auto hold = [this](std::uint32_t item, std::uint32_t count) {
        push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateone", {{item, count, 0}}});
    };
    EXPECT_FALSE(FestivalActivityDataPool::exchangeAffordable(row));
    hold(40100, 5);
    EXPECT_FALSE(FestivalActivityDataPool::exchangeAffordable(row)) << "one cost held is not enough";
    hold(40101, 3);
    EXPECT_TRUE(FestivalActivityDataPool::exchangeAffordable(row));
    // The costs are still held here; the changed state alone makes the row unaffordable.
    row.item.avtlistitem.show = toInt(EncTabShowType::Already);
    EXPECT_FALSE(FestivalActivityDataPool::exchangeAffordable(row));
}

TEST_F(FestivalTest, ClaimsUseRowsUpInPlaceAndAnEmptyListHidesTheButton) {
    pkt::FestivalItem item;
    item.name = "春节";
    item.starttime = static_cast<std::uint32_t>(dayevents::kWednesday - 100);
    item.endtime = static_cast<std::uint32_t>(dayevents::kWednesday + 100);
    pkt::FestivalListItem exchange;
    exchange.avttype = kExchangeKind;
    exchange.id = 700;
    exchange.avtlistitem.no = 1;
    exchange.avtlistitem.show = toInt(EncTabShowType::Exchange);
    exchange.avtlistitem.left = 5;
    // The task starts as a copy, so it keeps number 1 and five left. Kind, id and state are
    // replaced, and the id lets a reply find one row and not the other.
    pkt::FestivalListItem task = exchange;
    task.avttype = kTaskKind;
    task.id = 701;
    task.avtlistitem.show = toInt(EncTabShowType::GetEnc);
    // The first number of a group chooses where its rows go: 1 is the exchange list, 2 the first
    // page. Were group 9 accepted into that page, it would hold two rows.
    item.listitem = {{1, 0, {exchange}}, {2, 0, {task}}, {9, 0, {task}}};
    std::vector<std::string> heard;
    // The address of heard is the owner key for the removal at the end. The handler captures heard
    // by reference, so it must not stay registered after the test returns.
    EventManager::registEvent(EVT::FESTIVALACTIVITY_CLOSEMAINUI,
                              EventHandler([&](const EventArgs&) { heard.push_back("close"); }), &heard);
    push(PktType::SC_FestivalDataList, pkt::SC_FestivalDataList{{item}});
    EXPECT_EQ(button(10), true);
    EXPECT_EQ(lit(static_cast<int>(eUI::UI_FestivalActivityMain)), true);
    ASSERT_NE(pool().getCurInfo(), nullptr);
    EXPECT_EQ(pool().getCurPage()->size(), 1U) << "a group of an unknown tab is ignored";

    // encno -1 uses the exchange row up.
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{700, 1, -1, 1, 2});
    // The row is still at the front of the list after the reply: its count falls from 5 to 0 and
    // its state changes, but it is not removed.
    const auto& used = pool().getCurInfo()->exchangeList.front().item.avtlistitem;
    EXPECT_EQ(used.left, 0U);
    EXPECT_EQ(used.show, toInt(EncTabShowType::Already));
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{701, 1, 0, 1, 2});
    EXPECT_EQ(pool().getCurPage()->front().item.avtlistitem.show, toInt(EncTabShowType::Already));
    // The light needs both replies: the exchange row is used up and the task is claimed, so
    // neither row is left to light it.
    EXPECT_EQ(lit(static_cast<int>(eUI::UI_FestivalActivityMain)), false);

    push(PktType::SC_FestivalDataList, pkt::SC_FestivalDataList{});
    EXPECT_EQ(button(10), false);
    // One entry means that the close event came from the empty list; the filled list and the two
    // replies raised none.
    EXPECT_EQ(heard, (std::vector<std::string>{"close"}));
    EventManager::removeObjectAllFunc(EVT::FESTIVALACTIVITY_CLOSEMAINUI, &heard);
}

}  // namespace
