#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/GroupDup/GroupDupRewardCells.h"
#include "app/ui/GroupDup/GroupDupTables.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The team dungeon's weekday preview `GroupDupPreviewUI` (`UI_GROUPDUP_PREVIEWUI`): a weekday's hardest
// difficulty with its boss, special feature and rewards; the weekday buttons switch the day, a tap on the
// main panel closes it.
class GroupDupPreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "GroupDupPreviewLayer.csb";
    static constexpr int kDays = 7;
    struct Args {
        std::vector<gamedata::GongzhanshenjieRow> rows;
        std::int64_t day = 1;
    };

    // The last row, in table order, of the weekday: that day's hardest difficulty.
    static std::optional<gamedata::GongzhanshenjieRow> rowOfDay(
        const std::vector<gamedata::GongzhanshenjieRow>& rows, std::int64_t day);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void clickWeek(std::int64_t day);
    std::int64_t currentDay() const { return currentDay_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> main;
        // Each weekday button's selection mark, Monday first.
        std::array<WidgetRef<engine::Node>, kDays> weekMarks;
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::ImageView> headFrame;
        WidgetRef<engine::ui::Text> boss;
        WidgetRef<engine::ui::Text> dupName;
        WidgetRef<engine::ui::Text> feature;
        std::array<WidgetRef<engine::Node>, 2> cells;
        std::array<groupdup::RewardCell, 2> rewards;
    };

    void build() override;
    void updateUI();

    std::vector<gamedata::GongzhanshenjieRow> dupCfg_;
    std::int64_t currentDay_ = 1;
    std::optional<gamedata::GongzhanshenjieRow> cfg_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_GROUPDUP_PREVIEWUI, GroupDupPreviewUI::Args);
