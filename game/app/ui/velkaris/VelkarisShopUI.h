#pragma once

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>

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
        engine::ui::ImageView* head = nullptr;
        engine::ui::ImageView* background = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* amount = nullptr;
        engine::ui::Text* price = nullptr;
        engine::ui::ImageView* priceIcon = nullptr;
        engine::ui::Button* buy = nullptr;
        engine::Node* canBuy = nullptr;
        engine::Node* got = nullptr;
        std::optional<pkt::velkargoodslist> entry;
    };

    void build() override;
    void drawAll();
    void drawHeader();
    void drawGoods();
    void buy(std::size_t slot);
    void refresh();

    std::array<Goods, kGoods> goods_{};
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> credits;
        WidgetRef<engine::ui::Text> refreshes;
        WidgetRef<engine::ui::Text> refreshPrice;
    };
    std::optional<Widgets> widgets_;
};
