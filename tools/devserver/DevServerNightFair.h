#pragma once

// The devserver's night fair (fixtures/nightfair.json): the fair's state and the role's food buffs pushed at
// every entry to the main scene, purchases up to each good's `maxBuy`, and cooking of the `recipes`, whose
// dish grants its buff for `seconds` (the buff list is pushed again).

#include <cstdint>

namespace devserver {

class DevServer;

namespace nightfair {

// The fair opens or closes for the role of the newest connection; its state is pushed.
bool setOpen(DevServer& server, bool open);

}  // namespace nightfair
}  // namespace devserver
