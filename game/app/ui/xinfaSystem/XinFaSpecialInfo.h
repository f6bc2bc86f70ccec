#pragma once

// The heart-method privilege window `UI_XINFA_TEQUAN` (hero uuid): the supreme and the crown privilege, each
// requested here and paid in the recharge window before its deadline. Tapping outside the cards closes it
// and asks for the hero's main record again, which redraws the strengthen window.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/xinfaSystem/XinfaEvents.h"

#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

class XinFaSpecialInfo : public GameUI {
  public:
    static constexpr const char* kLayout = "xinfaTeQuan.csb";
    static constexpr const char* kSamePrice =
        "存在其他同价格的充值激活功能，请先进行前一功能激活，或等待时间结束。";
    static constexpr const char* kPayWithin = "请在15分钟内完成支付激活！";
    static constexpr const char* kActive = "已激活该特权";

    struct Args {
        std::string heroUuid{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct Card {
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::Node> duration;
        WidgetRef<engine::ui::Text> days;
    };

    void build() override;
    void draw();
    void tapCard(int type);
    void onTick(const evt::XINFA_UPDATE_TIME& tick);
    void leave();

    Args args_;
    std::optional<std::array<Card, 2>> cards_;
};

HG_WINDOW_ARGS(UI_XINFA_TEQUAN, XinFaSpecialInfo::Args);
