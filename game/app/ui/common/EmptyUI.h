#pragma once

#include "app/ui/GameUI/GameUI.h"

// The empty layer `UI_Empty`: a window with an empty layout that a feature opens over an animation that must
// not be interrupted and closes when the animation ends.
class EmptyUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_empty.csb";

    void build() override;
};
