#pragma once

// The message module of the client inventory (`InventoryMsg`): the handlers of the inventory list messages,
// the deletion message and the development and compose replies, and the send functions with which the
// development and compose windows ask the server. Senders check nothing: the calling windows check costs
// and conditions first.

#include "app/ui/bag/Bag.h"

namespace InventoryMsg {

// Registers every handler of this module (once, when the module loads; a later registration replaces).
void registerHandlers();

}  // namespace InventoryMsg
