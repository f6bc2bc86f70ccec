#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/dragonlegend/DragonEvents.h"

#include "engine/ui/Text.h"

// The enemy-matching window `DragonAutoMatchEnemyUI` (`UI_DRAGON_AOTU_ENEMY`): the team's members with the
// battles with reward each has left, the seconds waited, and the leader's cancel.
class DragonAutoMatchEnemyUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dragon_automatic_enemy.csb";
    static constexpr int kPanels = 5;

    void init(const UIArgs& args) override;
    void heartbeat(double seconds) override;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> time;
    };

    void build() override;

    std::optional<Widgets> widgets_;
    double waited_ = 0;
};
