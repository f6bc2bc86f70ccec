#pragma once

// The devserver's sea ship (fixtures/seaship.json): a set of ten entries per role laid out for an opening
// item (the role's count starts at the fixture's `items`), chests opened in order of the client's choice
// with multiplier cards raising the pending multiplier, the give-up, and the event's open switch.

#include <cstdint>

namespace devserver {

class DevServer;

namespace seaShip {

// Opening items every role holds from now on.
void setItems(DevServer& server, std::uint32_t items);

}  // namespace seaShip
}  // namespace devserver
