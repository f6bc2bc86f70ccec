#pragma once

#include "app/global/helper/HelpTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <optional>
#include <vector>

// The help window `UI_HELP` (list of help entries): a pop-up list of rule paragraphs, a title and a
// description each, in the order given. Features open it through `showHelp` with a row of config table
// `help`; the strategy guide hands it a list it builds. A touch anywhere closes it.
class HelpUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_help.csb";

    struct Args {
        std::vector<HelpSection> entries{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    engine::ui::ListView* list() const { return widgets_->list; }
    const std::vector<HelpSection>& entries() const { return entries_; }

  private:
    struct Row {
        WidgetRef<engine::Node> row;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> desc;
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> hint;
        std::vector<Row> rows;
    };

    void build() override;
    void fillRow(const Row& row, const HelpSection& entry) const;

    std::vector<HelpSection> entries_;
    std::optional<Widgets> widgets_;
    // The row template's own height and that of its description label, which a row's height is made from.
    float templateHeight_ = 0;
    float templateDescHeight_ = 0;
};

HG_WINDOW_ARGS(UI_HELP, HelpUI::Args);
