#pragma once

// The city window `LegionBattleCity` (`UI_LegionBattleCity`): one guild's four towers. From the entrance it
// carries the sign-up panel; outside the fights it shows the own city with the week's schedule, during them
// an enemy city with the war day and the attacks left. It hands over to the matching window when the fights
// begin (only when it opened in JOIN or RESET_FORMATION).

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/legion/Legion.h"
#include "app/ui/legion/LegionBattleTitle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

class LegionBattleCity : public GameUI {
  public:
    using Args = LegionBattleCityArgs;
    static constexpr const char* kLayout = "legion_LegionBattleCity";
    static constexpr int kTowers = 4;
    static constexpr int kTopBarStyle = 4;

    struct TowerLook {
        const char* button;
        const char* destroyed;
    };
    // By tower type 1-4.
    static const std::array<TowerLook, kTowers>& towerLooks();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    void pressSignUp();
    void releaseTower(int towerType);
    void onStateChange(int state);
    engine::ui::Button* tower(int towerType) const {
        return towers_[static_cast<std::size_t>(towerType - 1)].button;
    }
    int oldState() const { return oldState_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> countTitle;
        WidgetRef<engine::ui::Text> countTime;
        WidgetRef<engine::ui::Text> batTime;
        WidgetRef<engine::ui::Text> atkTime;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> signUp;
    };

    struct Tower {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::Node> blink;
        WidgetRef<engine::ui::Text> per;
        WidgetRef<engine::ui::LoadingBar> pro;
    };

    void build() override;
    void teardown() override;
    void drawTowers();
    void countdown();
    void dropSignUpPanel();
    void stopTicking();

    Args args_;
    int oldState_ = -1;
    LegionBattleTitle title_;
    std::vector<Tower> towers_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr droppedSignUp_;
    double elapsed_ = 0;
    bool ticking_ = false;
};
