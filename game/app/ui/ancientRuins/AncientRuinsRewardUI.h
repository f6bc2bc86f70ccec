#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>
#include <optional>

// The ruins reward boxes `AncientRuinsRewardUI` (`UI_AncientRuinsRewardUI`, no arguments, a child of the
// map): what the next of the five boxes can hold, whether and for how much it opens now, and the opening.
// It stays open across openings and redraws on every box reply.
class AncientRuinsRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ancientRuins_AwardLayer.csb";
    static constexpr const char* kShortTitle = "礼券不足，请充值";

    // The hint shown for the next box: 1 free first box, 2 a paid box, 3 all opened, 4 none claimable yet.
    static int hintOf(bool canGetReward, std::int64_t nextBox);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void updateInfo();
    void openBox();
    std::int64_t nextBox() const;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> content;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> itemModel;
        WidgetRef<engine::Node> hint;
        // The four hints of the box's state, the open button and the price lines.
        std::array<WidgetRef<engine::Node>, 4> hints;
        WidgetRef<engine::ui::Widget> open;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Text> times;
    };
    void build() override;

    std::optional<Widgets> widgets_;
};
