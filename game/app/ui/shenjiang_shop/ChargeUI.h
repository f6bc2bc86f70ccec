#pragma once

// The recharge window `ChargeUI` (`UI_CHARGE`): the VIP level with its progress, the listed diamond goods of
// the recharge goods list, the first-recharge and privilege marks, and the start of a goods' payment.

#include "app/public/CommonPacketRecharge.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class ChargeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_ShopRechargeLayer.csb";

    // The caption of a goods by its 1-based list position; empty past the table.
    static std::string captionOf(std::size_t position);
    // Backslashes are not part of the description markup.
    static std::string cleanDescription(const std::string& text);

    void onShow(const UIArgs& args) override;

  private:
    struct Cell {
        std::string goods;
        std::uint32_t price = 0;
        std::size_t position = 0;
        engine::Node::Ptr node;
        engine::ui::Text* caption = nullptr;
        engine::ui::Text* price_ = nullptr;
        engine::Node* desc = nullptr;
        engine::Node* first = nullptr;
        engine::Node* tequan = nullptr;
    };

    void build() override;
    void drawVip();
    void fillGoods();
    void drawCell(Cell& cell, pkt::ChargeGoods& goods);
    void buy(const std::string& product);
    void onChargeSuccess(const std::string& product, const pkt::ChargeGoods& fresh);
    pkt::ChargeGoods* goodsOf(const std::string& product);

    engine::Node* content_ = nullptr;
    engine::ui::ImageView* vipImage_ = nullptr;
    engine::ui::Text* vipNum_ = nullptr;
    engine::Node* maxLabel_ = nullptr;
    engine::ui::Text* progress_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* rechargeText_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
    engine::Node::Ptr cellTemplate_;
    std::vector<Cell> cells_;
};
