/*
 * Declares a tip whose text arrives in Args and whose timing is fixed by two constants.
 */
#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Text.h"

#include <optional>
#include <string>

// The floating tip `UI_CommonUIShowTips`. Pops in over 0.04 s, stays 2 s and closes itself.
class CommonUIShowTips : public GameUI {
  public:
    static constexpr const char* kLayout = "common_MessageBoxTips.csb";
    static constexpr double kPopSeconds = 0.04;
    // Counted from the end of the pop, so a tip lasts 0.04 + 2 = 2.04 s in all.
    static constexpr double kStaySeconds = 2;

    struct Args {
        std::string text{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> text;
    };

    void build() override;

    Args args_;
    std::optional<Widgets> widgets_;
    // The panel's scale in the layout, which each pop grows to.
    float panelScale_ = 1;
};

HG_WINDOW_ARGS(UI_CommonUIShowTips, CommonUIShowTips::Args);
