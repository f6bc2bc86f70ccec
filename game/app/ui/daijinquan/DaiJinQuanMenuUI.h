#pragma once

#include "app/ui/GameUI/GameUI.h"

// The voucher menu `DaiJinQuanMenuUI` (`UI_DAIJINQUAN_MENU`), from the chat slot's voucher button: four
// entries, each closing the menu as it opens its window.
class DaiJinQuanMenuUI : public GameUI {
  public:
    static constexpr const char* kLayout = "daiJinQuanMenu";
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    void build() override;
    std::optional<Widgets> widgets_;
};
