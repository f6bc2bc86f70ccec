#pragma once

// The dungeon auto-battle window `FubenTrustUI` (`UI_FubenTrustUI`), opened with its state (`Args`): 1 the
// start panel (use stamina potions or not), 2 the running notice, 3 the three-second countdown after a won
// battle that goes on by itself unless the player ends trust mode.

#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

class FubenTrustUI : public GameUI {
  public:
    static constexpr const char* kLayout = "trustLayer.csb";
    static constexpr int kCountdown = 3;

    using Args = FubenTrustArgs;

    void init(const UIArgs& args) override;

    std::int64_t state() const { return state_; }

  private:
    void build() override;
    void tick();
    void stopTick();
    void continueTrust();

    std::int64_t state_ = eTrustState::eStartTrust;
    int remaining_ = kCountdown;
    bool counting_ = false;
    struct Widgets {
        WidgetRef<engine::ui::Text> times;
        WidgetRef<engine::Node> root;
    };
    std::optional<Widgets> widgets_;
};
