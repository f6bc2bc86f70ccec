/*
 * Declares the reward preview window together with the argument type its openers fill. Callers
 * build entries with makeData() and pass them in Args, which the last line ties to the window id.
 * The window keeps its own args_, and both rowCount() and the table's row count come from it.
 */
#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The reward preview `DayTaskrewardPreviousUI` (`UI_DayTaskrewardPrevious`): one row per reward entry with
// its name, count and description.
class DayTaskrewardPreviousUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dailytask_rewardPreviousLayer.csb";

    // Mirrors type, goods and count of a configured reward; defineid takes the goods value and has
    // a meaning only together with rewardType.
    struct Entry {
        std::int64_t rewardType = 0;
        std::int64_t defineid = 0;
        std::int64_t count = 0;
    };
    struct Args {
        std::vector<Entry> entries{};
    };
    static Entry makeData(std::int64_t rewardType, std::int64_t defineid, std::int64_t count) {
        return {rewardType, defineid, count};
    }
    // The item table's `describe` of the entry's show type; "" when it has no row.
    static std::string describeOf(const Entry& entry);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    std::size_t rowCount() const { return args_.entries.size(); }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> rowTemplate;
    };
    struct Row {
        DialogParts::RewardSlot slot;
        WidgetRef<engine::ui::Text> desc;
    };
    void build() override;

    Args args_;
    // Empty until build() has bound the layout, so onShow() depends on build() having run.
    std::optional<Widgets> widgets_;
    std::shared_ptr<CellTable<Row>> rows_;
    engine::ui::TableView::Ptr table_;
};

HG_WINDOW_ARGS(UI_DayTaskrewardPrevious, DayTaskrewardPreviousUI::Args);
