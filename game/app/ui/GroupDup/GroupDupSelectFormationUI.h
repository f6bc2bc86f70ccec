#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GroupDup/GroupDupFormation.h"

#include "engine/ui/Controls.h"

#include <cstdint>
#include <optional>
#include <vector>

// The captain's formation choice `GroupDupSelectFormationUI` (`UI_GROUPDUP_SELECTFORMATIONUI`): both
// members' formations, at most six heroes and one hidden weapon ticked, the captain's main character fixed.
// It reads the base info once, when it is made; confirm sends the ticked cells in slot order and closes.
class GroupDupSelectFormationUI : public GameUI {
  public:
    static constexpr const char* kLayout = "GroupDupBuZhenLayer.csb";
    static constexpr const char* kMainFixed = "Vashtor，主角无法取消";

    void onShow(const UIArgs& args) override;

    // A tap on the cell of a slot code, as the cell's frame takes it.
    void tapCell(std::uint32_t code);
    void sendChooseInfo();
    const groupdup::FormationChoice& choice() const { return *choice_; }
    // The tick box of a slot code's cell.
    engine::ui::CheckBox* tickOf(std::uint32_t code) const { return widgets_->ticks.at(code - 1); }

  private:
    static constexpr std::uint32_t kSlots = 2 * groupdup::kFormationSize;

    struct Widgets {
        WidgetRef<engine::Node> panel;
        // One per slot code, in code order.
        std::vector<WidgetRef<engine::ui::CheckBox>> ticks;
    };

    void build() override;
    void drawTicks();

    std::optional<groupdup::FormationChoice> choice_;
    std::optional<Widgets> widgets_;
};
