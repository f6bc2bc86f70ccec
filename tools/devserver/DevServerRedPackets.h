#pragma once

// The devserver's server-wide red packets: the event record at every entry to the main scene (a day long,
// one packet of each kind to give out), give-outs, claims and charge achievements. A claim pays a packet once
// per role; achievements follow the recharge the tests report here.

#include <cstdint>

namespace devserver {

class DevServer;

namespace redpackets {

// The role of the newest connection recharged that many yuan for the event; the new values are pushed.
bool recharge(DevServer& server, std::uint32_t yuan);

}  // namespace redpackets
}  // namespace devserver
