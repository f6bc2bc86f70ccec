#pragma once

// The private refresh shop `ShenJiangShopUI` (`UI_SHENJINAG`, argument: the shop kind of `PrivateShopType`):
// six goods the server rolls, priced in the shop's essence or in coupons, re-rolled with free refreshes (a
// stock of up to 10 that grows by one every two hours), refresh tokens or essence.

#include "app/public/ShopPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/shop/PurchaseHost.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

class ShenJiangShopUI : public GameUI {
  public:
    static constexpr const char* kLayout = "qunyingshop_main.csb";
    static constexpr std::size_t kCells = 6;
    static constexpr std::int64_t kFreeCap = 10;
    static constexpr std::int64_t kNoRefreshText = 110722;

    // Seconds from a clock time to the next even full hour.
    static std::int64_t secondsToFreeRefresh(int hour, int minute, int second);
    enum class Refresh { Free, Paid, BuyTokens, NoneLeft };
    static Refresh refreshAction(std::int64_t freetimes, std::int64_t refreshtimes, std::int64_t tokens,
                                 double essence, std::int64_t refreshmoney);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    int kind() const { return kind_; }
    // Sends the coupon purchase of the remembered cell; the confirm dialog's OK calls it.
    void purchaseRemembered();

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> essenceHeld;
        WidgetRef<engine::ui::Text> freeStock;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::Node> stockFull;
        WidgetRef<engine::ui::Text> tokens;
        WidgetRef<engine::ui::Text> paidLeft;
    };

    struct Cell {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> bundle;
        WidgetRef<engine::ui::ImageView> priceIcon;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::Node> got;
        WidgetRef<engine::Node> buyStamp;
        WidgetRef<engine::ui::Button> buy;
        WidgetRef<engine::Node> mark;
        WidgetRef<engine::Node> suggest;
        WidgetRef<engine::Node> discount;
        WidgetRef<engine::Node> lineup;
    };

    void build() override;
    void drawAll();
    void drawCell(std::size_t index);
    void drawCounts();
    void drawFreeStock(bool pop);
    void restartCountdown();
    void buy(std::size_t index);
    void refresh();
    void onBought(std::int64_t pos);
    double essence() const;
    std::int64_t essenceType() const;
    const pkt::SC_OpenShop* shop() const;

    int kind_ = 1;
    // kCells once built.
    std::vector<Cell> cells_;
    std::optional<Widgets> widgets_;
    std::optional<std::size_t> couponCell_;
    bool freeRefresh_ = false;
    std::int64_t secondsLeft_ = 0;
    double gathered_ = 0;
    bool entered_ = false;
};
