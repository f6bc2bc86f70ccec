#pragma once

// The own-channel payment windows: the payment way choice `OfficialCharge`, the prepaid card type
// `OfficialChargeCardType` and the card entry `OfficialChargeCard`. The order answer is the recharge code's.

#include "app/public/CommonPacketRecharge.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/EditBox.h"

#include <array>
#include <string>

class OfficialCharge : public GameUI {
  public:
    static constexpr const char* kLayout = "officalChargePanel.csb";
    using Args = pkt::ChargeGoods;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    // Ways 1, 2 and 4 ask for the order at once; way 3 goes through the card windows.
    void choose(int way);

  private:
    void build() override;
    pkt::ChargeGoods goods_;
    engine::Node* content_ = nullptr;
};

class OfficialChargeCardType : public GameUI {
  public:
    static constexpr const char* kLayout = "officalChargeCardType.csb";
    struct Args {
        pkt::ChargeGoods goods{};
        int way = 3;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void select(std::size_t index);
    std::size_t selected() const { return selected_; }
    void confirm();

  private:
    void build() override;
    Args args_;
    std::size_t selected_ = 0;
    std::array<engine::Node*, 15> buttons_{};
    engine::Node* check_ = nullptr;
    engine::Node* content_ = nullptr;
};

class OfficialChargeCard : public GameUI {
  public:
    static constexpr const char* kLayout = "officalChargeCardPanel.csb";
    struct Args {
        pkt::ChargeGoods goods{};
        int way = 3;
        std::string code = "JUNENT";
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    // Checks the three boxes and sends the card order.
    void confirm();
    engine::ui::EditBox* amountBox() const { return amount_; }
    engine::ui::EditBox* serialBox() const { return serial_; }
    engine::ui::EditBox* passwordBox() const { return password_; }

  private:
    void build() override;
    Args args_;
    engine::ui::EditBox* amount_ = nullptr;
    engine::ui::EditBox* serial_ = nullptr;
    engine::ui::EditBox* password_ = nullptr;
    engine::Node* content_ = nullptr;
};
