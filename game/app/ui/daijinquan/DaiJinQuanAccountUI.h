#pragma once

#include "app/ui/GameUI/GameUI.h"

// The voucher account `DaiJinQuanAccountUI` (`UI_DAIJINQUAN_ACCOUNT`): the player's name and voucher balance.
class DaiJinQuanAccountUI : public GameUI {
  public:
    static constexpr const char* kLayout = "daiJinQuanAccountCenter";
    void onShow(const UIArgs& args) override;

  private:
    void build() override;
    engine::Node* panel_ = nullptr;
};
