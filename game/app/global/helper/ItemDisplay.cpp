/*
 * Turns ids of items, heroes, equipment and rewards into what a window draws: icon paths, names,
 * quality colours, frames, faces and models. Most lookups read a config row and pack it into a
 * ShowInfo, with a shared fallback that logs and returns an empty record. Reward types are the
 * main route: getRewardUiInfo picks the lookup for a reward type, and show types are first
 * translated to reward types to reach it. Hero faces are layered, with a worn outfit ahead of
 * deification, then breakthrough, then the base ids. Nearly everything only reads config and
 * player state; the exceptions change the widgets passed in, and updateMainPartnerIconAndModel
 * writes the player's icon and sends an event.
 */
#include "app/global/helper/ItemDisplay.h"
#include "app/global/EVT.h"
#include "app/public/bagsystem/BagServices.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/OutfitTables.h"
#include "app/public/config/SoulToolTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextureSizes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace GlobalFun {

// Qualities count from 1 and the array from 0. The clamp runs before the cast because a negative
// quality would otherwise wrap to a huge index; quality 0 reads entry 0.
engine::Color4B qualityTextColour(std::int64_t quality) {
    const auto colour = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(
        std::clamp<std::int64_t>(quality, 1, GlobaVar::kQualityCount) - 1)];
    return {colour.r, colour.g, colour.b, 255};
}
namespace {

using gamedata::loader;

// Joins the parts without adding separators, so folder and subfolder must each bring their own
// trailing slash.
std::string folderPath(std::string_view folder, std::string_view subfolder, std::string_view id) {
    return std::string(folder) + std::string(subfolder) + std::string(id) + ".png";
}

std::string iconPath(std::string_view subfolder, std::string_view id) {
    return folderPath(config::dirRes::icon, subfolder, id);
}

// An empty entry stays empty instead of becoming the bare common folder, so callers can still
// recognise an unknown colour.
std::string entryOf(std::string_view entry) {
    return entry.empty() ? std::string() : std::string(config::dirRes::common) + std::string(entry);
}

// Looks up a table by a colour that counts from 1. With 8 entries, colour 1 reads index 0, colour
// 8 reads index 7, and 0 or 9 give an empty view. The view points into the table, so the table
// must outlive it.
template <std::size_t N>
std::string_view colorEntry(const std::array<std::string_view, N>& table, std::int64_t color) {
    return color >= 1 && color <= static_cast<std::int64_t>(N) ? table[static_cast<std::size_t>(color - 1)]
                                                               : std::string_view();
}

// Shared result for a failed lookup: icon and name are empty and the colour is 0, which is below
// the first valid colour, so a frame lookup with it gives an empty path too.
ShowInfo missing(std::string_view what, std::int64_t id) {
    engine::log::error("{}: no config row for id {}", what, id);
    return {};
}

// Null when the item has no row; callers have to test it before reading a field.
const gamedata::CommodityRow* commodity(std::int64_t itemId) {
    return loader().row<gamedata::CommodityRow>(itemId);
}

const gamedata::EquipmentBaseRow* equipment(std::int64_t itemId) {
    return loader().row<gamedata::EquipmentBaseRow>(itemId);
}

// Folds every job other than 0 into index 1, so the result always fits the two-entry per-job
// arrays of an outfit, whatever number the player state holds.
std::size_t jobIndex(int job) {
    return job == 0 ? 0 : 1;
}

// The first of the candidates that is not 0, else the base id.
std::int64_t firstSet(std::initializer_list<std::int64_t> candidates, std::int64_t base) {
    // The order of the list is the priority, and 0 counts as "not set" in the config rows.
    for (const std::int64_t id : candidates) {
        if (id != 0) {
            return id;
        }
    }
    return base;
}

// Entry for a breakthrough level that counts from 1. A level past the end takes the last entry:
// with 3 entries, level 5 reads index 2. Level 0 or an empty list gives 0, which firstSet then
// skips.
std::int64_t tpEntry(const std::vector<std::int64_t>& list, std::int64_t level) {
    if (level <= 0 || list.empty()) {
        return 0;
    }
    return list[static_cast<std::size_t>(
        std::min<std::int64_t>(level, static_cast<std::int64_t>(list.size())) - 1)];
}

}  // namespace

std::string getQuilityBorder(std::int64_t color) {
    return entryOf(colorEntry(GlobaVar::COLOR_FRAM, color));
}

std::string getHeroBorder(std::int64_t color) {
    return entryOf(colorEntry(GlobaVar::Knight_head_colorBg, color));
}

// Unlike the two borders above, the table entry is returned as it stands, without the common
// folder in front.
std::string getShenHeBorder(std::int64_t color) {
    return std::string(colorEntry(GlobaVar::ShenHe_colorBg, color));
}

std::string getFrameImgWithShowType(std::optional<std::int64_t> color, std::optional<std::int64_t> showType) {
    if (!color) {
        throw engine::ScriptError("品质框颜色不能为nil");
    }
    // An absent show type equals none of these constants, so it falls through to the ordinary
    // quality frame.
    if (showType == ItemShowType::partner || showType == ItemShowType::partnersp) {
        return getHeroBorder(*color);
    }
    if (showType == ItemShowType::shenhe) {
        return getShenHeBorder(*color);
    }
    return getQuilityBorder(*color);
}

void setFrameImg(engine::ui::ImageView* frameImage, std::optional<std::int64_t> color,
                 std::optional<std::int64_t> showType) {
    if (frameImage == nullptr || !color) {
        throw engine::ScriptError("参数传入有误");
    }
    frameImage->loadTexture(getFrameImgWithShowType(color, showType));
    // The vertical position is a share of the parent's height, so the frame must already be
    // attached to its parent when this runs; without one only the texture changes. In a parent 100
    // high, a hero frame sits at 46 and the others at 50.
    if (const engine::Node* parent = frameImage->getParent()) {
        const bool hero = showType == ItemShowType::partner || showType == ItemShowType::partnersp;
        frameImage->setPositionY(parent->getContentSize().height * (hero ? 0.46f : 0.5f));
    }
}

// The file name must carry its own extension, since nothing is appended here.
std::string getIcon(std::string_view fileName) {
    return std::string(config::dirRes::common) + std::string(fileName);
}

std::string getKnightIcon(std::string_view id) {
    return iconPath("knight/", id);
}
// Reads the same folder as getKnightIcon, so both give the same path for an id.
std::string getKnightHead(std::string_view id) {
    return iconPath("knight/", id);
}
std::string getDressIcon(std::string_view id) {
    return iconPath("dress/", id);
}
std::string getEquipmentIcon(std::string_view id) {
    return iconPath("equipment/", id);
}
std::string getTreasureIcon(std::string_view id) {
    return iconPath("treasure/", id);
}
std::string getTreasureFragmentIcon(std::string_view id) {
    return iconPath("treasure_fragment/", id);
}
std::string getWingIcon(std::string_view id) {
    return iconPath("wings/", id);
}
std::string getBasicIcon(std::string_view id) {
    return iconPath("basic/", id);
}
// Shares the "basic/" folder with getBasicIcon.
std::string getFunctionIcon(std::string_view id) {
    return iconPath("basic/", id);
}
std::string getItemIcon(std::string_view id) {
    return iconPath("item/", id);
}
std::string getJXComIcon(std::string_view id) {
    return iconPath("jxcom/", id);
}
std::string getLegonSkillIcon(std::string_view id) {
    return iconPath("ghskill/", id);
}
std::string getGodSpeedIcon(std::string_view id) {
    return iconPath("godspeed/", id);
}
std::string getJingShengTalentIcon(std::string_view id) {
    return iconPath("talent/", id);
}
std::string getHbSmallIcon(std::string_view id) {
    return iconPath("hbsmall/", id);
}
std::string getHbSpIcon(std::string_view id) {
    return iconPath("hunbing/", id);
}
std::string getHunqiIcon(std::string_view id) {
    return iconPath("hunqi/", id);
}
// Built on the picture root instead of the icon root, so the same id names a different file than
// in getEquipmentIcon.
std::string getEquipmentPictureByIconID(std::string_view id) {
    return folderPath(config::dirRes::pic, "equipment/", id);
}
std::string getTreasurePictureByIconID(std::string_view id) {
    return folderPath(config::dirRes::pic, "treasure/", id);
}

// Takes an item id, not an icon id as the path builders above do; the icon number comes from the
// equipment row. A missing row gives an empty path without a log line.
std::string getHbBigIcon(std::int64_t itemId) {
    const auto* row = equipment(itemId);
    return row == nullptr ? std::string() : iconPath("hbbig/", std::to_string(row->icon));
}

// setHeroModle builds the same path from the same row, so a change to the folder or extension has
// to be made in both places.
std::string getKnightPictureByModelID(std::int64_t modelId) {
    const auto* row = loader().row<helperdata::KnightPicPosRow>(modelId);
    return row == nullptr ? std::string() : "pic/knight/" + row->imagename + ".png";
}

std::string getBaoImage(std::int64_t equipId, std::int64_t jewelLevel) {
    const auto* row = equipment(equipId);
    // The folder depends on the equipment's position. A missing row and a position without a
    // folder both end up as no value here and share the one error below.
    const auto folder = row != nullptr ? equip_cuilian_Bao(row->pos) : std::nullopt;
    if (!folder) {
        engine::log::error("getBaoImage: no jewel folder for equipment {}", equipId);
        return "";
    }
    // Picture numbers start at 1 while levels start at 0: level 0 gives 1.png, level 9 gives
    // 10.png, and level 15 is capped at 11.png.
    const std::int64_t picture = std::min<std::int64_t>(jewelLevel + 1, 11);
    return std::string(config::dirRes::equip) + std::string(*folder) + "/" + std::to_string(picture) + ".png";
}

// Only repacks the config helper's answer; the handling of an unknown hero lives in that helper,
// not in missing().
ShowInfo getPartnerIconName(std::int64_t heroId, std::int64_t fsLevel, std::int64_t tpLevel) {
    const gamedata::PartnerIcon icon = gamedata::getPartnerIconName(heroId, fsLevel, tpLevel);
    return {icon.path, icon.name, icon.color};
}

ShowInfo getCommodityIconName(std::int64_t itemId) {
    engine::log::info("getCommodityIconName by id = {}", itemId);
    const auto* row = commodity(itemId);
    if (row == nullptr) {
        return missing("getCommodityIconName", itemId);
    }
    if (row->pos != "dress") {
        return {gamedata::commodityIconPath(*row), row->name, row->color};
    }
    // An outfit item without an outfit row keeps its name and colour but gets an empty icon path.
    const gamedata::DressRow* outfit = gamedata::outfitForItem(itemId);
    if (outfit == nullptr) {
        return {"", row->name, row->color};
    }
    // The outfit holds one icon per job, so the picture follows the player's current job, while
    // name and colour still come from the item row.
    const std::int64_t icon = outfit->comIcon[jobIndex(PlayerData::get().getJob())];
    return {"icon/" + row->iconpath + "/" + std::to_string(icon) + ".png", row->name, row->color};
}

// The show type is ignored. Outfit items get the plain icon path of their item row here, without
// the per-job choice that getCommodityIconName makes.
ShowInfo getCommodityShowInfoWithShowType(std::int64_t itemId, std::int64_t /*showType*/) {
    const auto* row = commodity(itemId);
    if (row == nullptr) {
        return missing("getCommodityShowInfoWithShowType", itemId);
    }
    return {gamedata::commodityIconPath(*row), row->name, row->color};
}

ShowInfo getEquipIconName(std::int64_t itemId) {
    const auto* row = equipment(itemId);
    return row == nullptr ? missing("getEquipIconName", itemId)
                          : ShowInfo{getEquipmentIcon(std::to_string(row->icon)), row->name, row->color};
}

// Treasures, equipment and the items of getHbIconName share the equipment table; these lookups
// differ only in the icon folder they use.
ShowInfo getFaBaoIconName(std::int64_t itemId) {
    const auto* row = equipment(itemId);
    return row == nullptr ? missing("getFaBaoIconName", itemId)
                          : ShowInfo{getTreasureIcon(std::to_string(row->icon)), row->name, row->color};
}

ShowInfo getHbIconName(std::int64_t itemId) {
    const auto* row = equipment(itemId);
    return row == nullptr ? missing("getHbIconName", itemId)
                          : ShowInfo{getHbSmallIcon(std::to_string(row->icon)), row->name, row->color};
}

ShowInfo getWingIconName(std::int64_t wingId) {
    const auto* row = loader().row<bag::WingsRow>(wingId);
    return row == nullptr ? missing("getWingIconName", wingId)
                          : ShowInfo{getWingIcon(std::to_string(row->icon)), row->name, row->color};
}

// Reads the item table, unlike getHbIconName, which reads the equipment table, so the two ids are
// not interchangeable.
ShowInfo getHbSpIconName(std::int64_t itemId) {
    const auto* row = commodity(itemId);
    return row == nullptr ? missing("getHbSpIconName", itemId)
                          : ShowInfo{getHbSpIcon(std::to_string(row->icon)), row->name, row->color};
}

// The icon column is already text here and is used without conversion, and the colour comes from
// quality_color.
ShowInfo getHunqiIconName(std::int64_t itemId) {
    const auto* row = loader().row<gamedata::HunqiBaseRow>(itemId);
    return row == nullptr ? missing("getHunqiIconName", itemId)
                          : ShowInfo{getHunqiIcon(row->icon), row->name, row->quality_color};
}

// Icon, name and quality come ready from the core hook, so no config row is read here. The strings
// are moved because face is a local about to go away.
ShowInfo getBoxEquipIconName(std::int64_t itemId) {
    CoreHooks::HiddenWeaponFace face = CoreHooks::helper().hiddenWeaponFace(itemId);
    return {std::move(face.icon), std::move(face.name), face.quality};
}

// The two levels only matter for heroes; every other reward type ignores them.
ShowInfo getRewardUiInfo(std::int64_t rewardType, std::int64_t defineId, std::int64_t fsLevel,
                         std::int64_t tpLevel) {
    switch (rewardType) {
        case RewardType::partner:
            return getPartnerIconName(defineId, fsLevel, tpLevel);
        case RewardType::equip:
            return getEquipIconName(defineId);
        case RewardType::fabao:
            return getFaBaoIconName(defineId);
        case RewardType::wing:
            return getWingIconName(defineId);
        case RewardType::commodity:
            return getCommodityIconName(defineId);
        // The reward id is an outfit id, while icons are looked up by item id. It is translated
        // through comid, and getCommodityIconName then finds the outfit again to choose the icon
        // for the job.
        case RewardType::dress: {
            const auto* outfit = loader().row<gamedata::DressRow>(defineId);
            return outfit == nullptr ? missing("getRewardUiInfo dress", defineId)
                                     : getCommodityIconName(outfit->comid);
        }
        case RewardType::aq:
            return getBoxEquipIconName(defineId);
        case RewardType::soulwp:
            return getHbIconName(defineId);
        case RewardType::soulwpsp:
            return getHbSpIconName(defineId);
        case RewardType::soultool:
            return getHunqiIconName(defineId);
        default:
            break;
    }
    // A currency or counter is shown as the item that stands for it; the given id is not used.
    const std::optional<std::int64_t> standIn = SpecialRewardTypeDefineid(rewardType);
    if (!standIn) {
        return missing("getRewardUiInfo: no item stands for reward type", rewardType);
    }
    return getCommodityIconName(*standIn);
}

// Goes through the reward type, so several show types end in the same lookup: a hero fragment and
// a plain item are both resolved as commodities.
ShowInfo getShowInfoWithShowType(std::int64_t defineId, std::int64_t showType, std::int64_t fsLevel,
                                 std::int64_t tpLevel) {
    const std::optional<std::int64_t> rewardType = itemShowType2RewardType(showType);
    if (!rewardType) {
        return missing("getShowInfoWithShowType: unknown show type", showType);
    }
    return getRewardUiInfo(*rewardType, defineId, fsLevel, tpLevel);
}

// Commodities skip the mini icon table because the type alone does not tell which item is meant.
// Any other type without a mini icon falls back to its full-size icon.
std::string getMoneyTypeMiniIcon(std::int64_t rewardType, std::int64_t defineId) {
    if (rewardType != RewardType::commodity) {
        if (const auto icon = MoneyTypeMiniIcon(rewardType)) {
            return std::string(*icon);
        }
    }
    return getRewardUiInfo(rewardType, defineId).icon;
}

// Stamina and DaliyScore are money types but are excluded here; isMoneyRewardType accepts them.
bool IsNumericRewardType(std::int64_t rewardType) {
    return MoneyType::isMember(rewardType) && rewardType != RewardType::stamina &&
           rewardType != RewardType::DaliyScore;
}

bool isMoneyRewardType(std::int64_t rewardType) {
    return MoneyType::isMember(rewardType);
}

void showFragment(engine::Node* iconWidget, std::int64_t defineId, std::int64_t rewardType) {
    if (iconWidget == nullptr) {
        return;
    }
    // An existing mark is hidden before any early return, so a cell that showed a fragment earlier
    // and now shows something else does not keep it.
    engine::Node* mark = iconWidget->getChildByName("frag");
    if (mark != nullptr) {
        mark->setVisible(false);
    }
    if (rewardType != RewardType::commodity) {
        return;
    }
    const auto* row = commodity(defineId);
    // A positive sp_partid is what makes an item count as a fragment here, not its pos word.
    if (row == nullptr || row->sp_partid <= 0) {
        return;
    }
    // Created only the first time and then found again under the name "frag", so repeated calls on
    // one cell do not stack marks. The raw pointer outlives the local image, so it relies on the
    // cell holding the child.
    if (mark == nullptr) {
        auto image = engine::ui::ImageView::create(getIcon(gamedata::kFragmentMark));
        image->setPosition(70, 70);
        iconWidget->addChild(image, 0, "frag");
        mark = image.get();
    }
    mark->setVisible(true);
}

// No value covers two cases: the item has no row, or its pos word is not in the table.
std::optional<std::int64_t> getShowTypeWithCommodity(std::int64_t itemId) {
    const auto* row = commodity(itemId);
    if (row == nullptr) {
        return std::nullopt;
    }
    // Keep the size in step with the entries. With fewer than 12, the rest would be blank words
    // paired with 0, and a row with an empty pos would match one of them.
    static const std::array<std::pair<std::string_view, std::int64_t>, 12> kinds{{
        {"nomalcom", ItemShowType::nomalcom},
        {"partnersp", ItemShowType::partnersp},
        {"equipmentsp", ItemShowType::equipmentsp},
        {"fabaosp", ItemShowType::fabaosp},
        {"wingsp", ItemShowType::wingsp},
        {"jxcom", ItemShowType::jxcom},
        {"autouse", ItemShowType::goods},
        {"dress", ItemShowType::dress},
        {"aq", ItemShowType::aq},
        {"wingbaoshi", ItemShowType::wingbaoshi},
        {"shenhe", ItemShowType::shenhe},
        {"soulwpsp", ItemShowType::soulwpsp},
    }};
    for (const auto& [word, showType] : kinds) {
        if (row->pos == word) {
            return showType;
        }
    }
    return std::nullopt;
}

// The returned id can differ from the one passed in, so callers must use the pair together rather
// than combine the show type with their original id.
std::pair<std::int64_t, std::optional<std::int64_t>> rewardType2ItemShowType(std::int64_t defineId,
                                                                             std::int64_t rewardType) {
    switch (rewardType) {
        case RewardType::partner:
            return {defineId, ItemShowType::partner};
        case RewardType::equip:
            return {defineId, ItemShowType::equipment};
        case RewardType::commodity:
            return {defineId, getShowTypeWithCommodity(defineId)};
        case RewardType::fabao:
            return {defineId, ItemShowType::fabao};
        case RewardType::wing:
            return {defineId, ItemShowType::wing};
        case RewardType::dress: {
            const auto* outfit = loader().row<gamedata::DressRow>(defineId);
            if (outfit == nullptr) {
                engine::log::error("rewardType2ItemShowType: no outfit {}", defineId);
                return {defineId, std::nullopt};
            }
            // An outfit is listed as its item, so both the id and the show type come from comid.
            return {outfit->comid, getShowTypeWithCommodity(outfit->comid)};
        }
        case RewardType::soulwp:
            return {defineId, ItemShowType::soulwp};
        case RewardType::soulwpsp:
            return {defineId, ItemShowType::soulwpsp};
        case RewardType::soultool:
            return {defineId, ItemShowType::soultool};
        default:
            return {SpecialRewardTypeDefineid(rewardType).value_or(0), ItemShowType::goods};
    }
}

// Not a strict inverse of rewardType2ItemShowType: eleven show types collapse into commodity. The
// outfit show type is among them because outfits are listed by item id, which the commodity lookup
// expects.
std::optional<std::int64_t> itemShowType2RewardType(std::int64_t showType) {
    switch (showType) {
        case ItemShowType::partner:
            return RewardType::partner;
        case ItemShowType::equipment:
            return RewardType::equip;
        case ItemShowType::fabao:
            return RewardType::fabao;
        case ItemShowType::wing:
            return RewardType::wing;
        case ItemShowType::boxequip:
            return RewardType::aq;
        case ItemShowType::soulwp:
            return RewardType::soulwp;
        case ItemShowType::soulwpsp:
            return RewardType::soulwpsp;
        case ItemShowType::soultool:
            return RewardType::soultool;
        case ItemShowType::nomalcom:
        case ItemShowType::jxcom:
        case ItemShowType::partnersp:
        case ItemShowType::equipmentsp:
        case ItemShowType::fabaosp:
        case ItemShowType::wingsp:
        case ItemShowType::dress:
        case ItemShowType::aq:
        case ItemShowType::wingbaoshi:
        case ItemShowType::shenhe:
        case ItemShowType::goods:
            return RewardType::commodity;
        default:
            return std::nullopt;
    }
}

// The returned views refer to string literals, so they stay valid for the whole run.
std::string_view tableOfShowType(std::int64_t showType) {
    switch (showType) {
        case ItemShowType::partner:
            return "partnerbase";
        case ItemShowType::equipment:
        case ItemShowType::fabao:
        case ItemShowType::soulwp:
            return "equipmentbase";
        case ItemShowType::wing:
            return "wings";
        default:
            return "commoditys";
    }
}

const gamedata::Json* getCSVDataWithShowType(std::int64_t defineId, std::int64_t showType) {
    return loader().getConfigByID(tableOfShowType(showType), defineId);
}

// This overload takes a show type as its single argument; an item id passed here would compile as
// well, since both are plain integers.
const gamedata::ConfigTable* getCSVDataWithShowType(std::int64_t showType) {
    return loader().getTable(tableOfShowType(showType));
}

// Throws on an unknown item, while isEquipmentSp and isPartnersp simply answer false. The word
// tested is the one getShowTypeWithCommodity lists as goods.
bool isSpecialCommodity(std::int64_t itemId) {
    const auto* row = commodity(itemId);
    if (row == nullptr) {
        throw engine::ScriptError("isSpecialCommodity: no item " + std::to_string(itemId));
    }
    return row->pos == "autouse";
}

bool isEquipmentSp(std::int64_t itemId) {
    const auto* row = commodity(itemId);
    return row != nullptr && row->pos == "equipmentsp";
}

bool isPartnersp(std::int64_t itemId) {
    const auto* row = commodity(itemId);
    return row != nullptr && row->pos == "partnersp";
}

FaceModel getTuPoFaceModel(std::int64_t heroId, std::int64_t tpLevel, std::int64_t fsLevel) {
    const auto* row = loader().row<gamedata::PartnerBaseRow>(heroId);
    if (row == nullptr) {
        engine::log::error("getTuPoFaceModel: no hero {}", heroId);
        return {};
    }
    // The level is capped by the number of model entries: with 5 entries, level 7 becomes 5. A
    // hero without any entries drops to 0 and takes the base ids below.
    tpLevel = std::min<std::int64_t>(tpLevel, static_cast<std::int64_t>(row->tpmodel.size()));
    // This return comes before the orange rule, so at level 0 the base ids are used whatever the
    // deification level is.
    if (tpLevel <= 0) {
        return {row->faceID, row->modelID};
    }
    const std::int64_t tpFace = tpEntry(row->tpface, tpLevel);
    const std::int64_t tpModel = tpEntry(row->tpmodel, tpLevel);
    // Orange heroes from deification level 12 prefer the up ids, then breakthrough, then base.
    // Face and model are resolved separately: with upfaceID 0, a breakthrough face 501 and base
    // face 300, the face is 501 even if the model comes from upmodelID.
    if (row->color == gamedata::ColorType::Orange && fsLevel >= 12) {
        return {firstSet({row->upfaceID, tpFace}, row->faceID),
                firstSet({row->upmodelID, tpModel}, row->modelID)};
    }
    return {firstSet({tpFace}, row->faceID), firstSet({tpModel}, row->modelID)};
}

std::optional<FaceModel> getFashionFaceModeByJob(std::int64_t dressId, int job) {
    // Zero or less means no outfit is worn, a normal case that is not logged; only a positive id
    // without a row is an error.
    if (dressId <= 0) {
        return std::nullopt;
    }
    const auto* outfit = loader().row<gamedata::DressRow>(dressId);
    if (outfit == nullptr) {
        engine::log::error("getFashionFaceMode: no outfit {}", dressId);
        return std::nullopt;
    }
    return FaceModel{outfit->faceID[jobIndex(job)], outfit->modelid[jobIndex(job)]};
}

std::optional<FaceModel> getFashionFaceMode(std::int64_t dressId, std::optional<int> job) {
    return getFashionFaceModeByJob(dressId, job.value_or(PlayerData::get().getJob()));
}

FaceModel getKnightIconAndModel(const std::string& uuid, std::int64_t heroId, std::int64_t tpLevel,
                                std::int64_t fsLevel) {
    if (uuid.empty() || heroId == 0) {
        throw engine::ScriptError("uuid、defineid不能为nil.");
    }
    // Only the hero in the first line-up slot wears the outfit. Any other hero gets outfit id 0,
    // which yields no outfit face and leads on to the breakthrough lookup.
    const std::string mainHero = BagServices::lineup().lineupUuid(1, FormationPosType::partner);
    const std::int64_t dressId =
        !mainHero.empty() && uuid == mainHero ? CoreHooks::helper().lineupDressId() : 0;
    if (const auto outfit = getFashionFaceMode(dressId)) {
        return *outfit;
    }
    return getTuPoFaceModel(heroId, tpLevel, fsLevel);
}

void setHeroModle(engine::ui::Widget* widget, std::int64_t modelId) {
    const auto* row = loader().row<helperdata::KnightPicPosRow>(modelId);
    if (widget == nullptr || row == nullptr) {
        return;
    }
    const std::string picture = "pic/knight/" + row->imagename + ".png";
    // A panel takes the picture as its background and is done; the anchor adjustment below applies
    // to image views only.
    if (auto* panel = dynamic_cast<engine::ui::Layout*>(widget)) {
        panel->setBackGroundImage(picture);
        return;
    }
    auto* image = dynamic_cast<engine::ui::ImageView*>(widget);
    if (image == nullptr) {
        return;
    }
    // Makes the widget take the size of its texture. It has to be set before the size is read,
    // since the anchor is computed from the picture's dimensions.
    image->ignoreContentAdaptWithSize(true);
    image->loadTexture(picture);
    const engine::Size size = image->getContentSize();
    // Guards the division when the picture has no size; the anchor then stays as it was.
    if (size.width > 0 && size.height > 0) {
        // Converts the row's pixel offset into a fraction of the picture, ignoring its sign: x of
        // -120 in a picture 400 wide gives 0.3.
        image->setAnchorPoint({static_cast<float>(std::abs(row->x)) / size.width,
                               static_cast<float>(std::abs(row->y)) / size.height});
    }
}

// A nonzero id without a picture row still returns an image, only with no texture loaded, because
// setHeroModle leaves quietly.
engine::ui::ImageView::Ptr getHeroImg(std::int64_t modelId) {
    if (modelId == 0) {
        throw engine::ScriptError("getHeroImg: a model id is required");
    }
    auto image = engine::ui::ImageView::create();
    setHeroModle(image.get(), modelId);
    return image;
}

// The outfit's face wins over the main hero's own. With neither an outfit nor a main hero, 0 is
// stored and returned.
std::int64_t updateMainPartnerIconAndModel() {
    std::int64_t icon = 0;
    if (const auto outfit = getFashionFaceMode(CoreHooks::helper().lineupDressId())) {
        icon = outfit->face;
    } else if (const bag::HeroPtr hero = BagServices::mainHero()) {
        icon = getTuPoFaceModel(hero->data.defineid, hero->data.tplevel, hero->data.fslevel).face;
    }
    // Stored before the event is sent, so listeners that read the player state see the new icon.
    // The event goes out even when the icon has not changed.
    PlayerData::get().icon = icon;
    EventManager::sendEvent(EVT::UPDATE_PRO);
    return icon;
}

std::string getNameByTpLevel(const std::string& name, std::int64_t tpLevel, bool plain) {
    // Text ids for levels 2 to 18 in order. They are not consecutive, so they cannot be computed
    // from the level: level 7 reads 110027 but level 8 reads 110188.
    static constexpr std::array<std::int64_t, 17> kPrefixes{110022, 110023, 110024, 110025, 110026, 110027,
                                                            110188, 110189, 110190, 110654, 110655, 110656,
                                                            110657, 110658, 112026, 112027, 112028};
    // These bounds must match the table, 17 entries at index level minus 2. A level above 18 gives
    // the bare name, not the last prefix.
    if (plain || tpLevel < 2 || tpLevel > 18) {
        return name;
    }
    return gamedata::getConsStr(kPrefixes[static_cast<std::size_t>(tpLevel - 2)]) + name;
}

}  // namespace GlobalFun
