#pragma once

// The timed events' client with the glaze-ball lottery loaded, its wheel as the server sends it, and probes
// for the shop, the help window and the not-enough window, which the wheel opens.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/CommonPacketCarnival.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wubao/ActivityGlazeBallDataPool.h"
#include "app/ui/wubao/GlazeBallMsg.h"

#include <cstdint>
#include <vector>

namespace timedevents {

class GlazeBallTest : public TimedEventsTest {
  protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        probeWindow(eUI::UI_SHOPSCORE);
        client_->step();
    }

    // Slots 1 to 8 each hold item 40063 with the slot's number as its count.
    static pkt::SC_BallMian wheel(std::uint8_t open = 1, std::uint32_t seconds = 5 * kDay,
                                  std::uint32_t points = 0, std::uint8_t chest = 0) {
        pkt::SC_BallMian reply{};
        reply.jifensorce = points;
        reply.openflag = open;
        reply.opentime = seconds;
        reply.jihuostate = chest;
        for (std::uint8_t pos = 1; pos <= 8; ++pos) {
            reply.posList.push_back({pos, {4, 40063, pos}});
        }
        return reply;
    }

    static pkt::Onepos hit(std::uint8_t pos, std::uint32_t refill) { return {pos, {4, 40370, refill}}; }
};

}  // namespace timedevents
