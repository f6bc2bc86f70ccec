// stand-in: world boss and demon invasion
#pragma once

// Stand-in for the demon invasion's info dialog class (the world boss and demon invasion feature will own
// it): only its special-period check.

#include <optional>

namespace MoShenInfoDialog {
// 1 during server hours 12 and 13, 2 during hours 18 and 19, nothing otherwise.
std::optional<int> isSpecialTime();
}  // namespace MoShenInfoDialog
