#pragma once

// The guild war board's write window (`LegionBattleWriteMsg`, `UI_LegionBattleWriteMsg`): a one-line edit box
// of at most 40 characters over a label that shows the text on several lines; save sends it and closes at
// once (the board shows the outcome), cancel closes.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

class LegionBattleWriteMsg : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_LegionBattleWriteMsg.csb";
    static constexpr int kMaxCharacters = 40;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const std::string& typed() const { return typed_; }
    engine::ui::EditBox* input() const { return widgets_->input; }
    void pressSave();

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> shown;
        WidgetRef<engine::ui::EditBox> input;
    };

    void build() override;

    std::optional<Widgets> widgets_;
    std::string typed_;
};
