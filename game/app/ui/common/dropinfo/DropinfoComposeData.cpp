#include "app/ui/common/dropinfo/DropinfoComposeData.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "engine/base/StateReset.h"

#include <algorithm>

namespace {

std::int64_t owned(std::int64_t defineid) {
    return InventoryData::get().GetItemCount(ItemShowType::jxcom, defineid);
}

ComposeItem itemOf(std::int64_t defineid, std::int64_t shouldCount) {
    ComposeItem item;
    item.defineid = defineid;
    item.haveCount = owned(defineid);
    item.cfg = gamedata::loader().row<gamedata::CommodityRow>(defineid);
    item.icon = GlobalFun::getRewardUiInfo(RewardType::commodity, defineid).icon;
    item.shouldCount = shouldCount;
    return item;
}

}  // namespace

bool ComposeView::materialsEnough() const {
    return std::all_of(materials.begin(), materials.end(), [](const ComposeItem& material) {
        return material.haveCount >= material.shouldCount;
    });
}

DropinfoComposeData& DropinfoComposeData::get() {
    static DropinfoComposeData instance;
    return instance;
}

ComposeView DropinfoComposeData::makeData(std::int64_t defineid, std::int64_t needCount) {
    ComposeView view;
    view.item = itemOf(defineid, needCount);
    const auto recipe = view.item.cfg != nullptr ? gamedata::awakeningRecipe(*view.item.cfg) : std::nullopt;
    if (!recipe) {
        return view;
    }
    view.isCompose = true;
    view.price = recipe->price;
    for (const auto& [material, count] : recipe->ingredients) {
        view.materials.push_back(itemOf(material, count));
    }
    return view;
}

void DropinfoComposeData::insert(ComposeView view) {
    data.push_back(std::move(view));
}

void DropinfoComposeData::remove(std::size_t depth) {
    if (depth < data.size()) {
        data.resize(depth);
    }
}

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
    view->item.haveCount = owned(view->item.defineid);
    for (ComposeItem& material : view->materials) {
        material.haveCount = owned(material.defineid);
    }
}

HG_REGISTER_STATE("DropinfoComposeData", [] { DropinfoComposeData::get().clearData(); });
