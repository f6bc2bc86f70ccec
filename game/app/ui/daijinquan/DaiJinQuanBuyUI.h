#pragma once

#include "app/public/CommonPacketRecharge.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>

// The voucher shop `DaiJinQuanBuyUI` (`UI_DAIJINQUAN_BUY`): the first five voucher goods of the last list,
// the price of the chosen one, and the purchase through the official payment window.
class DaiJinQuanBuyUI : public GameUI {
  public:
    static constexpr const char* kLayout = "daiJinQuanBuy";
    static constexpr float kMarkScale = 0.8F;

    void onShow(const UIArgs& args) override;
    void choose(std::size_t option);
    const std::optional<pkt::OneDJQ>& chosen() const { return chosen_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> mark;
        WidgetRef<engine::ui::Text> price;
        std::array<WidgetRef<engine::ui::Button>, 5> options;
    };
    void build() override;
    void buy();

    std::optional<Widgets> widgets_;
    std::optional<pkt::OneDJQ> chosen_;
};
