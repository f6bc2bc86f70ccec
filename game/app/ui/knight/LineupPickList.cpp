/*
 * Builds the picker's cells from one template node and keeps their select buttons in the order
 * they were added. bind must run before fill or clear, since both use what it stores.
 */
#include "app/ui/knight/LineupPickList.h"

#include "app/ui/extends/UIExtends.h"

void LineupPickList::bind(WidgetBinder& binder, std::function<void()> back, std::function<void()> refill) {
    engine::Node* cell = binder.need<engine::Node>("//Panel_cell");
    // Held before the removal, so the template survives leaving the layout.
    cellTemplate_ = cell->sharedPtr();
    cell->removeFromParent(false);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .showAll = binder.ref<engine::ui::CheckBox>("//CheckBox_all"),
    };
    widgets_->showAll->setSelected(false);
    widgets_->showAll->addEventListener(
        [this, refill = std::move(refill)](engine::ui::CheckBox* box, engine::ui::CheckBoxEventType) {
            // Updated before refill runs, so the refill sees the new choice.
            hideUsed_ = !box->isSelected();
            refill();
        });
    binder.onClick("//Button_back", std::move(back));
}

void LineupPickList::clear() {
    widgets_->list->removeAllItems();
    selectButtons_.clear();
}

void LineupPickList::addSelect(engine::ui::Button& select, bool used, std::function<void()> choose) {
    UIExtends::setBtnStateEnable(&select, !used);
    UIExtends::onClicked(&select, [choose = std::move(choose)](engine::ui::Widget*) { choose(); });
    selectButtons_.emplace_back(select);
}

engine::ui::Button* LineupPickList::selectButton(int index) const {
    // Cells count from 1: index 1 gives the first button, 0 and below give null.
    if (index < 1 || static_cast<std::size_t>(index) > selectButtons_.size()) {
        return nullptr;
    }
    return selectButtons_[static_cast<std::size_t>(index - 1)];
}
