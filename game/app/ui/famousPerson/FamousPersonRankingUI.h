#pragma once

// The hall of fame's rankings `FamousPersonRankingUI` (`UI_FamousPersonRanking`, no arguments): the power
// ranking (tab 1) and the level ranking (tab 2), 50 rows at most, with the player's own place below. Back
// empties both rankings, so the next pair of replies opens the window again.

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FamousPersonRankingUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "famousPerson_ranking.csb";
    static constexpr std::size_t kMostRows = 50;

    void onShow(const UIArgs& args) override;
    void onFuncEvent(int index) override;
    void pressBack();

    int page() const { return page_; }
    std::size_t rowCount() const;
    engine::ui::TableView* table() const { return table_.get(); }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> cellModel;
        WidgetRef<engine::ui::Text> rankValue;
        WidgetRef<engine::Node> captionLevel;
        WidgetRef<engine::Node> captionPower;
        WidgetRef<engine::ui::Text> attrValue;
    };
    // A row of the table and its widgets, bound once when the row is made; a cell model may lack any of them.
    struct Row {
        engine::Node::Ptr node;
        std::optional<WidgetRef<engine::ui::ImageView>> crown;
        std::optional<WidgetRef<engine::ui::Text>> rank;
        std::optional<WidgetRef<engine::ui::Text>> name;
        std::optional<WidgetRef<engine::ui::Text>> guild;
        std::optional<WidgetRef<engine::ui::Text>> title;
        std::optional<WidgetRef<engine::ui::Text>> value;
        std::optional<WidgetRef<engine::ui::Text>> secondValue;
        std::optional<WidgetRef<engine::Node>> powerMark;
        std::optional<WidgetRef<engine::Node>> levelMark;
        std::optional<WidgetRef<engine::ui::ImageView>> icon;
        std::optional<WidgetRef<engine::ui::ImageView>> ground;
        std::optional<WidgetRef<engine::ui::ImageView>> frame;
        std::optional<WidgetRef<engine::ui::Widget>> head;
        // The player the head opens, of the entry the row shows now.
        std::string playerid;
    };

    void build() override;
    const std::vector<pkt::SortData>& rows() const;
    std::shared_ptr<Row> makeRow();
    void fillRow(Row& row, std::size_t place, const pkt::SortData& entry);

    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
    std::shared_ptr<CellTable<std::shared_ptr<Row>>> cells_;
    engine::ui::TableView::Ptr table_;
    int page_ = 1;
};
