#pragma once

// The devserver's offers of the layered tower: the attribute choice, the box openings, the three-star sweep
// and the secret offer. The state sits in the role's TowerRole (DevServerTower.h).

#include <cstdint>
#include <string>

namespace devserver {

class DevServer;

namespace toweroffers {

// The next attribute purchases of the role are refused (answered with the run's bonuses and stars unchanged).
void refuseChoices(DevServer& server, const std::string& guid, bool refuse);
// Gives the role a pending box offer: `held` stacked offers, `bought` openings bought of the first.
void holdBoxes(DevServer& server, const std::string& guid, std::uint8_t held, std::uint8_t bought,
               std::uint8_t id);

}  // namespace toweroffers
}  // namespace devserver
