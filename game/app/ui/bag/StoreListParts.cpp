#include "app/ui/bag/StoreListParts.h"

#include "app/global/helper/Checks.h"
#include "app/ui/bag/InventoryMsg.h"

namespace StoreListParts {

void refreshDrawnRows(engine::ui::TableView& view) {
    for (engine::ui::TableViewCell* cell : view.getUsedCells()) {
        if (cell->getIdx() >= 0) {
            view.updateCellAtIndex(static_cast<std::size_t>(cell->getIdx()));
        }
    }
}

std::shared_ptr<CheckPageUI> createTabs(GameUI& store, CheckPageHost& host, WidgetBinder& binder) {
    std::vector<CheckPageBtn> buttons;
    for (int i = 1; i <= 2; ++i) {
        auto* tab = binder.need<engine::ui::Widget>("//Button_tab" + std::to_string(i));
        WidgetBinder tabBinder(store, *tab, binder.layout() + " tab " + std::to_string(i));
        buttons.push_back({tab, tabBinder.need<engine::Node>("//Label_check"),
                           tabBinder.need<engine::Node>("//Label_uncheck"),
                           tabBinder.need<engine::Node>("//Image_redPoint"), nullptr});
    }
    return CheckPageUI::create(&host, std::move(buttons));
}

FragmentCell bindFragmentCell(WidgetBinder& binder) {
    return FragmentCell{
        .iconBg = binder.need<engine::ui::ImageView>("//Image_iconBg"),
        .icon = binder.need<engine::ui::ImageView>("//Image_icon"),
        .frame = binder.need<engine::ui::ImageView>("//Image_frame"),
        .name = binder.need<engine::ui::Text>("//Label_name"),
        .count = binder.need<engine::ui::Text>("//Label_count"),
        .quick = binder.need<engine::ui::Button>("//Button_quick"),
        .compose = binder.need<engine::ui::Button>("//Button_compose"),
        .source = binder.need<engine::ui::Button>("//Button_source"),
        .notEnough = binder.need<engine::ui::Text>("//Label_notEnough"),
    };
}

void drawFragmentCount(const FragmentCount& parts, HeroStoreRules::FragmentRow kind, std::int64_t count,
                       std::int64_t need) {
    parts.count->setString(std::to_string(count) + "/" + std::to_string(need));
    const HeroStoreRules::FragmentButtons buttons = HeroStoreRules::fragmentButtons(kind, count, need);
    parts.quick->setVisible(buttons.quickCompose);
    parts.compose->setVisible(buttons.compose);
    parts.notEnough->setVisible(buttons.notEnough);
    if (parts.source != nullptr) {
        parts.source->setVisible(buttons.source);
    }
    if (parts.lowerSource != nullptr) {
        parts.lowerSource->setVisible(buttons.lowerSource);
    }
}

void composeFrom(const bag::StackRecord& fragment, std::int64_t bagKind) {
    if (GlobalFun::bagIsFull(bagKind)) {
        return;
    }
    sendMsg_ItemSPCompose(fragment.row != nullptr ? fragment.row->sp_target : 0, 1);
}

}  // namespace StoreListParts
