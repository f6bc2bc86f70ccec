#pragma once

// The timed events' client with the horse race's messages loaded, the race's horses as the server sends
// them, and probes for the race's side windows that a test does not open itself.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/HorseRacePacket.h"
#include "app/ui/chat/ChatMsg.h"
#include "app/ui/horse/HorseMsg.h"

#include <cstdint>
#include <vector>

namespace timedevents {

class HorseTest : public TimedEventsTest {
  protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        client_->step();
    }

    // Four horses 101 to 104 at these distances, the bet (if any) on `backed`.
    static pkt::SC_RacingMainRet race(std::uint32_t ready, std::uint32_t end,
                                      std::vector<std::uint32_t> distances = {0, 0, 0, 0},
                                      std::uint16_t backed = 0, std::uint32_t ceiling = 500) {
        pkt::SC_RacingMainRet record{};
        record.OpenFlag = 1;
        record.Uplimit = ceiling;
        record.Rate1 = 2;
        record.Rate2 = 1.2;
        record.Rate3 = 0.8;
        record.Rate4 = 0.5;
        record.jifen = {140, 120, 100, 80};
        record.DistanceReadytime = ready;
        record.DistanceEndtime = end;
        for (std::size_t i = 0; i < distances.size(); ++i) {
            const auto id = static_cast<std::uint16_t>(101 + i);
            record.TeamList.push_back({id, static_cast<std::uint8_t>(id == backed ? 1 : 0), distances[i],
                                       static_cast<std::uint32_t>(i)});
        }
        return record;
    }
};

}  // namespace timedevents
