#pragma once

// The guild list `LegionSerch` (`UI_LegionSearchUI`) of a player without a guild: the server's guild list
// page by page (five ranks a page), one guild found by name, the join applications (five at most open),
// and the way to the founding dialog. The requests and the applied list live in the guild state; this
// window shows what the replies bring.

#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class LegionSerch : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_MainLayer.csb";
    static constexpr const char* kRowLayout = "legion_LegionListItem.csb";
    static constexpr const char* kMoreLayout = "legion_MoreLegion.csb";

    void onShow(const UIArgs& args) override;

    void showMoreLegion(const std::vector<pkt::OneFaction>& guilds);
    void showSearchResult(const pkt::OneFaction& guild);
    void updateItem();
    void removeMoreTips();
    // The bottom of the guild list was reached.
    void scrolledToBottom();
    void search();
    void backToList();

    engine::ui::ListView* guildList() const { return widgets_->list; }
    engine::ui::ListView* resultList() const { return widgets_->result; }
    bool showingResult() const { return showingResult_; }
    bool pageAsked() const { return pageAsked_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::EditBox> input;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::ListView> result;
        WidgetRef<engine::Node> backList;
    };

    // A guild row, bound when it is made; the row layout may lack a part.
    struct RowData {
        std::size_t position = 0;
        std::uint32_t guildId = 0;
        std::optional<WidgetRef<engine::ui::Widget>> apply;
        std::optional<WidgetRef<engine::ui::Widget>> unapply;
        std::optional<WidgetRef<engine::Node>> full;
    };

    void build() override;
    void teardown() override;
    engine::Node::Ptr makeRow(const pkt::OneFaction& guild, std::size_t position);
    void setLegionItemInfo(engine::Node& row, WidgetBinder& parts, const RowData& data,
                           const pkt::OneFaction& guild);
    static void drawButtons(const RowData& data);

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowModel_;
    engine::Node::Ptr moreRow_;
    std::map<const engine::Node*, RowData> rows_;
    bool showingResult_ = false;
    bool pageAsked_ = false;
    bool jumping_ = false;
    std::size_t pressed_ = 0;
};
