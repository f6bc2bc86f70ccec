// stand-in: treasures
#pragma once

// Minimal stand-in for what the treasure composition window of the treasures subsystem reports
// (`treasureIsCanCompose`): only the guide's skip rule reads it. The treasures module will own it and replace
// this file.

namespace TreasureComposeUI {

// Whether the treasure the composition window showed last could be composed; false before it was shown.
bool treasureIsCanCompose();
void setTreasureIsCanCompose(bool canCompose);

}  // namespace TreasureComposeUI
