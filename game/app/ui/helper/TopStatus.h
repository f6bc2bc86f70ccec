#pragma once

// The player status strip that some layouts carry at their top: level, combat power, the two main
// currencies and, in some variants, name, VIP level, energy and the experience bar. Tapping the strip opens
// the role information window. Values are read at call time; callers call again to refresh.

#include "engine/base/Node.h"

#include <optional>

namespace GlobalFun {

// The player card's two steps, the same for every strip and the status bar: open `UI_RoleInfo`, then send
// `OPEN_ROLEINFO`, on which the card fills its figures.
void openRoleInfo();
// The experience the main hero needs for its next level (0 at the top of the level table); nothing before the
// lineup is known.
std::optional<double> nextLevelExp();
// The experience as a percentage of that need, 100 at the top level; nothing before the lineup is known.
std::optional<float> experiencePercent(double experience);

// The strip is the direct child "top_root"; its labels at any depth below it.
void updateTopProView(engine::Node* view);
// The first "top_root" at any depth; no tap.
void updateTopProView2(engine::Node* view);
// Labels at any depth; the tap is bound once, later calls refresh the values.
void updateJinDiTopUI(engine::Node* view);
void updateLegionTopUI(engine::Node* view);

}  // namespace GlobalFun
