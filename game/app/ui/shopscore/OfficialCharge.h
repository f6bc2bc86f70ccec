#pragma once

// The own-channel payment windows: the payment way choice `OfficialCharge`, the prepaid card type
// `OfficialChargeCardType` and the card entry `OfficialChargeCard`. The order answer is the recharge code's.

#include "app/public/CommonPacketRecharge.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/EditBox.h"

#include <array>
#include <optional>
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
    struct Widgets {
        WidgetRef<engine::Node> content;
    };

    pkt::ChargeGoods goods_;
    std::optional<Widgets> widgets_;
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
    struct Widgets {
        std::array<WidgetRef<engine::Node>, 15> buttons;
        WidgetRef<engine::Node> check;
        WidgetRef<engine::Node> content;
    };

    std::optional<Widgets> widgets_;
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
    engine::ui::EditBox* amountBox() const { return widgets_->amount; }
    engine::ui::EditBox* serialBox() const { return widgets_->serial; }
    engine::ui::EditBox* passwordBox() const { return widgets_->password; }

  private:
    void build() override;
    Args args_;
    struct Widgets {
        WidgetRef<engine::ui::EditBox> amount;
        WidgetRef<engine::ui::EditBox> serial;
        WidgetRef<engine::ui::EditBox> password;
        WidgetRef<engine::Node> content;
    };

    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_OfficialChargeCard, OfficialChargeCard::Args);
HG_WINDOW_ARGS(UI_OfficialChargeCardType, OfficialChargeCardType::Args);
