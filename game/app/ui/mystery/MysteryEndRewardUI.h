#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/mystery/MysteryRewards.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <optional>
#include <vector>

// The end-reward window `MysteryEndRewardUI` (`UI_MysterEndReward`): the rewards of the claim game's two
// places and the claim button, which sends the claim and closes the window before the reply.
class MysteryEndRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_MysteryEndReward.csb";

  private:
    struct Part {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> text;
        WidgetRef<engine::ui::ScrollView> scroll;
    };

    struct Widgets {
        WidgetRef<engine::Node> model;
        Part normal;
        Part high;
    };

    void build() override;
    void updateInfo();
    void fill(const Part& part, std::int64_t textId, std::int64_t place,
              const std::vector<MysteryRankReward>& rewards);

    std::optional<Widgets> widgets_;
};
