#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/dayTask/DayTask.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The snatch achievements window (`UI_TreasureAchieve`): a row per treasure achievement with its first
// reward, its description in the reward's quality colour, its progress, and a claim button or the claimed
// mark. It reloads whenever an achievement changes.
class TreasureAchieveUI : public GameUI {
  public:
    static constexpr const char* kLayout = "treasure_achieve";
    static constexpr std::int64_t kTextCount = 110229;
    static constexpr std::int64_t kTextProgress = 110288;

    const std::vector<daytask::TaskRecord>& shownRows() const { return rows_; }

  private:
    struct RowParts {
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::Node> reward;
        WidgetRef<engine::ui::ImageView> rewardIcon;
        WidgetRef<engine::ui::Text> rewardCount;
        WidgetRef<engine::ui::Widget> claim;
        WidgetRef<engine::Node> claimed;
        // The row the cell shows now; its touches read it.
        std::size_t index = 0;
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
    };

    void build() override;
    void onShow(const UIArgs& args) override;
    void reload();
    void fill(RowParts& parts, const daytask::TaskRecord& record);
    void claim(std::size_t index);
    void showReward(std::size_t index);

    std::optional<Widgets> w_;
    engine::Node::Ptr rowTemplate_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<std::shared_ptr<RowParts>>> cells_;
    std::vector<daytask::TaskRecord> rows_;
};
