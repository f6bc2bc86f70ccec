#pragma once

// The wheel's spin, shared by the weekday and weekend wheels: speeding up, two full turns and slowing to the
// prize slot, each state a chain of arrow turns whose last action sets the step flag, so that the next state
// begins at the following window heartbeat. The prize callback runs 0.5 s after the arrow stops.

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class RouletteSpin {
  public:
    static constexpr double kPrizeDelay = 0.5;

    enum class State { Idle = 0, SpeedingUp = 1, FullTurns = 2, Slowing = 3 };

    // The spin of `arrow` toward `slot`; `onPrize` runs once after the stop.
    void start(WidgetRef<engine::Node> arrow, int slot, std::function<void()> onPrize);
    // The window heartbeat: starts the next step when the last one has ended.
    void heartbeat();
    State state() const { return state_; }
    int turns() const { return turns_; }
    bool spinning() const { return state_ != State::Idle; }

  private:
    void runStep();
    void finish();

    // The wheel's bound arrow; none before the first spin.
    std::optional<WidgetRef<engine::Node>> arrow_;
    State state_ = State::Idle;
    int turns_ = 0;
    int target_ = 0;
    bool stepReady_ = false;
    std::function<void()> onPrize_;
};

// One wheel's widgets, bound once over its panel: the slots are its children named "Panel_item" 1 to 8.
struct RouletteWheel {
    WidgetRef<engine::Node> arrow;
    WidgetRef<engine::ui::ImageView> ball;
    WidgetRef<engine::Node> light;
    WidgetRef<engine::ui::Widget> draw;
    std::vector<WidgetRef<engine::Node>> slots;

    static RouletteWheel bind(GameUI& host, engine::Node& panel, const std::string& source);
    // Each slot shows prize i of the list (backdrop, icon, fragment mark, frame, count), its VIP mark hidden.
    void fill(GameUI& host, const std::vector<gamedata::RewardRecord>& prizes,
              const std::string& source) const;
    // Bright with the ball and its light, or dimmed, grey and dark; a dimmed button still takes touches.
    void setLive(bool live) const;
};
