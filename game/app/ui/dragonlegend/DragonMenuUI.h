#pragma once

#include "app/public/TeamPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

// The leader's member menu `DragonMenuUI` (`UI_DRAGON_MENU`) beside a member's slot: kick (asked first) or
// view the member's lineup.
class DragonMenuUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dragon_menu.csb";
    static constexpr float kDesignWidth = 640;

    struct Args {
        pkt::TeamMemberInfo member{};
        // The slot's centre in screen coordinates.
        engine::Vec2 position{};
    };

    void init(const UIArgs& args) override;
    engine::Vec2 menuPosition() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> menu;
    };

    void build() override;

    Args args_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_DRAGON_MENU, DragonMenuUI::Args);
