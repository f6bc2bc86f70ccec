#pragma once

// The devserver's explore and match games of the mystery realm, from fixtures/mystery_games.json: each role's
// record (both games in play for the fixture's seconds), the match draws (results taken in turn from the
// fixture's lists), the win records, the explore rolls (dice in turn, the cell kinds of the fixture's board),
// the board shop and the lap rewards. Money is not charged: the client checks it before sending.

namespace devserver {

class DevServer;

}  // namespace devserver
