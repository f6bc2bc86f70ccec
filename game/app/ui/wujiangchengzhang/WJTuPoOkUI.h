#pragma once

// The breakthrough result window `WJTuPoOkUI` (`UI_WJTuPoOk`): the hero's level before and after, its four
// attributes and the talent unlocked. A touch anywhere closes it; when it is hidden it releases the
// breakthrough lock.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

class WJTuPoOkUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroShengJieResult.csb";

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

HG_WINDOW_ARGS(UI_WJTuPoOk, WJTuPoOkUI::Args);
