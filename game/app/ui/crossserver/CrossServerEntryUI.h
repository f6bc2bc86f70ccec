#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <optional>

// The cross-server contest's front window `CrossServerEntryUI` (`UI_CROSS_SERVER_ENTRY`): the points match
// and the championship side by side, each drawn by its phase with one running countdown, leading into the
// camp choice, the points-match window, the championship and its invitation.
class CrossServerEntryUI : public GameUI {
  public:
    static constexpr const char* kLayout = "cross_server_entry.csb";
    static constexpr const char* kTargetEffect = "effect_battle_target";
    static constexpr const char* kFlameEffect = "effect_kuafu_huoyan";
    static constexpr int kTopBarStyle = 1;
    static constexpr int kCampBonus = 10;

    // Which countdown the heartbeat runs: 1 to the points match's start, 2 to its end, 3 to the
    // championship's start, 4 to its end; 0 none.
    int countdownMode() const { return mode_; }

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    void initJIfen();
    void initArena();
    void updateInvite();
    void touchJifen();
    void touchArena();

  private:
    struct StagePanel {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::ui::ImageView> emblem;
        WidgetRef<engine::Node> waiting;
        // Only the arena panel has a lock.
        std::optional<WidgetRef<engine::Node>> lock;
        WidgetRef<engine::Node> review;
        WidgetRef<engine::Node> countdown;
        WidgetRef<engine::ui::Text> caption;
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::Node> red;
        WidgetRef<engine::Node> effects;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Widget> invite;
        WidgetRef<engine::ui::Text> points;
        StagePanel jifen;
        StagePanel arena;
    };

    void build() override;
    void teardown() override;
    StagePanel bindStage(WidgetBinder& binder, const std::string& name, bool withLock);
    void bindPress(StagePanel& panel);
    void playEffects(StagePanel& panel);
    void setRedPoints();
    void showCountdown(StagePanel& panel, const char* caption, std::int64_t seconds, int mode);
    void onNewDay();

    std::optional<Widgets> widgets_;
    int mode_ = 0;
};
