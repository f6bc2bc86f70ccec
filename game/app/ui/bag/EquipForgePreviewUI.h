#pragma once

// The forging preview `UI_EquipmentDJYulan` (equipment record), opened by tapping the piece's picture on the
// forging page: the red piece beside its gold version, five rows each. A tap anywhere closes it.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <string>

class EquipmentDJYuLan : public GameUI {
  public:
    static constexpr const char* kLayout = "equipment_duanjing_see.csb";
    static constexpr int kRows = 5;
    static constexpr int kUpArrows = 7;

    struct Args {
        // The record shown, or the uuid of one the client inventory holds.
        bag::EquipPtr record{};
        std::string uuid;
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_EquipmentDJYulan, EquipmentDJYuLan::Args);
