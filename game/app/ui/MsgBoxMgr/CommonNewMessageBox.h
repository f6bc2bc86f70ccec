#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>

// The second message box `UI_CommonNewMessage`. Kind 2 has yes and no, any other kind one confirm button.
// Yes and confirm run the callback at once and then close with the animation; no only closes with the
// animation.
class CommonNewMessageBox : public GameUI {
  public:
    static constexpr const char* kLayout = "common_NewMessageBox.csb";

    struct Args {
        std::string text{};
        int kind = 1;
        UICallback confirm{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> content;
        WidgetRef<engine::ui::Widget> yes;
        WidgetRef<engine::ui::Widget> no;
        WidgetRef<engine::ui::Widget> ok;
    };

    void build() override;
    void onConfirm();
    void closeAnimated();

    Args args_;
    std::optional<Widgets> widgets_;
};
