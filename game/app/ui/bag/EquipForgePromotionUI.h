#pragma once

// The promotion window `UI_EquipmentDJShengPing` (record of the piece now gold), opened when forging reaches
// the top level: the pre-gold and the gold name, the picture, and rows 3 to 5 comparing old and new. Its
// title, border and rows come in one after another; a tap anywhere fires `EQUI_DJ_BACK` and closes it.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <string>

#include <array>
#include <optional>

namespace engine::ui {
class Text;
}  // namespace engine::ui

class EquipmentDJResult : public GameUI {
  public:
    static constexpr const char* kLayout = "equipment_djResult.csb";
    static constexpr std::size_t kRows = 5;
    // Rows 1 and 2 are the layout's own.
    static constexpr std::size_t kFirstWrittenRow = 3;

    struct Args {
        // The record shown, or the uuid of one the client inventory holds.
        bag::EquipPtr record{};
        std::string uuid;
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;
    void animate();
    void popValues();

    struct Row {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> oldValue;
        WidgetRef<engine::ui::Text> newValue;
        WidgetRef<engine::Node> arrow;
    };
    struct Widgets {
        WidgetRef<engine::Node> title;
        WidgetRef<engine::Node> border;
        WidgetRef<engine::Node> hint;
        std::array<Row, kRows> rows;
    };
    Args args_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_EquipmentDJShengPing, EquipmentDJResult::Args);
