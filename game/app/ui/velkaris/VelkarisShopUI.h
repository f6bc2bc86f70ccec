#pragma once

#include "app/public/VelkarPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <vector>

// The pass shop `VelkarisShopUI` (`UI_VELKARIS_SHOPUI`): six goods the server chose, each bought once, the
// player's academy credits, and a limited number of redraws for coupons. Its opener asks for the list; the
// goods are drawn when it arrives.
class VelkarisShopUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Velkaris_ShopUI.csb";
    static constexpr std::size_t kGoods = 6;
    static constexpr const char* kNoRefresh = "Vashtor，刷新次数已用完，明天在来";

    void onShow(const UIArgs& args) override;

  private:
    struct Goods {
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> amount;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::ImageView> priceIcon;
        WidgetRef<engine::ui::Button> buy;
        WidgetRef<engine::Node> canBuy;
        WidgetRef<engine::Node> got;
        std::optional<pkt::velkargoodslist> entry;
    };

    void build() override;
    void drawAll();
    void drawHeader();
    void drawGoods();
    void buy(std::size_t slot);
    void refresh();

    std::vector<Goods> goods_;
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> credits;
        WidgetRef<engine::ui::Text> refreshes;
        WidgetRef<engine::ui::Text> refreshPrice;
    };
    std::optional<Widgets> widgets_;
};
