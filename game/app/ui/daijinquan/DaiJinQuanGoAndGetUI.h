#pragma once

#include "app/ui/GameUI/GameUI.h"

// The voucher claim `DaiJinQuanGoAndGetUI` (`UI_DAIJINQUAN_GOANDGET`): the claimable amount and its claim,
// refused here below one yuan.
class DaiJinQuanGoAndGetUI : public GameUI {
  public:
    static constexpr const char* kLayout = "daiJinQuanGoAndGet";
    static constexpr const char* kNothing = "额，很遗憾没有可领取的代金券哦！";
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    void build() override;
    std::optional<Widgets> widgets_;
};
