#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/helper/ClonedRows.h"
#include "app/ui/shenjinzhidi/SJZDEvents.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The older tower ranking `sjzdsortUI` (`UI_SJZDSort`): a recycled table of the ranked players and the
// player's own line, whose value is the best star total of the old tower's record. The tower's ranking reply
// opens the newer ranking; this one is reached through `open`.
class sjzdsortUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_WushLeaderboardLayer.csb";
    static constexpr std::int64_t kTextValue = 110154;

    // Opens the window and hands it the list.
    static void open(const pkt::SC_GetSortData& reply);
    // "text/txt/phb_<rank>st.png" for ranks 1-3, empty otherwise.
    static std::string crownOf(std::int64_t rank);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onSortData(const evt::SJZD_SortData& message);

  private:
    struct Own {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::ImageView> crown;
        WidgetRef<engine::Node> notRanked;
    };
    struct Cell {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::ImageView> crown;
    };

    void build() override;
    void fillOwnRank();
    void fillCell(Cell& cell, std::size_t index) const;

    std::vector<pkt::SortData> sortlist_;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> row;
    };
    std::optional<Widgets> widgets_;
    std::optional<Own> own_;
    ClonedRows<Cell> rows_;
};
