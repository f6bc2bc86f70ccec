#pragma once

#include "app/ui/GameUI/WindowId.h"

// The arguments of the towers' secret offer window (`UI_SJZDSecret`). Here on the floor because both towers
// open it and neither may include the other.

#include <functional>

struct SjzdSecretArgs {
    // Called after every purchase the server confirms.
    std::function<void()> callbackpay{};
};

HG_WINDOW_ARGS(UI_SJZDSecret, SjzdSecretArgs);
