#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/helper/ClonedRows.h"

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
    struct PlaceRow;
    void build() override;
    void showHeader();
    std::shared_ptr<PlaceRow> bindRow(WidgetBinder& row);
    static void drawRow(PlaceRow& row, std::size_t index);

    std::optional<Widgets> widgets_;
    ClonedRows<PlaceRow> rows_;
    bool listed_ = false;
};
