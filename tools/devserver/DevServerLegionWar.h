#pragma once

// The guild war road's own part of the devserver state: which enemy defenders are beaten, and each guild's
// score and experience of the day. Reached by `featureState<LegionWarRoadState>()`.

#include "devserver/StateJson.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

class DevServer;

struct LegionWarRoadState {
    // By facid and tower type, the member ids beaten.
    std::map<std::pair<std::uint32_t, std::uint8_t>, std::vector<std::string>> beaten;
    std::map<std::uint32_t, std::uint32_t> dailyScore;
    std::map<std::uint32_t, std::uint32_t> dailyExp;
};
HG_DEVSERVER_STATE(LegionWarRoadState, "LegionWarRoadState", beaten, dailyScore, dailyExp);

namespace legionwar {
LegionWarRoadState& state(DevServer& server);
}  // namespace legionwar

}  // namespace devserver
