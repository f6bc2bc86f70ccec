#pragma once

#include "app/ui/GameUI/GameUI.h"

// The conversion success flash `UI_MIRROR_SUCCESS`, shared by both flows: a full-screen light, and 0.4 s
// later the target window of either flow and the flash itself close.
class MirrorSuccessUI : public GameUI {
  public:
    static constexpr double kSeconds = 0.4;

  private:
    void build() override;
    void teardown() override;
};
