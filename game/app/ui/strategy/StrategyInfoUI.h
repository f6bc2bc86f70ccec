#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/helper/ClonedRows.h"
#include "app/ui/strategy/StrategyData.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The entry list of one how-to chapter (`UI_StrategyInfo`, `Args`: chapter id and title): one row per
// entry with its title, explanation, icon and a go-to button that jumps to where the thing is got. The
// window stays open under the jump; its back button closes it.
class StrategyInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "tipsinfo_list3.csb";

    struct Args {
        std::int64_t chapterId = 0;
        std::string title{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t chapterId() const { return chapterId_; }
    const std::vector<GonglueCheckPointRow>& entries() const { return entries_; }
    engine::ui::TableView* table() const { return rows_.view().get(); }

  private:
    // One row, kept in the row's user data.
    struct Row {
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> comment;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Button> goTo;
    };

    void build() override;

    std::int64_t chapterId_ = 0;
    std::string title_;
    std::vector<GonglueCheckPointRow> entries_;
    struct Widgets {
        WidgetRef<engine::ui::Text> titleLabel;
        WidgetRef<engine::Node> rowTemplate;
    };
    std::optional<Widgets> widgets_;
    ClonedRows<Row> rows_;
};

HG_WINDOW_ARGS(UI_StrategyInfo, StrategyInfoUI::Args);
