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
        engine::Node* panel = nullptr;
        engine::ui::ImageView* bg = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::Text* count = nullptr;
    };
    struct Cell {
        std::string goods;
        std::uint32_t price = 0;
        std::size_t position = 0;
        bool card = false;
        engine::Node::Ptr node;
        engine::Node* panel = nullptr;
        engine::ui::Text* caption = nullptr;
        engine::ui::Text* priceLabel = nullptr;
        engine::Node* desc = nullptr;
        engine::Node* first = nullptr;
        engine::ui::ImageView* status = nullptr;
        engine::ui::Button* buy = nullptr;
        // The layout's picture, which a card of another kind gets back.
        std::string buyImage;
        engine::Node* tequan = nullptr;
        engine::Node* academy = nullptr;
        engine::Node* xinfa = nullptr;
        std::vector<RewardSlot> rewards;
    };

    void build() override;
    void bindCell(Cell& cell, WidgetBinder& binder, bool card);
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
    // The first panel takes the card priced 30, the second any other card.
    Cell cards_[2];
    bool academy_ = false;
};
