#pragma once

#include "app/global/helper/HelpTable.h"
#include "app/ui/GameUI.h"

#include "engine/ui/ListView.h"

#include <vector>

// The help window `UI_HELP` (list of help entries): a pop-up list of rule paragraphs, a title and a
// description each, in the order given. Features open it through `showHelp` with a row of config table
// `help`; the strategy guide hands it a list it builds. A touch anywhere closes it.
class HelpUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_help.csb";

    void init(const UIArgs& args) override;
    void build() override;
    void onShow(const UIArgs& args) override;

    engine::ui::ListView* list() const { return list_; }
    const std::vector<HelpSection>& entries() const { return entries_; }

  private:
    void fillRow(engine::Node& row, const HelpSection& entry) const;

    std::vector<HelpSection> entries_;
    engine::Node::Ptr root_;
    engine::Node* content_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
    engine::Node* hint_ = nullptr;
    // The row template's own height and that of its description label, which a row's height is made from.
    float templateHeight_ = 0;
    float templateDescHeight_ = 0;
};
