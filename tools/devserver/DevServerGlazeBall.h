#pragma once

// The devserver's glaze-ball lottery (fixtures/glazeball.json): one wheel per role whose hits and refills
// follow the fixture's cycles, a draw paid at the `money` of its `ball` row and paying what stood in each hit
// slot, points of 100 per single draw and 1000 per ten draw (which arms the chest),
// and the two rankings from the fixture's rivals with the role placed by its points.

#include <cstdint>

namespace devserver {

class DevServer;

namespace glazeball {

// The event ends in `seconds`; the new state goes to every role.
bool endIn(DevServer& server, std::uint32_t seconds);

}  // namespace glazeball
}  // namespace devserver
