#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>

// The first-win reward of an extreme-challenge position (`UI_SJZDJiXianFirstWin`), after the battle's own
// result window. Touching anywhere closes it and lets the challenge window show the already-got mark.
class SJZDJiXianFirstWinUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_jztzFirstWin.csb";

    struct Args {
        // The position won.
        int position = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    int position() const { return position_; }
    void dismiss();

  private:
    void build() override;

    int position_ = 0;
    bool closing_ = false;
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_SJZDJiXianFirstWin, SJZDJiXianFirstWinUI::Args);
