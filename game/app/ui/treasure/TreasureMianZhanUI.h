#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

// The truce tokens (`UI_TREASUREMIANZHANUI`): the large and the small one with the counts held; a token's
// button buys or uses it.
class TreasureMianZhanUI : public GameUI {
  public:
    static constexpr const char* kLayout = "treasure_MianZhanLayer";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The large token, then the small one.
    static const std::array<std::int64_t, 2>& tokens();
    void useToken(std::int64_t token);

  private:
    void build() override;
    void showCounts();

    struct Widgets {
        WidgetRef<engine::Node> content;
        std::array<WidgetRef<engine::ui::Text>, 2> counts;
    };

    std::optional<Widgets> widgets_;
};
