#pragma once

// The devserver's explore and match games of the mystery realm, from fixtures/mystery_games.json: each role's
// record (both games in play for the fixture's seconds), the match draws (results taken in turn from the
// fixture's lists), the win records, the explore rolls (dice in turn, the cell kinds of the fixture's board),
// the board shop and the lap rewards. Money is not charged: the client checks it before sending.

#include <cstdint>

namespace devserver {

class DevServer;
struct Session;

namespace mysterygames {

// The rank-reward claim of the explore (1) or match (2) game for the session's role: its flag drops when play
// is over and the claim period runs. False for another game or without a role.
bool claim(DevServer& server, Session& session, int gameType);
// The role of the newest connection: the explore (1) or match (2) record tells `play` seconds of play and
// `claim` seconds of claim from now on. False without a role or for another game.
bool setTimes(DevServer& server, int gameType, std::int64_t play, std::int64_t claim);

}  // namespace mysterygames
}  // namespace devserver
