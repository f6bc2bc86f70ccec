#pragma once

// The matching window `LegionBattleSearch` (`UI_LegionBattleSearch`): between the sign-up and the first
// fights it counts seconds, and from the sixth on hands over to the war map as soon as the state is BATTLE.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <optional>

class LegionBattleSearch : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_LegionBattleSearch";
    static constexpr int kHandOverTick = 6;

    void heartbeat(double seconds) override;
    int ticks() const { return ticks_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> time;
    };

    void build() override;
    void teardown() override;

    std::optional<Widgets> widgets_;
    double elapsed_ = 0;
    int ticks_ = 0;
};
