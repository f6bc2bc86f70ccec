#pragma once

// The unlimited-resources window `WuXianZiYuanUI` (`UI_WUXIANZIYUAN_UI`): the pass bought through a recharge
// (recharge goods `idmark` 37), then claimed from at most once a second. Only the server's state message
// moves it from the buy to the claim controls.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"

#include <memory>
#include <optional>

class WuXianZiYuanUI : public GameUI {
  public:
    static constexpr const char* kLayout = "WuXianZiYuan";
    static constexpr int kPassMark = 37;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;
    void redraw();
    void buy();
    void claim();

    engine::ui::Button* buyButton() const { return widgets_->buy; }
    engine::ui::Button* claimButton() const { return widgets_->claim; }

  protected:
    void build() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Button> buy;
        WidgetRef<engine::ui::Button> claim;
        WidgetRef<engine::Node> claimPanel;
        WidgetRef<engine::Node> activation;
    };

    std::optional<Widgets> widgets_;
    // Weak: the frame node owns the action and may drop it (a clean-up) before the window hides.
    std::weak_ptr<engine::Action> reenable_;
};
