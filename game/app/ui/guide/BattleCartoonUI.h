#pragma once

// The battle cartoon `UI_BATTLE_CARTOON` plays a three-panel comic before certain combined skills: after the
// frame animation, the three pictures fade in with their effects, the balloons grow, the title lettering
// lands, and the window closes and hands control back to the battle through the end callback. It takes no
// touches.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/guide/GuideEvents.h"

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"

#include <array>
#include <optional>
#include <string>

class BattleCartoonUI : public GameUI {
  public:
    static constexpr const char* kLayout = "battle_carton.csb";
    // Seconds of every step of the comic are multiplied by this.
    static constexpr double kTimeFactor = 0.75;
    static constexpr int kPanels = 3;

    // The comic set of a combined skill, 1 to 4; nothing for a skill without a comic.
    static std::optional<int> comicSet(int skillId);

    void build() override;
    void teardown() override;

    // Read-outs.
    std::optional<int> playingSet() const { return set_; }
    bool isFrameAnimationDone() const { return frameDone_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> manhua;
        WidgetRef<engine::Node> lettering;
        WidgetRef<engine::Node> frameHolder;
        std::array<WidgetRef<engine::Node>, kPanels> pictures;
        std::array<WidgetRef<engine::Node>, kPanels> balloons;
        std::array<WidgetRef<engine::Node>, kPanels> effectHolders;
    };
    struct Placement {
        std::array<engine::Vec2, kPanels> balloons;
        engine::Vec2 lettering;
    };

    void onCartoon(const evt::BATTLE_CARTOON& cartoon);
    void setUp(int set);
    void playPanels();
    void finish();

    std::optional<int> set_;
    bool frameDone_ = false;
    UICallback onEnd_;
    std::optional<Widgets> widgets_;
};
