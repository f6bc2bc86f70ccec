#pragma once

// The daily result `LegionBattleEnd` (`UI_LegionBattleBattleEnd`): the last fight day's scores of the guild
// and the player, the guild experience gained and when the next fight day starts.

#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <optional>
#include <string>

class LegionBattleEnd : public GameUI {
  public:
    using Args = pkt::SC_FactionPvp_GetFactionDailyBattleInfo;
    static constexpr const char* kLayout = "legion_LegionBattleEnd";
    static constexpr const char* kViewDefence = "LegionBattle/chakanchengfang.png";

    struct Schedule {
        // Text 151035 with the fight day, or with 6 once the war is over.
        std::string desc;
        // Text 151037 with the next day's name, or text 151050 once the war is over.
        std::string next;
        bool over = false;
    };
    // At weekday 1 (Monday) to 7 and hour of the server's calendar.
    static Schedule scheduleAt(int weekDay, int hour, bool lastBatFinished);

    void init(const UIArgs& args) override;
    void pressClose();

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
    };

    void build() override;

    Args record_;
    std::optional<Widgets> widgets_;
};
