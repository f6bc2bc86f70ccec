/*
 * Builds one level of the awakening compose tree from the item tables and the bag. makeComposeView
 * fills the root through itemOf, then, if the row yields a recipe, does the same for each
 * ingredient; it doesn't descend further, so callers ask again for a material's own recipe.
 */
#include "app/global/helper/ComposeView.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"

#include <algorithm>

namespace GlobalFun {
namespace {

ComposeItem itemOf(std::int64_t defineid, std::int64_t shouldCount) {
    ComposeItem item;
    item.defineid = defineid;
    item.haveCount = awakeningItemsHeld(defineid);
    item.cfg = gamedata::loader().row<gamedata::CommodityRow>(defineid);
    item.icon = getRewardUiInfo(RewardType::commodity, defineid).icon;
    item.shouldCount = shouldCount;
    return item;
}

}  // namespace

std::int64_t awakeningItemsHeld(std::int64_t defineid) {
    return InventoryData::get().GetItemCount(ItemShowType::jxcom, defineid);
}

// Without a row or recipe the view still carries the item and its held count, with isCompose
// false.
ComposeView makeComposeView(std::int64_t defineid, std::int64_t needCount) {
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

}  // namespace GlobalFun

// An empty list passes, so check isCompose first.
bool ComposeView::materialsEnough() const {
    return std::all_of(materials.begin(), materials.end(), [](const ComposeItem& material) {
        return material.haveCount >= material.shouldCount;
    });
}
