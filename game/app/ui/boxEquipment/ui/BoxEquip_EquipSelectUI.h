#pragma once

#include "app/public/AQPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/boxEquipment/ui/BoxEquip_WeaponCard.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace boxequipselect {

// What a row writes for one attribute: in a protection slot what the hero gains, "+" floor(value × ratio);
// in the battle slot the value itself.
std::string attrValueText(double value, double ratio, bool protection);

}  // namespace boxequipselect

// `BoxEquip_EquipSelectUI`: the owned hidden weapons for one slot (1 to 6 protect that lineup position's
// hero, 7 fights). Only a weapon standing in no slot can be chosen; the choice is sent and the window closes
// without waiting for the reply.
class BoxEquip_EquipSelectUI : public GameUI {
  public:
    static constexpr const char* kLayout = "boxEquip_equipSelect";
    static constexpr std::int64_t kTextLevel = 110040;
    using Args = LineupOpen::Position;

    void init(const UIArgs& args) override;

    int slot() const { return slot_; }
    bool hidePlaced() const { return hidePlaced_; }
    void setHidePlaced(bool hide);
    const std::vector<pkt::AQItem>& rows() const { return rows_; }
    // The choose button of a row, as a press runs it.
    void choose(std::size_t row);
    bool canChoose(std::size_t row) const;
    engine::ui::TableView* table() const { return table_.view().get(); }
    // Guide locator: the choose button of the n-th row (from 1).
    engine::Node* getBtn(int n) const;

  private:
    struct Cell {
        BoxEquip_WeaponCard card;
        WidgetRef<engine::Node> bonusPanel;
        WidgetRef<engine::ui::Text> bonus;
        WidgetRef<engine::ui::Widget> choose;
        std::size_t row = 0;
    };

    void build() override;
    void rebuildRows();
    void fill(Cell& cell, std::size_t row);
    bool protection() const { return slot_ >= 1 && slot_ < 7; }

    int slot_ = 7;
    bool hidePlaced_ = true;
    std::vector<pkt::AQItem> rows_;
    struct Widgets {
        WidgetRef<engine::Node> rowTemplate;
        WidgetRef<engine::ui::CheckBox> check;
    };
    std::optional<Widgets> widgets_;
    ClonedRows<Cell> table_;
};
