#pragma once

// The devserver's month-end draw (fixtures/monthend.json): the state pushed to every role that enters the
// main city, draws that stop on the fixture's cells in turn and pay the prizes there, and box claims once
// enough draws are made. A draw takes its price (the fixture's `costs`: one draw, ten draws) from the role's
// bag first.

#include <cstdint>

namespace devserver {

class DevServer;

namespace monthend {

// The next `count` draw requests get no answer (a lost reply).
void dropDraws(DevServer& server, int count);
// The event ends in `seconds` (0: it has ended); the state goes to every role again.
bool endIn(DevServer& server, std::int64_t seconds);

}  // namespace monthend
}  // namespace devserver
