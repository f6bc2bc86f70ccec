#pragma once

#include "app/ui/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

// The two-choice box `UI_CommonYesOrNo`: (text = "", first button, second button, close on a background
// click = true, background action). Each button, and the background action, runs its callback and then
// closes the box with the animation.
class CommonYesOrNoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_yesorno.csb";

    struct Button {
        std::string text;
        UICallback callback;
    };
    struct Action {
        UICallback callback;
    };

    void init(const UIArgs& args) override;
    void build() override;
    void onShow(const UIArgs& args) override;

  private:
    // The caller's callback, then the close with the animation.
    UICallback wrap(UICallback callback);
    void closeAnimated();

    std::string text_;
    Button first_;
    Button second_;
    bool closeOnBackground_ = true;
    std::optional<Action> background_;
    engine::Node* panel_ = nullptr;
    engine::ui::Text* desc_ = nullptr;
    engine::ui::Button* firstButton_ = nullptr;
    engine::ui::Button* secondButton_ = nullptr;
};
