#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/velkaris/Velkaris.h"
#include "app/ui/velkaris/VelkarisTables.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

#include <optional>
#include <vector>

// The reward preview `VelkarisRewardPreviewUI` (`UI_VELKARIS_REWARDPREVIEWUI`): the rewards about to be
// claimed, equal ones summed, five to a row, with a confirm button that runs the caller's action. After the
// pass's level claim succeeds it shows the reward grid and closes.
class VelkarisRewardPreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Velkaris_ShowGetReward.csb";
    static constexpr std::size_t kPerRow = 5;
    static constexpr float kCancelBeside = 196;
    static constexpr float kCancelAlone = 316;

    using Args = VelkarisRewardPreviewArgs;

    // Equal (`defineid`, `rewardtype`) rewards summed, in the order of first appearance.
    static std::vector<VlkReward> merge(const std::vector<VlkReward>& rewards);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const std::vector<VlkReward>& items() const { return items_; }

  private:
    void build() override;
    void drawItems();

    Args args_;
    std::vector<VlkReward> items_;
    struct Widgets {
        WidgetRef<engine::Node> box;
        WidgetRef<engine::Node> rowTemplate;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Button> ok;
        WidgetRef<engine::ui::Button> cancel;
    };
    std::optional<Widgets> widgets_;
};
