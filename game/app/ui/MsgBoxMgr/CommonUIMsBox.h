#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

// The message box `UI_CommonUIMsgBox`. Kind 2 has yes and no; any other kind one confirm button. Yes and
// confirm close with the animation and then run the confirm callback; no runs the cancel callback and closes
// at once, or without one only closes with the animation.
class CommonUIMsBox : public GameUI {
  public:
    static constexpr const char* kLayout = "CommonUI_MessageBox.csb";
    // The kind with yes and no.
    static constexpr int kYesNo = 2;

    struct Args {
        std::string text{};
        int kind = 1;
        UICallback confirm{};
        UICallback cancel{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> content;
        WidgetRef<engine::ui::Button> yes;
        WidgetRef<engine::ui::Button> no;
        WidgetRef<engine::ui::Button> ok;
    };

    void build() override;
    void onYes();
    void onNo();

    Args args_;
    std::optional<Widgets> widgets_;
};
