#pragma once

// The destiny reminder `WJTianMingTipsUI` (`UI_WJTianMingTipsUI`): opened instead of a window request (or the
// growth window's back action) while the destiny tab shows unsaved progress. Leave carries the held request
// out (or the back action's continuation); continue returns to the destiny tab of the same hero.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"

class WJTianMingTipsUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroGuanghuan_Tip.csb";

    // `PreCallBackData` holds this struct: the hero whose progress is pending.
    struct Args {
        bag::HeroPtr hero{};
        UICallback continuation{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void leave();
    void keepGoing();

  private:
    void build() override;

    Args args_;
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_WJTianMingTipsUI, WJTianMingTipsUI::Args);
