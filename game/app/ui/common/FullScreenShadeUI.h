#pragma once

#include "app/ui/GameUI/GameUI.h"

// The full-screen shade `UI_FullScreenShadeUI` (optional callback, never called): shading over the screen
// while a result animation plays; its opener closes it at the end.
class FullScreenShadeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fullScreenShadeLayer.csb";

    void build() override;
};
