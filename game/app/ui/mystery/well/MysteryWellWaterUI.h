#pragma once

#include "app/ui/GameUI/GameUI.h"

// The players whose crystals can be watered (`UI_MysteryWellWater`), from the pool's water list.
class MysteryWellWaterUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_WellWater.csb";

  private:
    void build() override;
};
