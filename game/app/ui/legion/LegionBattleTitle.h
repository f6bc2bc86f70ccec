#pragma once

// The strip at the top of the war map and of the city window: the guild's and the player's war scores and
// the buttons to the war's side windows. A plain helper the host creates in its add step and destroys in its
// remove step; its two listeners sit on the event bus itself, so `destroy` must take them off.

#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/legion/LegionEvents.h"

#include "engine/base/Node.h"
#include "engine/ui/Text.h"

#include <optional>

class GameUI;

class LegionBattleTitle {
  public:
    static constexpr std::int64_t kHelpRow = 39;

    LegionBattleTitle() = default;
    ~LegionBattleTitle() { destroy(); }
    LegionBattleTitle(const LegionBattleTitle&) = delete;
    LegionBattleTitle& operator=(const LegionBattleTitle&) = delete;

    // Binds the children of `Panel_top` under the node; the host records what is missing.
    void create(GameUI& host, engine::Node& node, WindowId hostWindowId);
    // Whichever window asked: every title bar shows the latest scores.
    void refreshLbNum(const evt::LegionScoreReply& data, WindowId windowId);
    void showRedTip(bool flag);
    void destroy();

    WindowId hostWindow() const { return host_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> allScore;
        WidgetRef<engine::ui::Text> singleScore;
        WidgetRef<engine::ui::Text> dayScore;
        WidgetRef<engine::Node> tip;
    };

    WindowId host_ = static_cast<WindowId>(0);
    bool registered_ = false;
    // Bound from `create` to `destroy`.
    std::optional<Widgets> w_;
};
