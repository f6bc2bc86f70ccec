#pragma once

// Treasures (their development, composing, smelting and snatching, with their windows): this header is what
// the rest of the client may use of them.

#include "app/public/InventoryPacket.h"
#include "app/ui/GameUI/WindowId.h"

#include <optional>

namespace treasures {

// The last `S2C_FabaoMulctPkResult` with `errorcode` 0 of a single snatch; nothing before the first.
const std::optional<pkt::S2C_FabaoMulctPkResult>& lastSnatchResult();

// `UI_TREASURECOMPOSE`.
struct ComposeArgs {
    // Forget the remembered treasure and prefer the first composable one.
    bool reselect = false;
    // Open on the smelting layer.
    bool smelting = false;
};
// The can-compose state of the compose page last evaluated; the guide skips its treasure rows when false.
bool treasureIsCanCompose();

}  // namespace treasures

HG_WINDOW_ARGS(UI_TREASURECOMPOSE, treasures::ComposeArgs);
