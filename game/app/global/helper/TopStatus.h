#pragma once

// The player status strip that some layouts carry at their top: level, combat power, the two main
// currencies and, in some variants, name, VIP level, energy and the experience bar. Tapping the strip opens
// the role information window. Values are read at call time; callers call again to refresh.

#include "engine/base/Node.h"

namespace GlobalFun {

// The strip is the direct child "top_root"; its labels at any depth below it.
void updateTopProView(engine::Node* view);
// The first "top_root" at any depth; no tap.
void updateTopProView2(engine::Node* view);
// Labels at any depth; the tap is bound once, later calls refresh the values.
void updateJinDiTopUI(engine::Node* view);
void updateLegionTopUI(engine::Node* view);

}  // namespace GlobalFun
