#pragma once

// The star-up success window `UI_EQUIPMENT_SX_SUC_SHOW` (record, attribute display name, value before,
// value after): the piece's picture and name in its quality colour, the attribute before and after the new
// star's extra amount, and the star rows before and after. A tap anywhere closes it.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <string>

class EquipmentSXSucShowUI : public GameUI {
  public:
    static constexpr const char* kLayout = "equipment_EquipmentSXShowLayer.csb";

    struct Args {
        // The record shown, or the uuid of one the client inventory holds.
        bag::EquipPtr record{};
        std::string uuid;
        std::string attrName;
        double before = 0;
        double after = 0;
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_EQUIPMENT_SX_SUC_SHOW, EquipmentSXSucShowUI::Args);
