#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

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
    struct Row {
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::ImageView> headFrame;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::ImageView> crown;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> frame;
    };
    static Row bindRow(WidgetBinder& binder);
    void fillCell(Row& row, const pkt::SortData& entry, std::int64_t place);

    std::vector<pkt::SortData> list_;
    std::optional<Widgets> widgets_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<Row>> cells_;
};
