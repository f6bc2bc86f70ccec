#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Button.h"

#include <optional>
#include <string>

// The team battle's confirmation box `confirmMsBox` (`UI_DRAGON_CONFIRM`): kind 1 one OK button, kind 2
// yes and no; optional label pictures replace the buttons' own. Every button closes it with the message-box
// animation and then runs its callback. (Class name as the window registry knows it.)
class confirmMsBox : public GameUI {
  public:
    static constexpr const char* kLayout = "CommonUI_MessageBox.csb";

    struct Args {
        std::string text{};
        int kind = 1;
        std::string ok{};
        std::string yes{};
        std::string no{};
        UICallback confirm{};
        UICallback cancel{};
    };

    void init(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };

    void build() override;
    void relabel(engine::ui::Button* button, const std::string& picture);
    void finish(const UICallback& then);

    Args args_;
    std::optional<Widgets> widgets_;
    bool closing_ = false;
};

HG_WINDOW_ARGS(UI_DRAGON_CONFIRM, confirmMsBox::Args);
