#pragma once

// The timed events' client with the month-end draw loaded, a state as the server pushes it (16 prizes,
// five boxes, a draw item 48001 at 1 a draw and 9 for ten) and a stack of that item in the bag.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/InventoryPacket.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/MonthEndDraw/MonthEndDrawDataPool.h"
#include "app/ui/MonthEndDraw/MonthEndDrawMsg.h"

#include <cstdint>
#include <vector>

namespace timedevents {

class MonthEndTest : public TimedEventsTest {
  protected:
    static constexpr std::uint32_t kDrawItem = 48001;

    void SetUp() override {
        TimedEventsTest::SetUp();
        client_->step();
    }

    static void holdDrawItems(std::uint32_t count) {
        InventoryData::get().onRecvDataList("updateall", {pkt::InventoryItem{kDrawItem, count, 0}});
    }

    // Boxes at 10, 30, 100, 300 and 600 draws; `claimed` of them already claimed, from the first.
    static pkt::SC_XYCJ_OpenDlg state(std::uint32_t draws, std::int64_t endsIn = 7 * kDay, int claimed = 0) {
        pkt::SC_XYCJ_OpenDlg dialog{};
        dialog.alreaydtimes = draws;
        dialog.endtime = static_cast<std::uint32_t>(kNow + endsIn);
        for (std::uint32_t cell = 1; cell <= 16; ++cell) {
            dialog.randomenclist.push_back(
                {cell, {4, 40063, cell}, static_cast<std::uint8_t>(cell == 5 ? 2 : (cell == 9 ? 1 : 0))});
        }
        const std::uint32_t needs[] = {10, 30, 100, 300, 600};
        for (std::uint32_t box = 1; box <= 5; ++box) {
            dialog.timesenclist.push_back(
                {box,
                 needs[box - 1],
                 {{4, 40368, box}, {4, 40063, 10 * box}},
                 static_cast<std::uint8_t>(static_cast<int>(box) <= claimed ? 1 : 0)});
        }
        dialog.costitem = {{4, kDrawItem, 1}, {4, kDrawItem, 9}};
        return dialog;
    }
};

}  // namespace timedevents
