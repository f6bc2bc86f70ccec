#pragma once

#include "app/ui/knight/Knight.h"

// The lineup messages: the full lineup, single slot changes, the constellation level, the outfit pushes,
// the battle-order swap, god-blessing and sex-change replies and the player's level-up, kept in
// FormationTable and handed to the formation runtime; and the lineup requests. The handlers send events and
// leave windows and red points to the lineup's window side (LineupReactions). The requests are declared
// with the lineup's public header.
namespace KnightMsg {

// The module load: the store starts clean, the handlers are registered and the store joins the main
// scene's exit.
void onModuleLoad();

}  // namespace KnightMsg
