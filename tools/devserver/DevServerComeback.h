#pragma once

// The devserver's returning-player gift (fixtures/comeback.json): pushed at every entry to the main scene,
// its period measured in days from the devserver's clock; a role claims it once.

#include <cstdint>

namespace devserver {

class DevServer;

namespace comeback {

// The next claim of any role is answered with this code and changes nothing (0 again afterwards).
void refuseNextClaim(DevServer& server, std::uint8_t code);

}  // namespace comeback
}  // namespace devserver
