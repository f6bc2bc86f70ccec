#pragma once

// The tower details of an attacked guild (`LegionBattleDetailInfo`, `UI_LegionBattleDetailInfo`): per tower
// its defenders over the tower's places and its remaining defence over the full one. Shows one reply.

#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include <optional>

class LegionBattleDetailInfo : public GameUI {
  public:
    using Args = pkt::SC_FactionPvp_GetBattleAttackDetailInfo;
    static constexpr const char* kLayout = "legion_LegionBattleAtkInfo.csb";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };

    void build() override;

    Args args_;
    std::optional<Widgets> widgets_;
};
