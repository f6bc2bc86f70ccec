#pragma once

// The recruitment window `ZhaoJiangUI` (`UI_ZhaoJiang`): the offers of one pool (good, premium, twenty-draw),
// the client's enough-checks and the recruit request. Results come from the store's reply handler.

#include "app/public/HeroStorePacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

class ZhaoJiangUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_ShopDropKnightLayer.csb";
    static constexpr std::int64_t kGoodToken = 40006;
    static constexpr std::int64_t kPremiumToken = 40007;
    static constexpr std::int64_t kTwentyTicket = 50037;

    // What a draw press leads to.
    enum class Check { Send, Short };
    // The enough-check of a draw of the pool: only the premium pool without tokens and the twenty-draw pool
    // without a ticket are checked against the diamonds; the server decides the rest.
    static Check check(int pooltype, int zjtype, const pkt::SC_XBBaseInfo& pools, double diamonds,
                       std::int64_t tokens, std::int64_t tickets);
    // The carousel's heroes before shuffling: the pool's preview row, camps 1 to 4, those of quality 4 and up
    // for the good pool and 5 and up for the others.
    static std::vector<std::int64_t> carouselHeroes(int pooltype);

    const std::vector<std::int64_t>& carousel() const { return carousel_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> good;
        WidgetRef<engine::Node> free;
        WidgetRef<engine::Node> paid;
        WidgetRef<engine::Node> twenty;
        WidgetRef<engine::ui::Text> token;
        WidgetRef<engine::ui::Text> diamond;
        WidgetRef<engine::ui::Text> notice;
        WidgetRef<engine::ui::Text> freeText;
        WidgetRef<engine::ui::ImageView> hero;
        WidgetRef<engine::Node> namePlate;
        WidgetRef<engine::ui::Text> heroName;
        WidgetRef<engine::ui::Text> goodOnePrice;
        WidgetRef<engine::ui::Text> goodTenPrice;
        WidgetRef<engine::ui::Text> onePrice;
        WidgetRef<engine::ui::Text> tenPrice;
        WidgetRef<engine::ui::Text> twentyPrice;
        WidgetRef<engine::Node> tokenButton;
        WidgetRef<engine::Node> oneButton;
        WidgetRef<engine::Node> tenButton;
    };

    void build() override;
    void onOpen(int pooltype);
    void draw(int zjtype);
    void startCarousel();
    void showHero(std::size_t index);

    std::optional<int> pooltype_;
    std::optional<Widgets> widgets_;
    std::vector<std::int64_t> carousel_;
    std::size_t shown_ = 0;
};
