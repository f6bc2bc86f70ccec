#pragma once

// The tournament's two previews, opened without arguments from the main window: the rewards of every placing
// (`PeakArenaAwardPreviewUI`, `UI_PEAKARENA_AWARD_PREVIEWUI`, from the table `toparena_enc`) and the fixed
// schedule picture of its layout (`PeakArenaSchedulePreviewUI`, `UI_PEAKARENA_SCHEDULE_PREVIEWUI`). Both pop
// in and close with their closing animation on a touch of the background.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peakarenadata {

struct TopArenaEncRow {
    static constexpr std::string_view kTable = "toparena_enc";
    std::int64_t defineid = 0;
    std::int64_t rank = 0;
    std::vector<gamedata::RewardEntry> Reward;
};
HG_CONFIG_ROW(TopArenaEncRow, defineid, rank, Reward);

}  // namespace peakarenadata

class PeakArenaAwardPreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakarena_awardPreviewLayer.csb";

    // 1 冠军奖励, 2 亚军奖励, 3 季军奖励, 4 第四名奖励, 0 参与奖励, n "n强奖励".
    static std::string titleOf(std::int64_t rank);

    void onShow(const UIArgs& args) override;

    std::vector<std::string> titles() const { return titles_; }
    std::size_t items(std::size_t panel) const { return itemCounts_.at(panel); }

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    std::optional<Widgets> widgets_;
    std::vector<std::string> titles_;
    std::vector<std::size_t> itemCounts_;
};

class PeakArenaSchedulePreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakarena_schedulePreviewLayer.csb";

    void onShow(const UIArgs& args) override;

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    std::optional<Widgets> widgets_;
};
