#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/Controls.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

// The win records `MatchRecordUI` (`ui_MatchRecord`): the normal and the high kind's records on two tabs,
// each tab asking the server again.
class MatchRecordUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_MatchRecord.csb";

    void onShow(const UIArgs& args) override;
    void chooseTab(int tab);
    int tab() const { return tab_; }
    // The time column: month-day hyphen hour:minute:second in the server's zone.
    static std::string timeText(std::int64_t time);

  private:
    struct Widgets {
        WidgetRef<engine::Node> wind;
        std::array<WidgetRef<engine::ui::CheckBox>, 2> tabs;
    };

    struct Row {
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::Node> lineHost;
        // The record's line, made afresh at each draw.
        engine::ui::RichText::Ptr line;
    };

    void build() override;
    void drawRow(Row& row, std::size_t index);
    void reloadRecords();

    std::optional<WidgetBinder> binder_;
    std::optional<Widgets> widgets_;
    ClonedRows<Row> table_;
    int tab_ = 1;
};
