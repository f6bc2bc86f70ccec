#pragma once

// The cheering window `PeakArenaPowerUI` (`UI_PEAKARENA_POWERUI`, opened with the two players of a match):
// both formations, asked for on every show and drawn side by side as they arrive, the share of cheerers, and
// a cheer of 50 coupons for one side, once per match. The coupons are checked before anything is sent.

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/PeakArena/PeakArenaEvents.h"
#include "app/ui/PeakArena/PeakArenaRounds.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PeakArenaPowerUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakarena_powerLayer.csb";
    static constexpr std::int32_t kCheerPrice = 50;
    static constexpr const char* kAskCheer = "是否花费50礼券助威该玩家？(每场战斗只可任选一方助威一次)";
    static constexpr const char* kTipHadBet = "已助威！";

    struct Args {
        PeakArenaRounds::Player one{};
        PeakArenaRounds::Player two{};
    };

    // The share bar's position for the two cheer counts.
    static float sharePercent(std::int32_t first, std::int32_t second);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void onFormation(const evt::PEAKARENA_UPDATE_POWERTUI& formation);
    void onCheered(const evt::PEAKARENA_POWER_OKUI& cheered);
    void cheer(int side);

    bool hadBet() const { return hadBet_; }
    std::int32_t cheerCount(int side) const { return sides_[static_cast<std::size_t>(side - 1)].count; }
    float shareShown() const { return widgets_->slider->getPercent(); }
    bool drawn(int side) const { return sides_[static_cast<std::size_t>(side - 1)].drawn; }
    std::size_t heroesShown(int side) const;

  private:
    struct HeroSlot {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> node;
    };
    // What a side knows from the arguments on; its widgets come with the window's.
    struct Side {
        PeakArenaRounds::Player record;
        std::int32_t count = 0;
        bool drawn = false;
        std::optional<pkt::SC_LookPlayer> formation;
    };
    struct SideWidgets {
        WidgetRef<engine::ui::Widget> picture;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> countLabel;
        WidgetRef<engine::Node> mark;
        std::array<HeroSlot, 6> heroes;
    };

    void build() override;
    SideWidgets bindSide(WidgetBinder& binder, int side);
    void drawSide(int side);
    void drawShare();

    Args args_;
    std::array<Side, 2> sides_{};
    bool hadBet_ = false;
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Slider> slider;
        std::array<SideWidgets, 2> sides;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_PEAKARENA_POWERUI, PeakArenaPowerUI::Args);
