#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/velkaris/VelkarisTables.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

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

    struct Args {
        std::vector<VlkReward> rewards{};
        UICallback confirm{};
        bool showConfirm = true;
    };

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
    engine::Node* box_ = nullptr;
    engine::Node* rowTemplate_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
    engine::ui::Button* ok_ = nullptr;
    engine::ui::Button* cancel_ = nullptr;
};
