#pragma once

// The devserver's academy pass: a season whose timing, tasks and shop come from fixtures/velkaris.json and
// the client's pass tables, one pass per role (experience, level, claim marks, badge offers, tasks, shop).
// The season is closed unless a road opens it. A badge payment reaches the pass only through `payBadge`,
// which tests call where the payment would have landed, as on the real server.

#include <cstdint>

namespace devserver {

class DevServer;

namespace velkaris {

// Opens the season: it began `daysIn` days ago (its active part ends `time` days after the start, its display
// phase `enctime` days later, from the `vlk` row). Affects the next open request.
void openSeason(DevServer& server, std::int64_t daysIn = 1);
// The season's active part ended `daysAgo` days ago (display phase).
void endSeason(DevServer& server, std::int64_t daysAgo = 0);
// The chosen badge of the newest connection's role is paid: it becomes held and the offers are pushed. False
// when no badge awaits its payment there.
bool payBadge(DevServer& server);
// Sets the newest connection's task to a state (1 claimable) with that progress; false without a role or
// task.
bool setTask(DevServer& server, std::uint32_t taskid, std::uint8_t state, std::uint32_t progress);

}  // namespace velkaris
}  // namespace devserver
