/*
 * Looks up hidden-weapon rows to build a playing animation, and follows a piece's commodity row to
 * the weapon it makes to answer how many pieces are held and needed. It keeps no state of its own;
 * counts come from the inventory at each call.
 */
#include "app/global/helper/standins/BoxEquip_Service.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HiddenWeaponTables.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/platform/FileUtils.h"

namespace BoxEquip_Service {

// Every eleventh level repeats the number before it: 10 and 11 both show 10, 21 and 22 both show
// 20.
std::int64_t boxEquipLevelToShowLevel(std::int64_t level) {
    return level - level / 11;
}

engine::Armature::Ptr createBoxEquipArmatureByDefineid(std::int64_t defineid, const std::string& movement) {
    const auto* row =
        gamedata::loader().requireRow<gamedata::AnqiBaseRow>(defineid, "hidden-weapon animation");
    if (row == nullptr) {
        return nullptr;
    }
    const std::string path = GlobalFun::effectFilePath(row->armature_name);
    const std::string fullPath = engine::FileUtils::get().fullPathForFilename(path);
    // The armature file is registered before the armature is created by name. If the full path
    // lookup finds nothing, the unresolved path is used.
    engine::ArmatureDataManager::get().addArmatureFileInfo(fullPath.empty() ? path : fullPath);
    engine::Armature::Ptr armature = engine::Armature::create(row->armature_name);
    armature->getAnimation().play(movement, -1, 1);
    return armature;
}

std::int64_t getBoxPieceComposeTargetDefineid(std::int64_t piece) {
    const auto* row = gamedata::loader().row<gamedata::CommodityRow>(piece);
    return row != nullptr ? row->sp_target : 0;
}

std::int64_t getBoxPieceCount(std::int64_t piece) {
    const std::optional<std::int64_t> showType = GlobalFun::getShowTypeWithCommodity(piece);
    // A piece without a show type counts as 0 and the inventory is not asked.
    return showType ? InventoryData::get().GetItemCount(*showType, piece) : 0;
}

std::int64_t getBoxPieceCountNeedForCompose(std::int64_t piece) {
    const auto* weapon =
        gamedata::loader().row<gamedata::AnqiBaseRow>(getBoxPieceComposeTargetDefineid(piece));
    return weapon != nullptr ? weapon->composeuse.num : 0;
}

}  // namespace BoxEquip_Service
