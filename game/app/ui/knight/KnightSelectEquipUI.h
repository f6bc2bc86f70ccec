#pragma once

// The equipment picker `KnightSelectEquipUI` (`UI_KnightSelectEquipment`), opened with a battle position
// and a slot kind (the four equipment slots, the two treasures or the soul weapon): the items that fit, the
// ones completing a fate link of the hero first, and the lineup change request ("up") for the one chosen.
// Show-all adds the items worn by battle heroes, with the wearer's name, not choosable.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/knight/LineupPickList.h"
#include "app/ui/knight/LineupPickRules.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"

#include <optional>
#include <vector>

class KnightSelectEquipUI : public GameUI {
  public:
    static constexpr const char* kLayout = "knight_selectEquip.csb";
    static constexpr std::int64_t kTextLevel = 110349;
    static constexpr std::int64_t kTextRefine = 110290;
    // Jewels show from this function on.
    static constexpr std::int64_t kJewelFunction = 68;

    using Args = LineupOpen::SelectEquip;

    void init(const UIArgs& args) override;

    // The select button of a cell (from 1), for guide steps; null past the list.
    engine::ui::Button* getObjectBtn(int index) const;
    const std::vector<LineupPick::EquipCandidate>& candidates() const { return candidates_; }

  private:
    void build() override;
    void fill();
    void drawCell(engine::Node& cell, const LineupPick::EquipCandidate& candidate);
    void choose(const std::string& uuid);

    Args args_;
    LineupPickList list_;
    std::vector<LineupPick::EquipCandidate> candidates_;
};
