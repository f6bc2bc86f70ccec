#pragma once

// The new-year gift window `YuanDanGift` (`UI_YuanDanGift`): its layout under the player status bar, with a
// back button. It sends nothing and keeps nothing but its widgets.

#include "app/ui/GameUI/GameUI.h"

#include <optional>

class YuanDanGift : public GameUI {
  public:
    static constexpr const char* kLayout = "activity_yuandan.csb";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    engine::Node* topNode() const { return widgets_->topNode; }

  protected:
    void build() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topNode;
    };

    std::optional<Widgets> widgets_;
};
