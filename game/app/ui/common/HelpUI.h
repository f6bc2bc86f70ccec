#pragma once

#include "app/global/helper/HelpTable.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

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

    engine::ui::ListView* list() const { return widgets_.list; }
    const std::vector<HelpSection>& entries() const { return entries_; }

  private:
    struct Row {
        engine::Node* row = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* desc = nullptr;
    };
    struct Widgets {
        engine::Node* content = nullptr;
        engine::ui::ListView* list = nullptr;
        engine::Node* hint = nullptr;
        std::vector<Row> rows{};
    };

    void build() override;
    void fillRow(const Row& row, const HelpSection& entry) const;

    std::vector<HelpSection> entries_;
    Widgets widgets_;
    // The row template's own height and that of its description label, which a row's height is made from.
    float templateHeight_ = 0;
    float templateDescHeight_ = 0;
};
