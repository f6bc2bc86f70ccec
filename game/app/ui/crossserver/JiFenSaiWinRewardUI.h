#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The points match's win-count rewards `JiFenSaiWinRewardUI` (`UI_JIFEN_WIN_REWARD`): one row per
// `jifenwinenc` row, unclaimed before claimed and by wins within each, claimed one at a time or all at once.
class JiFenSaiWinRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "cross_server_jifen_win_reward.csb";
    static constexpr std::int64_t kNothingToClaimText = 110777;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void redraw();
    void claim(std::int64_t wins);
    void claimAll();
    // The win counts in their drawn order.
    const std::vector<std::int64_t>& rows() const { return rows_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> wins;
    };
    struct WinsRow;
    void build() override;
    std::shared_ptr<WinsRow> bindRow(WidgetBinder& row);
    static void drawRow(WinsRow& row, std::int64_t wins);

    std::optional<Widgets> widgets_;
    std::vector<std::int64_t> rows_;
    ClonedRows<WinsRow> table_;
};
