#pragma once

#include "app/ui/GameUI/WindowId.h"

// The night fair opens the bag's recipe compose window too, so its arguments sit below both.

#include <cstdint>

// What the compose window of one recipe `ItemsCompose` (`UI_ITEMS_COMPOSE`) is opened with.
struct ItemsComposeArgs {
    std::int64_t recipeId = 0;
    // 0 a `commoditycompose` recipe, 1 a `nightfairmix` row.
    int mode = 0;
};

HG_WINDOW_ARGS(UI_ITEMS_COMPOSE, ItemsComposeArgs);
