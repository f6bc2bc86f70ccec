#pragma once

// The bag's window side of the client inventory: what the list messages lead to beyond the records, answered
// from the pool's typed events in the order the list handlers name them. After a stack list: each re-checked
// fragment list's red point (hero and equipment stores) or, for treasure fragments, the treasure quick entry
// and the mode hub's red point; then the constellation red point, the lineup's red points and the wing
// store's red point. After the equipment, treasure, wing and soul-weapon lists: the lineup's red points.
// After a hero's awakening or talent change: the attribute-change snapshot and, for an awakening, the popup.
// All in the frame of the message. A bag check that finds a bag full, or an item check that comes up short,
// asks for its dialog by event; the bag-full dialog (then the pop view closing) and the item's sources open
// here.

#include "app/ui/bag/Bag.h"

#include <cstdint>

namespace InventoryReactions {

// Listens to the inventory's events; again after the bus was reset, never twice.
void install();

// The wing store's red point; returns whether it is lit.
bool checkWingRedPoint();

}  // namespace InventoryReactions
