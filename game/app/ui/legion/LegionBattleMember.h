#pragma once

// The member picker of the tower defence editor (`LegionBattleMember`, `UI_LegionBattleMember`): the
// members at the war level but the chosen slot's occupant, those not yet in a tower first, each group
// strongest first; members in a tower carry that tower's name. A tap (not a drag) hands the member to the
// open editor and closes.

#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ListView.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class LegionBattleMember : public GameUI {
  public:
    struct Args {
        // The chosen slot's occupant, "0" for an empty slot.
        std::string exceptId = "0";
        std::vector<pkt::FactionPvpAlreadyExistFormation> placed;
    };
    static constexpr const char* kLayout = "legion_LegionBattleMember.csb";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Row from 1, as a tap on its pick button does.
    void pick(std::size_t row);
    std::size_t rowCount() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ListView> list;
    };

    void build() override;
    void redraw();

    Args args_;
    std::map<std::string, std::uint8_t> placed_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_LegionBattleMember, LegionBattleMember::Args);
