#pragma once

// The join application review `CheckApply` (`UI_CheckApply`): the players who asked to join, each with an
// accept and a refuse button, for the owner and the deputies. Accepting a full guild is refused here.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <optional>

class CheckApply : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_CheckApply.csb";
    static constexpr const char* kRowLayout = "legion_LegionApplyItem.csb";

    void onShow(const UIArgs& args) override;
    void updateUI();
    void membersChange();
    // Application `index` (from 1) of the list.
    void accept(std::size_t index);
    void refuse(std::size_t index);

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> memberCount;
        WidgetRef<engine::Node> noApply;
    };

    void build() override;
    void fillRow(engine::Node& row, std::size_t index);

    std::optional<Widgets> widgets_;
};
