#pragma once

// The OK step the hero and wing conversion confirmations share: a held mirror talisman is offered before
// the fee is checked.

#include "app/ui/GameUI/GameUI.h"

#include <cstdint>
#include <functional>

namespace mirrorconfirm {

inline constexpr const char* kAskTalisman = "需要消耗镜像符吗？";

// How many of `item` the bag holds.
double held(std::int64_t item);

// With a talisman held, a box asks whether to spend it: yes answers 1, no checks the fee. Without one the
// fee is checked at once. `dialog` closes either way; `checkFee` answers 0 unless a balance is short.
void confirm(GameUI& dialog, const std::function<void(std::uint8_t)>& answer,
             const std::function<void()>& checkFee);

}  // namespace mirrorconfirm
