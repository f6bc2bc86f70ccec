/*
 * Keeps the compose views as a stack in one static instance, with the root at position 1 and the
 * deepest level last; a registered state reset empties it too.
 */
#include "app/ui/common/dropinfo/DropinfoComposeData.h"

#include "engine/base/StateReset.h"

DropinfoComposeData& DropinfoComposeData::get() {
    static DropinfoComposeData instance;
    return instance;
}

ComposeView DropinfoComposeData::makeData(std::int64_t defineid, std::int64_t needCount) {
    return GlobalFun::makeComposeView(defineid, needCount);
}

void DropinfoComposeData::insert(ComposeView view) {
    data.push_back(std::move(view));
}

void DropinfoComposeData::remove(std::size_t depth) {
    if (depth < data.size()) {
        data.resize(depth);
    }
}

// The pointer goes into the vector, so an insert or a remove can leave it dangling.
ComposeView* DropinfoComposeData::getData(std::size_t depth) {
    return depth >= 1 && depth <= data.size() ? &data[depth - 1] : nullptr;
}

void DropinfoComposeData::clearData() {
    data.clear();
}

void DropinfoComposeData::updateData(std::size_t depth) {
    ComposeView* view = getData(depth);
    if (view == nullptr) {
        return;
    }
    // Only owned counts change; needed counts and the price stay as built.
    view->item.haveCount = GlobalFun::awakeningItemsHeld(view->item.defineid);
    for (ComposeItem& material : view->materials) {
        material.haveCount = GlobalFun::awakeningItemsHeld(material.defineid);
    }
}

HG_REGISTER_STATE("DropinfoComposeData", [] { DropinfoComposeData::get().clearData(); });
