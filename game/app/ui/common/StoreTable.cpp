/*
 * Holds a list's row template and table; take() must run before lay() and cellSize(), which read
 * the template's size.
 */
#include "app/ui/common/StoreTable.h"

namespace StoreListParts {

void StoreTable::take(engine::Node& model) {
    template_ = model.clone();
    model.removeFromParent();
}

void StoreTable::lay(engine::ui::Layout& area, UITableViewExDelegate& delegate) {
    table_ = UITableViewEx::create(area, template_->getContentSize());
    table_->setDelegate(&delegate);
}

engine::Size StoreTable::cellSize(std::size_t index, std::size_t rows) const {
    const engine::Size size = template_->getContentSize();
    // With 3 rows, index 3 is the blank one.
    return index >= rows ? engine::Size{size.width, kBlankRowHeight} : size;
}

}  // namespace StoreListParts
