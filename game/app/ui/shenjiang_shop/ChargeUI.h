#pragma once

// The recharge window `ChargeUI` (`UI_CHARGE`): the VIP level with its progress, the two card panels and the
// listed diamond goods of the recharge goods list, the first-recharge, card and pending-offer marks, the
// start of a goods' payment and the claim of a held card's daily reward.

#include "app/public/CommonPacketRecharge.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

class ChargeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_ShopRechargeLayer.csb";

    // The caption of a goods by its 1-based list position; empty past the table.
    static std::string captionOf(std::size_t position);
    // Backslashes are not part of the description markup.
    static std::string cleanDescription(const std::string& text);

    // "VIP" and the level, or "GM" and the level above `VIPGMFIRST`.
    static std::string vipName(std::int64_t level);
    // The card kind of `MonthCard` a card goods is claimed as: 2 the week card, 3 the lifelong card, 0 none.
    static std::uint8_t cardKindOf(const std::string& service);

    void onShow(const UIArgs& args) override;
    // Set while a cell shows the academy-pass tip.
    bool academyShown() const { return academy_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ImageView> vipImage;
        WidgetRef<engine::ui::Text> vipNum;
        WidgetRef<engine::Node> maxLabel;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> rechargeText;
        WidgetRef<engine::ui::ListView> list;
    };

    struct RewardSlot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
    };
    struct Cell {
        std::string goods;
        std::uint32_t price = 0;
        std::size_t position = 0;
        bool card = false;
        engine::Node::Ptr node;
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> caption;
        WidgetRef<engine::ui::Text> priceLabel;
        WidgetRef<engine::Node> desc;
        WidgetRef<engine::Node> first;
        WidgetRef<engine::ui::ImageView> status;
        WidgetRef<engine::ui::Button> buy;
        // The layout's picture, which a card of another kind gets back.
        std::string buyImage;
        WidgetRef<engine::Node> tequan;
        WidgetRef<engine::Node> academy;
        WidgetRef<engine::Node> xinfa;
        std::vector<RewardSlot> rewards;
    };

    void build() override;
    // The cell over `panel`; the card panels have no reward slots.
    Cell bindCell(WidgetBinder& binder, engine::Node& panel, bool card);
    // Once the cell is in its place: the buy button finds it there.
    void bindBuy(Cell& cell, WidgetBinder& binder);
    void drawVip();
    void fillGoods();
    void drawCell(Cell& cell, pkt::ChargeGoods& goods);
    void drawReward(RewardSlot& slot, const pkt::OneReward* reward, bool showCount);
    void buy(Cell& cell);
    void onChargeSuccess(const std::string& product, const pkt::ChargeGoods& fresh);
    void onAcademyOff(std::int64_t price);
    pkt::ChargeGoods* goodsOf(const std::string& product);

    std::optional<Widgets> widgets_;
    engine::Node::Ptr cellTemplate_;
    std::vector<Cell> cells_;
    // The first panel takes the card priced 30, the second any other card (both made when built).
    std::vector<Cell> cards_;
    bool academy_ = false;
};
