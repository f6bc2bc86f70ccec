#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/helper/ClonedRows.h"
#include "app/ui/strategy/StrategyData.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// The strategy guide's chapter list (`UI_StrategyMain`, no arguments): one row per chapter with its
// question and icon. A rule chapter opens the help window with its topics, a how-to chapter its entry list.
// The back button hides the window, so it comes back as it was.
class StrategyMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "tipsinfo_list2.csb";

    void init(const UIArgs& args) override;

    const std::vector<GonglueChapterRow>& chapters() const { return chapters_; }
    engine::ui::TableView* table() const { return rows_.view().get(); }
    // What touching the chapter's row does.
    void openChapter(std::size_t index);
    void back();

  private:
    // One row, kept in the row's user data.
    struct Row {
        WidgetRef<engine::ui::Text> comment;
        WidgetRef<engine::ui::ImageView> icon;
    };

    void build() override;

    std::vector<GonglueChapterRow> chapters_;
    struct Widgets {
        WidgetRef<engine::Node> rowTemplate;
    };
    std::optional<Widgets> widgets_;
    ClonedRows<Row> rows_;
};
