#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>

// The championship's place rewards `ArenaWinRewardUI` (`UI_CROSS_SERVER_ARENA_WIN_REWARD`): one row per
// place of `kfarenaotherenc`, claimable after the championship's end from Saturday 22:04 to Sunday's end
// for the places the server lists.
class ArenaWinRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "cross_server_arena_win_reward.csb";
    static constexpr std::int64_t kOutsideClaimDaysText = 110784;

    // Whether a server time falls in the claim days, read in the server's zone.
    static bool isClaimTime(std::int64_t serverTime);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    void redraw();
    void claim(std::uint32_t place);

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> time;
    };
    void build() override;
    void showHeader();

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<engine::ui::TableViewCallbacks> delegate_;
};
