#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

// The two-choice box `UI_CommonYesOrNo`. Each button, and the background action, runs its callback and then
// closes the box with the animation; without a background action a click beside the box closes it when
// `closeOnBackground` says so.
class CommonYesOrNoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_yesorno.csb";

    struct Button {
        std::string text{};
        UICallback callback{};
    };
    struct Action {
        UICallback callback{};
    };
    struct Args {
        std::string text{};
        Button first{};
        Button second{};
        bool closeOnBackground = true;
        std::optional<Action> background{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::Button> first;
        WidgetRef<engine::ui::Button> second;
    };

    void build() override;
    // The caller's callback, then the close with the animation.
    void answer(const UICallback& callback);
    void onBackground();
    void closeAnimated();

    Args args_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_CommonYesOrNo, CommonYesOrNoUI::Args);
