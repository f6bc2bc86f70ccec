#pragma once

#include "app/ui/GameUI/GameUI.h"

// The voucher account `DaiJinQuanAccountUI` (`UI_DAIJINQUAN_ACCOUNT`): the player's name and voucher balance.
class DaiJinQuanAccountUI : public GameUI {
  public:
    static constexpr const char* kLayout = "daiJinQuanAccountCenter";
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    void build() override;
    std::optional<Widgets> widgets_;
};
