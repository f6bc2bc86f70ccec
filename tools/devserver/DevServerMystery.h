#pragma once

// The devserver's mystery realm: the pub card game and the crystal well of each role, the four games'
// normal and high rankings and the rank-reward claim, over fixtures/mystery.json. Times run from the role's
// first request; the hooks move a game's play end for tests that play past it.

#include <cstdint>

namespace devserver {

class DevServer;

namespace mystery {

// The role of the newest connection: the game (1 explore, 2 match, 3 pub, 6 well) ends its play in `play`
// seconds and its claim in `claim` seconds from now. False without a role or for another game.
bool setTimes(DevServer& server, int gameType, std::int64_t play, std::int64_t claim);

}  // namespace mystery
}  // namespace devserver
