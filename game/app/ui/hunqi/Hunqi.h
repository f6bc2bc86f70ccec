#pragma once

// Soul tools (their data pool, messages and the soul-tool windows): this header is what the rest of the
// client may use of them.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/WindowId.h"

#include <functional>
#include <string>
#include <vector>

namespace hunqi {

// `UI_HQChooseUI` modes: pick up to five for decomposition, or put one into a hero's slot.
inline constexpr int kDecomposeMode = 1;
inline constexpr int kWearMode = 2;

// `UI_HQChooseUI`.
struct ChooseArgs {
    int mode = kWearMode;
    // "hqz", "hqy" or "hql"; "" for any kind.
    std::string posType;
    int partnerpos = 0;
    std::vector<bag::SoulToolPtr> chooselist;
    // `soultool1` to `soultool9`.
    std::string formationPos;
    // Decompose mode: the confirmed picks, handed back to the window that opened the chooser.
    std::function<void(std::vector<bag::SoulToolPtr> picks)> onPicked;
};

}  // namespace hunqi

HG_WINDOW_ARGS(UI_HQChooseUI, hunqi::ChooseArgs);
