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
