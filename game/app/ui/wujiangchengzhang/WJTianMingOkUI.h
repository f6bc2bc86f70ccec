#pragma once

// The destiny result window `WJTianMingOkUI` (`UI_WJTianMingOk`): the level the hero reached with its four
// attribute rows and two skill rows. A touch anywhere closes it; hiding or closing it releases the destiny
// tab's level-up lock.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Text.h"

#include <array>

class WJTianMingOkUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroGuanhuan_Result.csb";
    static constexpr int kRows = 6;

    struct Args {
        bag::HeroPtr hero{};
    };

    void init(const UIArgs& args) override;
    void onHide() override;

  private:
    void build() override;
    void teardown() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_WJTianMingOk, WJTianMingOkUI::Args);
