#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include <cstdint>
#include <optional>
#include <vector>

// The ten-draw summary `MatchRewardUI` (`UI_MatchReward`): the ten results merged by reward, the pool share
// as the currency's count, and a button to draw ten again.
class MatchRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_MatchReward.csb";

    // The merged prizes of ten results of a kind; the currency entry takes the pool share.
    static std::vector<RewardEntry> merge(int kind, const std::vector<std::uint32_t>& results,
                                          std::uint32_t share);

    void onShow(const UIArgs& args) override;
    const std::vector<RewardEntry>& entries() const { return entries_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> base;
    };

    void build() override;

    std::optional<WidgetBinder> binder_;
    std::optional<Widgets> widgets_;
    std::vector<RewardEntry> entries_;
};
