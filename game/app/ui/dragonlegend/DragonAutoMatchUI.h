#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/dragonlegend/DragonEvents.h"

#include "engine/ui/Text.h"

#include <optional>
#include <string>

// The automatic team window `DragonAutoMatchUI` (`UI_DRAGON_AOTU`): joins the server's team queue when it
// opens and shows the seconds spent waiting until the server puts the player in a team.
class DragonAutoMatchUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dragon_automatic_team.csb";

    void init(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    double waited() const { return waited_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> time;
    };

    void build() override;

    std::optional<Widgets> widgets_;
    double waited_ = 0;
};

// "已用时：%d秒" with the seconds rounded down.
std::string dragonWaitText(double seconds);
