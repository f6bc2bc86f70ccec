#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/shenjinzhidi/SJZDRewardCell.h"

#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

// The old tower's group reward display (`UI_SJZDDisPlayENC`): what each star tier of the current floor group
// gives. Filled by `SJZD_SHOWENC`; after the last floor it shows the last group.
class displayencUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_award.csb";
    static constexpr std::int64_t kTextRange = 110057;
    static constexpr std::size_t kPlaces = 3;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void draw();

  private:
    struct Tier {
        WidgetRef<engine::ui::Text> stars;
        std::array<SjzdRewardCell, kPlaces> places;
    };

    void build() override;
    // The item info of a shown reward.
    void showReward(std::size_t tier, std::size_t place);

    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> range;
        WidgetRef<engine::ui::Text> stars;
        std::array<Tier, 3> tiers;
    };
    std::optional<Widgets> widgets_;
};
