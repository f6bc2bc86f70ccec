#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/TableView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The ruins ranking `AncientRuinsRankUI` (`UI_AncientRuinsRankUI`, no arguments): the list the pool held when
// it opened, one reused cell per entry, and the player's place with the run's best and current score.
class AncientRuinsRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ancientRuins_RankingListLayer.csb";
    static constexpr const char* kNotRanked = "未上榜";

    // The place, counted from 1, of the last entry with the player's id; none when absent.
    static std::optional<std::int64_t> ownPlace(const std::vector<pkt::SortData>& list,
                                                const std::string& id);

    void init(const UIArgs& args) override;
    engine::ui::TableView* table() const { return table_.get(); }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> model;
    };
    void build() override;
    engine::ui::TableViewCell::Ptr cellAt(engine::ui::TableView* table, std::size_t index);
    void fillCell(engine::Node& cell, const pkt::SortData& entry, std::int64_t place);

    std::vector<pkt::SortData> list_;
    std::optional<Widgets> widgets_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<engine::ui::TableViewCallbacks> delegate_;
};
