#pragma once

// The devserver's mysterious mine and glaze cave (fixtures/mine.json): one mine per role with its layers,
// counts and purchases, the cave behind the layer's glaze entry, and the three layer rankings. Cells are
// written as letters: R rock, . floor, M monster, S silver box, G gold box, E entry, L glaze entry, X glaze
// exit; `hidden` names what a rock at a position (1 to 36) covers.

#include <cstdint>

namespace devserver {

class DevServer;

namespace mine {

// The role of the newest connection has that many digs and attacks left in the mine (for tests).
bool setCounts(DevServer& server, std::uint32_t digs, std::uint32_t attacks);

}  // namespace mine
}  // namespace devserver
