#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/dayTask/DayTaskData.h"
#include "app/ui/dayTask/DayTaskEvents.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The daily task window `DayTaskUI` (`UI_DayTask`): the daily tab with the day's score, its bar and four
// score boxes above the daily tasks, and the achievement tab (absent in store review). It shows a list only
// once a page event has chosen a tab; every opener sends `DAYTASK_UPDATE_PAGE` with 1.
class DayTaskUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dailytask_MainLayer.csb";
    // The bar's full value: a fixed figure, not the last box's threshold.
    static constexpr double kFullScore = 140;
    static constexpr std::size_t kBoxes = 4;

    static float barPercent(std::uint32_t score);
    // "3/5", the progress capped at the target unless the task is a ranking, both through GetWan.
    static std::string progressText(const daytask::TaskRecord& record);
    static std::string boxImage(int position, int state);

    void onShow(const UIArgs& args) override;
    void selectTab(int tab);
    int tab() const { return tab_; }
    const std::vector<daytask::TaskRecord>& shownList() const { return list_; }
    // The row's button as a touch would press it: go, claim, or nothing when claimed.
    void pressRow(std::size_t index);
    void touchBox(int position);
    float shownBarPercent() const;
    std::string shownBoxImage(int position) const;

  private:
    struct RowParts {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::Text> reward;
        WidgetRef<engine::ui::Widget> go;
        WidgetRef<engine::ui::Widget> get;
        WidgetRef<engine::Node> got;
        std::size_t index = 0;
    };
    struct Widgets {
        std::array<WidgetRef<engine::ui::CheckBox>, 2> tabs;
        std::array<WidgetRef<engine::Node>, 2> tabRed;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> scorePanel;
        WidgetRef<engine::Node> dailyArea;
        WidgetRef<engine::Node> achievementArea;
        WidgetRef<engine::Node> listPanel;
        WidgetRef<engine::Node> rowTemplate;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::LoadingBar> bar;
        std::array<WidgetRef<engine::ui::ImageView>, kBoxes> boxes;
        std::array<WidgetRef<engine::ui::Text>, kBoxes> boxLabels;
    };

    void build() override;
    void drawScore();
    void drawBox(std::size_t position, bool opening);
    void drawRow(RowParts& parts, const daytask::TaskRecord& record);
    void drawTabReds();
    void reload(bool afresh);
    void onPage(const evt::DAYTASK_UPDATE_PAGE& page);
    void onBox(const evt::DAYTASK_UPDATE_BOX& box);

    std::optional<Widgets> w_;
    int tab_ = 0;
    std::vector<daytask::TaskRecord> list_;
    std::vector<daytask::TaskRecord> boxes_;
    ClonedRows<RowParts> rows_;
};
