#pragma once

// The devserver's rankings of the challenge dungeons: the team dungeon's score, the forbidden-land tower's
// stars and the ancient ruins' score. A list a test sets is answered as it stands; without one the team
// dungeon and the tower answer a sample list of rivals and the ruins rank the runs the server holds.

#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/enum/SortType.h"

#include <cstdint>
#include <map>
#include <vector>

namespace devserver {

class DevServer;

struct ChallengeRanksState {
    std::map<std::int32_t, std::vector<pkt::SortData>> lists;
};
HG_DEVSERVER_STATE(ChallengeRanksState, "ChallengeRanksState", lists);

namespace ranks {

ChallengeRanksState& state(DevServer& server);
// From now on the ranking of that type is this list, in this order.
void setList(DevServer& server, SortType type, std::vector<pkt::SortData> list);
// The sample rivals of a type without a set list.
std::vector<pkt::SortData> sampleList(SortType type);

}  // namespace ranks
}  // namespace devserver
