#pragma once

// The item preview window `BaseInfoItemPreviewUI` (`UI_BaseInfoItemPreviewUI`): what a gift or chest item
// holds, one row per reward entry of its `commoditysuse` row. It opens empty and is told the item by the
// event BASEINFO_ITEMPREVIEW (the gift's defineid) that its opener sends right after opening it; a later
// event refills it. A tap on an entry's icon opens that entry's info window.

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

class BaseInfoItemPreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "BaseInfo_ItemPreview.csb";
    // The count in ten-thousands from this amount on.
    static constexpr double kTenThousandFrom = 10000;

    struct Entry {
        std::int64_t RewardType = 0;
        std::int64_t DefineID = 0;
        std::int64_t Count = 0;
    };

    ~BaseInfoItemPreviewUI() override;

    void init(const UIArgs& args) override;

    // BASEINFO_ITEMPREVIEW: lists the gift's entries in column order and reloads the list.
    void setItemList(const evt::BASEINFO_ITEMPREVIEW& preview);
    const std::vector<Entry>& itemList() const { return itemList_; }

  private:
    // One row's handles, kept with its cell.
    struct Row {
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> border;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> describe;
    };

    void build() override;
    void teardown() override;
    static Row bindRow(WidgetBinder& binder);
    void setModelInfo(const Row& row, const Entry& entry);

    std::vector<Entry> itemList_;
    engine::Node::Ptr model_;
    engine::ui::TableView::Ptr tableView_;
};
