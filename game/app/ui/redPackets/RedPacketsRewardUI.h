#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// The charge achievements `RedPacketsRewardUI` (`UI_RedPackets_RewardUI`): one row per achievement, the
// unclaimed ones first as the window opens; a claim turns its row to the claimed image in place.
class RedPacketsRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "redPackets_RewardLayer";
    static constexpr float kItemGap = 10;

    // The rows as the window lists them: unclaimed before claimed, each group by defineid.
    static std::vector<const RedPacketChargeRewardRow*> sortedRows();
    // Progress of a row, capped at its `Param`.
    static std::int64_t progressOf(const RedPacketChargeRewardRow& row);

    void onShow(const UIArgs& args) override;
    const std::vector<const RedPacketChargeRewardRow*>& rows() const { return rows_; }
    engine::ui::TableView* table() const { return table_.get(); }

  private:
    struct Cell {
        WidgetRef<engine::ui::ScrollView> strip;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::Button> get;
        WidgetRef<engine::Node> got;
    };

    void build() override;
    void drawCell(Cell& cell, std::size_t index);
    void onClaimed();

    std::vector<const RedPacketChargeRewardRow*> rows_;
    struct Widgets {
        WidgetRef<engine::Node> wind;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr model_;
    engine::Node::Ptr item_;
    std::shared_ptr<CellTable<Cell>> cells_;
    engine::ui::TableView::Ptr table_;
    std::optional<std::size_t> claimed_;
};
