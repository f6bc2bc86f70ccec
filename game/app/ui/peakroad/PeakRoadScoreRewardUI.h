#pragma once

// The achievement reward window `PeakRoadScoreRewardUI` (`UI_PeakRoadScoreReward`, no arguments): the
// highest-bounty thresholds with their two rewards, a claim button on each reached one, a claim-all button,
// and the claimed marks. The rows are ordered once, when it opens: unclaimed before claimed, each by
// threshold; a claim marks its row in place.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/peakroad/PeakRoadViews.h"

#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class PeakRoadScoreRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakroad_scoreReward.csb";

    void onShow(const UIArgs& args) override;

    // The thresholds in the window's order.
    const std::vector<std::int64_t>& rows() const { return thresholds_; }
    void claimAll();

  private:
    struct Row {
        std::array<PeakRoadViews::RewardSlot, 2> slots;
        WidgetRef<engine::ui::Text> condition;
        WidgetRef<engine::ui::Widget> get;
        WidgetRef<engine::Node> claimed;
        std::int64_t threshold = 0;
    };

    void build() override;
    void drawRow(Row& row, std::size_t index);
    // The claim-all button while something can be claimed, else the close button.
    void updateButtons();

    struct Widgets {
        WidgetRef<engine::Node> wind;
        WidgetRef<engine::Node> claimAll;
        WidgetRef<engine::Node> close;
    };
    std::optional<Widgets> widgets_;
    std::vector<std::int64_t> thresholds_;
    PeakRoadViews::ClonedTable<Row> table_;
};
