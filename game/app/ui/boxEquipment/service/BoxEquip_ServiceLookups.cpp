// The hidden-weapon lookups: everything the screens show and check before a request, read from the tables
// and the store on every call.

#include "app/global/PackagedArmatures.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/SkillTables.h"
#include "app/public/config/TextFormat.h"
#include "app/public/enum/AttributeWeight.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/handbook/Handbook.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <map>

namespace BoxEquip_Service {
namespace {

// Positions in the value lists: 1 to 4 the attributes, then the bonuses.
constexpr std::size_t kLevelBonusPos = 5;
constexpr std::size_t kStageBonusPos = 5;
// The base list carries both bonuses, damage at 5 and protection at 6, while a level list and a
// stage list each carry one bonus, at 5. Position 5 therefore means damage in a base or level list
// but protection in a stage list.
constexpr std::size_t kBaseDamagePos = 5;
constexpr std::size_t kBaseProtectPos = 6;
// The order is the column order of the value lists: the key at index 0 belongs to position 1, so
// "mdef" is position 4. Reordering the keys would relabel the values.
constexpr const char* kBoxAttrKeys[] = {"atk", "maxhp", "def", "mdef"};
constexpr const char* kDamageBonusName = "伤害加成";
constexpr const char* kProtectBonusName = "护佑加成";

// Logs before throwing, so the text is on record even when a caller catches the error, as
// infoSheetOf does. Being noreturn, it lets lookups end in a raise without a return value.
[[noreturn]] void raise(std::string text) {
    engine::log::error("{}", text);
    throw engine::ScriptError(text);
}

// Positions count from 1, and one outside the list reads as 0. A table row with a short list thus
// adds nothing for the missing positions instead of failing: position 5 of a four-value list gives
// 0.
double boxValueAt(const std::vector<double>& list, std::size_t position) {
    return position >= 1 && position <= list.size() ? list[position - 1] : 0;
}

// The base of the UUID lookups. It returns a reference to the map entry, not a copy, so callers
// use it at once and don't hold it across a change to the store; getBoxEquipDataCpyByUUID is for
// those who need to keep the data.
const pkt::AQItem& storedBox(const std::string& uuid) {
    const auto& all = BoxEquip_boxData::getInstance().getAllBoxEquip();
    const auto found = all.find(uuid);
    if (found == all.end()) {
        raise("error, do not have box equipment which uuid is:" + uuid);
    }
    return found->second;
}

const gamedata::CommodityRow& pieceRow(std::int64_t piece) {
    const auto* row = gamedata::loader().row<gamedata::CommodityRow>(piece);
    if (row == nullptr) {
        raise(gamedata::formatText("Do not have box piece which defineid is:%d", {piece}));
    }
    // Other commodities share this table, so an existing row isn't enough: its `pos` must also
    // mark it as a hidden-weapon piece.
    if (row->pos != "aq") {
        raise(gamedata::formatText("The defineid:%d is not a defineid of box piece", {piece}));
    }
    return *row;
}

// The rows of a path, ascending by level.
std::vector<const gamedata::AnqiLvupRow*> boxLevelRows(std::int64_t uppath) {
    // Scans the whole table for the path. The result is empty when the path has no rows, so
    // callers check before using the last one.
    std::vector<const gamedata::AnqiLvupRow*> rows;
    for (const auto& [key, row] : gamedata::loader().table<gamedata::AnqiLvupRow>().rows()) {
        if (row->uppath == uppath) {
            rows.push_back(row.get());
        }
    }
    // maxUpLevelAt and isNeedBreakThroughNow depend on this order: they take the last row as the
    // highest level and the first matching row as the nearest breakthrough.
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->level < b->level; });
    return rows;
}

std::vector<const gamedata::AnqiUpstageRow*> boxStageRows(std::int64_t uppath) {
    std::vector<const gamedata::AnqiUpstageRow*> rows;
    for (const auto& [key, row] : gamedata::loader().table<gamedata::AnqiUpstageRow>().rows()) {
        if (row->uppath == uppath) {
            rows.push_back(row.get());
        }
    }
    // getBoxEquipUpstageInfos passes this order on to its callers, so its entries run from the
    // lowest stage up.
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->stage < b->stage; });
    return rows;
}

// The position must be 1 to 4, because it indexes the key array without a check. Bonuses, at 5 and
// 6, are built as BonusEntry instead.
AttrEntry boxAttrEntry(std::size_t position, double value) {
    const std::string key = kBoxAttrKeys[position - 1];
    return {key, GlobalFun::ProtyName(key), value};
}

// Positions 1 to 4 present in the list; a shorter list gives only what it has.
std::vector<AttrEntry> boxAttrsOf(const std::vector<double>& values) {
    std::vector<AttrEntry> entries;
    for (std::size_t position = 1; position <= 4 && position <= values.size(); ++position) {
        entries.push_back(boxAttrEntry(position, values[position - 1]));
    }
    return entries;
}

// Turns one table cost into what a window shows, along with the amount the player holds now.
// `ownPiece` is the commodity that stands in for a cost with id 0; passing 0 turns the
// substitution off.
CostEntry boxCostEntry(const gamedata::RewardRecord& use, std::int64_t ownPiece) {
    CostEntry entry;
    entry.castNeed = use.num;
    entry.rewardType = use.enctype;
    if (use.enctype == RewardType::commodity) {
        // A commodity cost with id 0 means the weapon's own piece. With ownPiece 5001, a cost of
        // id 0 and num 20 becomes 20 of commodity 5001, so weapons sharing a stage path can each
        // pay in their own pieces.
        entry.defineid = use.id == 0 && ownPiece != 0 ? ownPiece : use.id;
        const auto* row = gamedata::loader().row<gamedata::CommodityRow>(entry.defineid);
        entry.name = row != nullptr ? row->name : "";
        entry.iconFullPath = GlobalFun::getCommodityIconName(entry.defineid).icon;
        if (use.id == 0 && ownPiece != 0) {
            entry.IhaveCount = getBoxPieceCount(entry.defineid);
        } else {
            // Other commodities are counted under the show type found for them; if none is found,
            // the player counts as holding 0 and the cost reads as unaffordable.
            const std::optional<std::int64_t> showType = GlobalFun::getShowTypeWithCommodity(entry.defineid);
            entry.IhaveCount = showType ? InventoryData::get().GetItemCount(*showType, entry.defineid) : 0;
        }
        return entry;
    }
    // For other reward types the id comes from the type itself, not from `use.id`, and is 0 if the
    // type has none. The same id then serves the name and the held count.
    entry.defineid = SpecialRewardTypeDefineid(use.enctype).value_or(0);
    entry.name = GlobalFun::getRewardUiInfo(use.enctype, entry.defineid).name;
    entry.iconFullPath = std::string(MoneyTypeMiniIcon(use.enctype).value_or(""));
    entry.IhaveCount =
        static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::goods, entry.defineid));
    return entry;
}

// Unlike the icon lookup, this doesn't check that the picture file exists, and it raises when the
// weapon row is missing.
std::string boxPicture(std::int64_t id, const char* folder) {
    return "icon/" + std::string(folder) + boxEquipRow(id).icon + ".png";
}

}  // namespace

// ---- rows ----

const gamedata::AnqiBaseRow& boxEquipRow(std::int64_t defineid) {
    const auto* row = gamedata::loader().row<gamedata::AnqiBaseRow>(defineid);
    if (row == nullptr) {
        raise(gamedata::formatText("Do not have box equipment which defineid is:%d", {defineid}));
    }
    return *row;
}

const gamedata::AnqiLvupRow& levelRowOf(std::int64_t defineid, std::int64_t level) {
    const gamedata::AnqiBaseRow& weapon = boxEquipRow(defineid);
    // Checked before the key is formed, since `uppath` plus 0 or less would point outside this
    // path's level rows.
    if (level < 1) {
        raise(gamedata::formatText("匣兵器%d没有强化等级%d的配置", {defineid, level}));
    }
    // A level row's key is the path plus the level: path 1000 at level 7 is row 1007.
    const auto* row = gamedata::loader().row<gamedata::AnqiLvupRow>(weapon.uppath + level);
    if (row == nullptr) {
        raise(gamedata::formatText("没有在匣兵器强化配置表中找到匣兵器defineid为%d,强化等级为%d的配置",
                                   {defineid, level}));
    }
    // The sum can land on a row of a different path. With paths 1000 and 1100, level 101 of the
    // first gives key 1101, which is level 1 of the second; the mismatch raises instead of
    // returning foreign values.
    if (row->level != level) {
        raise(gamedata::formatText("配置表错误，匣兵器%d, 强化等级%d, 找到的升级配置的等级为%d",
                                   {defineid, level, row->level}));
    }
    return *row;
}

const gamedata::AnqiUpstageRow& stageRowOf(std::int64_t defineid, std::int64_t stage) {
    const gamedata::AnqiBaseRow& weapon = boxEquipRow(defineid);
    // Stage rows are matched by path and stage rather than by a computed key, so their keys need
    // no particular numbering. Stage 0 finds a row only if the table has one, which is why the
    // calculations skip it.
    for (const auto* row : boxStageRows(weapon.uppath)) {
        if (row->stage == stage) {
            return *row;
        }
    }
    raise(gamedata::formatText("do not have stageup data for stage:%d of box equip which defineid is:%d",
                               {stage, defineid}));
}

// ---- names and pictures ----

std::string getBoxIconFullPathByDefineid(std::int64_t id) {
    const auto* row = gamedata::loader().row<gamedata::AnqiBaseRow>(id);
    if (row != nullptr) {
        // The .png is preferred and .pvr.ccz is the fallback. If neither file exists or the row is
        // missing, the result is an empty path and a logged error, not a raise, so a missing
        // picture doesn't stop the screen.
        for (const char* suffix : {".png", ".pvr.ccz"}) {
            const std::string path = "icon/anqiitem/" + row->icon + suffix;
            if (engine::FileUtils::get().isFileExist(path)) {
                return path;
            }
        }
    }
    engine::log::error("do not find icon for defineid:{}", id);
    return "";
}

std::string getBoxIconFullPathByUUID(const std::string& uuid) {
    return getBoxIconFullPathByDefineid(storedBox(uuid).defineid);
}

std::string getBoxImageFullPathByDefineid(std::int64_t id) {
    return boxPicture(id, "anqitujian/");
}

std::string getBigImageFullPathByDefineid(std::int64_t id) {
    return boxPicture(id, "anqibig/");
}

std::string getBoxEquipNameByDefineid(std::int64_t id) {
    const auto* row = gamedata::loader().row<gamedata::AnqiBaseRow>(id);
    // An unknown id and an empty name both give the placeholder, so this never raises for a
    // missing row. getBoxEquipNameByUUID still raises when the UUID isn't stored.
    return row != nullptr && !row->name.empty() ? row->name : "unknow name";
}

// Works from the item handed in rather than from the store, so the weapon need not be one the
// player owns.
InfoSheet infoSheetOf(const pkt::AQItem& weapon) {
    InfoSheet sheet;
    try {
        for (const AttrEntry& entry :
             calculateBoxEquipPropertyAt(weapon.defineid, weapon.stage, weapon.level)) {
            // Values are rounded down for display only: 120.9 shows as 120, while the lookups keep
            // the fraction.
            sheet.attributes.push_back(entry.proName + ":" + std::to_string(engine::floorWhole(entry.value)));
        }
        sheet.stageBonus = calculateBoxEquipUpStagePlusAttr(weapon.defineid, weapon.stage).value;
        for (const std::int64_t skill : getBoxEquipActivedSkillList(weapon.defineid, weapon.stage)) {
            // getBoxEquipActivedSkillList fills a missing skill with 0, which has no text to show.
            if (skill != 0) {
                const SkillInfo info = getSkillInfoBySkillDefineid(skill);
                sheet.skills.emplace_back(info.skillType, info.des);
            }
        }
    } catch (const engine::ScriptError& error) {
        // One missing row empties the whole sheet. Lines already gathered are dropped, so the
        // caller sees either a complete sheet or an empty one.
        engine::log::error("hidden weapon {}: nothing to show of it ({})", weapon.uuid, error.what());
        return {};
    }
    return sheet;
}

std::string getBoxEquipNameByUUID(const std::string& uuid, bool withStage) {
    const pkt::AQItem& item = storedBox(uuid);
    std::string name = getBoxEquipNameByDefineid(item.defineid);
    if (withStage && item.stage > 0) {
        name += "+" + std::to_string(item.stage);
    }
    return name;
}

std::string getBoxEquipDesByUUID(const std::string& uuid) {
    const gamedata::AnqiBaseRow& row = boxEquipRow(storedBox(uuid).defineid);
    return row.description.empty() ? "unknow des" : row.description;
}

// Gives 0 for an unknown weapon, whereas the UUID form below goes through boxEquipRow and raises.
std::int64_t getBoxEquipQualityByDefineid(std::int64_t id) {
    const auto* row = gamedata::loader().row<gamedata::AnqiBaseRow>(id);
    return row != nullptr ? row->quality_color : 0;
}

std::int64_t getBoxEquipQualityByUUID(const std::string& uuid) {
    return boxEquipRow(storedBox(uuid).defineid).quality_color;
}

std::int64_t getBoxEquipDefineidByUUID(const std::string& uuid) {
    return storedBox(uuid).defineid;
}

std::int64_t getBoxEquipLevel(const std::string& uuid) {
    return storedBox(uuid).level;
}

std::int64_t getBoxEquipStage(const std::string& uuid) {
    return storedBox(uuid).stage;
}

pkt::AQItem getBoxEquipDataCpyByUUID(const std::string& uuid) {
    return storedBox(uuid);
}

std::int64_t boxEquipLevelToShowLevel(std::int64_t level) {
    // Integer division takes one off for each full eleven levels: 10 stays 10, 11 also shows 10,
    // 12 shows 11, 21 shows 20 and 22 shows 20 again. Every eleventh stored level thus leaves the
    // shown level unchanged.
    return level - level / 11;
}

engine::Armature::Ptr createBoxEquipArmatureByDefineid(std::int64_t defineid, const std::string& movement) {
    const auto* row =
        gamedata::loader().requireRow<gamedata::AnqiBaseRow>(defineid, "hidden-weapon animation");
    // A missing row yields a null armature here, so callers must test the result before using it.
    if (row == nullptr) {
        return nullptr;
    }
    // The effect file is added first, so that the armature named in the row is available when it
    // is created on the next line.
    PackagedArmatures::addFile(GlobalFun::effectFilePath(row->armature_name));
    engine::Armature::Ptr armature = engine::Armature::create(row->armature_name);
    armature->getAnimation().play(movement, -1, 1);
    return armature;
}

engine::Armature::Ptr createBoxEquipArmatureByUUID(const std::string& uuid, const std::string& movement) {
    return createBoxEquipArmatureByDefineid(storedBox(uuid).defineid, movement);
}

// ---- pieces ----

std::string getBoxPieceName(std::int64_t piece) {
    return pieceRow(piece).name;
}

std::int64_t getBoxPieceNameQuality(std::int64_t piece) {
    return pieceRow(piece).color;
}

std::string getBoxPieceDescription(std::int64_t piece) {
    return pieceRow(piece).describe;
}

std::int64_t getBoxPieceComposeTargetDefineid(std::int64_t piece) {
    // Doesn't use pieceRow, so an unknown id gives 0 instead of raising; the compose checks can
    // then ask about any id.
    const auto* row = gamedata::loader().row<gamedata::CommodityRow>(piece);
    return row != nullptr ? row->sp_target : 0;
}

std::int64_t getBoxPieceCount(std::int64_t piece) {
    return GlobalFun::getCountById(ItemShowType::aq, piece);
}

std::int64_t getBoxPieceCountNeedForCompose(std::int64_t piece) {
    // Follows piece, then `sp_target`, then the weapon row, then its `composeuse` count, so the
    // price belongs to the weapon and not to the piece.
    const auto* weapon =
        gamedata::loader().row<gamedata::AnqiBaseRow>(getBoxPieceComposeTargetDefineid(piece));
    return weapon != nullptr ? weapon->composeuse.num : 0;
}

std::string getBoxPieceIconFullPath(std::int64_t piece) {
    return getBoxIconFullPathByDefineid(pieceRow(piece).sp_target);
}

bool isBoxPieceCanCompose(std::int64_t piece) {
    const std::int64_t need = getBoxPieceCountNeedForCompose(piece);
    // The test for a positive need matters: without it, a piece with no weapon row would need 0,
    // and holding 0 would count as enough.
    return need > 0 && getBoxPieceCount(piece) >= need;
}

bool isAnyBoxPieceCanComposeInPlayerBag() {
    for (const auto& [id, stack] : InventoryData::get().stacks(ItemShowType::aq)) {
        if (isBoxPieceCanCompose(id)) {
            return true;
        }
    }
    return false;
}

// ---- levels, stages and costs ----

std::int64_t getBoxEquipMaxUplevelByUUID(const std::string& uuid) {
    // Stays 0 when the path has no level rows.
    std::int64_t highest = 0;
    for (const auto* row : boxLevelRows(boxEquipRow(storedBox(uuid).defineid).uppath)) {
        highest = std::max(highest, row->level);
    }
    return highest;
}

std::int64_t maxUpLevelAt(std::int64_t defineid, std::int64_t level) {
    const std::vector<const gamedata::AnqiLvupRow*> rows = boxLevelRows(boxEquipRow(defineid).uppath);
    for (const auto* row : rows) {
        // With breakthrough rows at 11 and 22, level 5 is capped at 10, and so is level 10; level
        // 11 is capped at 21. Because the comparison is strict, a weapon that has just broken
        // through gets the next cap at once.
        if (row->is_breakthrough && row->level > level) {
            return row->level - 1;
        }
    }
    // Past the last breakthrough the cap is the top row itself, with nothing subtracted.
    return rows.empty() ? 0 : rows.back()->level;
}

std::int64_t getBoxEquipCurrentMaxUpLevelByUUID(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    return maxUpLevelAt(item.defineid, item.level);
}

std::int64_t getBoxEquipNextMaxUpLevelByUUID(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    // Asks for the cap as if the next level were already reached. With breakthroughs at 11 and 22,
    // a weapon at 10 gets 21, the cap after breaking through, while one at 5 still gets 10.
    return maxUpLevelAt(item.defineid, static_cast<std::int64_t>(item.level) + 1);
}

bool isNeedBreakThroughNow(std::int64_t defineid, std::int64_t level) {
    const std::vector<const gamedata::AnqiLvupRow*> rows = boxLevelRows(boxEquipRow(defineid).uppath);
    // Above the top level there is nothing to break through. Answering false here keeps levelRowOf
    // from raising for a fully strengthened weapon.
    if (rows.empty() || level > rows.back()->level) {
        return false;
    }
    return levelRowOf(defineid, level).is_breakthrough;
}

bool isNeedBreakThroughNowForUUID(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    // The flag sits on the row of the level to be reached, hence the plus one: a weapon at 10
    // needs a breakthrough when row 11 is marked.
    return isNeedBreakThroughNow(item.defineid, static_cast<std::int64_t>(item.level) + 1);
}

std::int64_t getBoxEquipMaxMasterLevel() {
    // Integer division: one master level for each five full player levels, so player level 34
    // gives 6.
    return PlayerData::get().getLevel() / 5;
}

std::vector<CostEntry> getUplevelCast(std::int64_t defineid, std::int64_t level) {
    std::vector<CostEntry> costs;
    // `level` is the level being bought, not the current one. No own piece is passed, so a cost
    // with id 0 isn't replaced as it is for stages.
    for (const gamedata::RewardRecord& use : levelRowOf(defineid, level).use) {
        costs.push_back(boxCostEntry(use, 0));
    }
    return costs;
}

std::vector<CostEntry> getUplevelCastByUUID(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    // Raises at the highest level, since the next one has no row; callers should compare with the
    // maximum first.
    return getUplevelCast(item.defineid, static_cast<std::int64_t>(item.level) + 1);
}

std::int64_t getQhCount(const std::string& uuid) {
    const pkt::AQItem item = storedBox(uuid);
    const std::int64_t level = item.level;
    // The count stops at the current cap, so a weapon standing right before a breakthrough gets 0
    // steps.
    const std::int64_t steps = maxUpLevelAt(item.defineid, level) - level;
    struct Running {
        std::int64_t needed = 0;
        std::int64_t held = 0;
    };
    // Sums the need per item over successive levels, because each level's cost alone would ignore
    // what the earlier levels have already used up.
    std::map<std::int64_t, Running> totals;
    for (std::int64_t k = 1; k <= steps; ++k) {
        for (const CostEntry& cost : getUplevelCast(item.defineid, level + k)) {
            // The held amount is recorded when an item first appears and stays fixed; only the
            // need grows. Holding 250 against costs of 100, 120 and 140, the need runs 100, 220,
            // 360, so the third level fails and the answer is 2.
            auto [at, added] = totals.try_emplace(cost.defineid, Running{0, cost.IhaveCount});
            at->second.needed += cost.castNeed;
            if (at->second.needed > at->second.held) {
                return k - 1;
            }
        }
    }
    // A stored level above the highest row makes `steps` negative, which is reported as 0.
    return std::max<std::int64_t>(steps, 0);
}

std::int64_t getBoxEquipMaxUpstageByUUID(const std::string& uuid) {
    std::int64_t highest = 0;
    for (const auto* row : boxStageRows(boxEquipRow(storedBox(uuid).defineid).uppath)) {
        highest = std::max(highest, row->stage);
    }
    return highest;
}

std::vector<CostEntry> getUpStageCast(std::int64_t defineid, std::int64_t stage) {
    // The weapon's own piece is the commodity that composes it; boxCostEntry puts it in place of
    // id 0 in the shared stage rows.
    const std::int64_t ownPiece = boxEquipRow(defineid).composeuse.id;
    std::vector<CostEntry> costs;
    for (const gamedata::RewardRecord& use : stageRowOf(defineid, stage).use) {
        costs.push_back(boxCostEntry(use, ownPiece));
    }
    return costs;
}

std::vector<CostEntry> getUpStageCastByUUID(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    // The price is stored on the row of the stage to be reached, so at the last stage this raises.
    return getUpStageCast(item.defineid, static_cast<std::int64_t>(item.stage) + 1);
}

std::vector<StageEntry> getBoxEquipUpstageInfos(std::int64_t defineid) {
    std::vector<StageEntry> entries;
    for (const auto* row : boxStageRows(boxEquipRow(defineid).uppath)) {
        // Reads `upvalue`, what this one stage lists, whereas the property calculation adds
        // `upvalue_total`. Keep the two apart, or a stage list would show accumulated values.
        entries.push_back({boxAttrsOf(row->upvalue),
                           row->stage,
                           {kProtectBonusName, boxValueAt(row->upvalue, kStageBonusPos)},
                           row->upvalue_des});
    }
    return entries;
}

MasterTotal masterTotalAt(std::int64_t defineid, std::int64_t level) {
    // A weapon that was never strengthened has level 0, which has no row, so level 1's row is read
    // instead of raising.
    const gamedata::AnqiLvupRow& row = levelRowOf(defineid, std::max<std::int64_t>(level, 1));
    return {boxAttrsOf(row.total_master_plus_attr),
            row.master_level,
            {kDamageBonusName, boxValueAt(row.total_master_plus_attr, kLevelBonusPos)}};
}

MasterTotal getBoxEquipMasterTotalInfoAtAGevenLevelByUUID(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    return masterTotalAt(item.defineid, item.level);
}

namespace {

MasterEntry boxMasterEntry(const gamedata::AnqiLvupRow& row) {
    // The values are assigned by position and must follow the field order of MasterEntry:
    // `row.level` is the level that activates the master and `row.master_level` its rank. Both are
    // integers, so swapping them would still compile.
    return {boxAttrsOf(row.master_plus_attr),
            row.level,
            row.master_level,
            {kDamageBonusName, boxValueAt(row.master_plus_attr, kLevelBonusPos)}};
}

}  // namespace

std::vector<MasterEntry> getBoxEquipMasterInfos(std::int64_t defineid) {
    std::vector<MasterEntry> entries;
    for (const auto* row : boxLevelRows(boxEquipRow(defineid).uppath)) {
        if (row->is_equip_master) {
            entries.push_back(boxMasterEntry(*row));
        }
    }
    // Rows arrive by ascending level, and the stable sort keeps that order between entries of
    // equal master level.
    std::stable_sort(entries.begin(), entries.end(), [](const MasterEntry& a, const MasterEntry& b) {
        return a.masterLevel < b.masterLevel;
    });
    return entries;
}

MasterEntry getBoxEquipUpstageInfoAtGivenLevel(std::int64_t defineid, std::int64_t level) {
    const gamedata::AnqiLvupRow& row = levelRowOf(defineid, level);
    // Level rows exist for ordinary levels too, so finding the row isn't enough: it must be marked
    // as one that raises the master.
    if (!row.is_equip_master) {
        raise(gamedata::formatText("匣兵器%d, 对应强化等级%d, 并不是存在强化大师提升", {defineid, level}));
    }
    return boxMasterEntry(row);
}

// ---- attributes and bonuses ----

std::vector<AttrEntry> calculateBoxEquipPropertyAt(std::int64_t defineid, std::int64_t stage,
                                                   std::int64_t level) {
    // The result is base plus one level row plus one stage row. With atk 100 in the base, 250 in
    // the level's total and 40 in the stage's, it is 390. Only one row of each kind is added, so
    // `upvalue_total` must already include the lower levels and stages.
    const gamedata::AnqiBaseRow& weapon = boxEquipRow(defineid);
    std::array<double, 4> values{};
    for (std::size_t position = 1; position <= 4; ++position) {
        values[position - 1] = boxValueAt(weapon.basevalue, position);
    }
    // Level 0 and stage 0 are the untouched weapon and have no rows; skipping them leaves the base
    // values, which is what getBoxEquipBaseProperty asks for.
    if (level != 0) {
        const auto* row = gamedata::loader().row<gamedata::AnqiLvupRow>(weapon.uppath + level);
        if (row == nullptr) {
            raise(gamedata::formatText(
                "do not have levelup data for level:%d of box equip which defineid is:%d",
                {level, defineid}));
        }
        for (std::size_t position = 1; position <= 4; ++position) {
            values[position - 1] += boxValueAt(row->upvalue_total, position);
        }
    }
    if (stage != 0) {
        const gamedata::AnqiUpstageRow& row = stageRowOf(defineid, stage);
        for (std::size_t position = 1; position <= 4; ++position) {
            values[position - 1] += boxValueAt(row.upvalue_total, position);
        }
    }
    std::vector<std::string> keys(std::begin(kBoxAttrKeys), std::end(kBoxAttrKeys));
    std::vector<AttrEntry> entries;
    for (const std::string& key : AttributeWeight::order(keys)) {
        // The ordered keys no longer match the order of `values`, so each key's place in the
        // unsorted list is looked up to recover its position.
        const auto at = std::find(keys.begin(), keys.end(), key);
        const auto position = static_cast<std::size_t>(at - keys.begin()) + 1;
        entries.push_back(boxAttrEntry(position, values[position - 1]));
    }
    return entries;
}

std::vector<AttrEntry> calculateBoxEquipPorperty(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    return calculateBoxEquipPropertyAt(item.defineid, item.stage, item.level);
}

std::vector<AttrEntry> getBoxEquipBaseProperty(std::int64_t defineid) {
    return calculateBoxEquipPropertyAt(defineid, 0, 0);
}

std::vector<AttrEntry> getNextUplevelBoxEquipPropertiesByUUID(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    // Previews one more level at the present stage. It raises at the highest level, where no
    // further row exists.
    return calculateBoxEquipPropertyAt(item.defineid, item.stage, static_cast<std::int64_t>(item.level) + 1);
}

BonusEntry calculateBoxEquipUpLevelPlusAttr(std::int64_t defineid, std::int64_t level) {
    double value = boxValueAt(boxEquipRow(defineid).basevalue, kBaseDamagePos);
    if (level > 0) {
        // Damage grows with level only; the stage has no part in it, just as the level has none in
        // the protection bonus below.
        value += boxValueAt(levelRowOf(defineid, level).upvalue_total, kLevelBonusPos);
    }
    return {kDamageBonusName, value};
}

BonusEntry getBoxEquipUpLevelPlusAttrByUUID(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    return calculateBoxEquipUpLevelPlusAttr(item.defineid, item.level);
}

BonusEntry calculateBoxEquipUpStagePlusAttr(std::int64_t defineid, std::int64_t stage) {
    double value = boxValueAt(boxEquipRow(defineid).basevalue, kBaseProtectPos);
    if (stage > 0) {
        // Base and stage lists hold this bonus at different positions: 0.03 at position 6 of the
        // base and 0.02 at position 5 of the stage total give 0.05.
        value += boxValueAt(stageRowOf(defineid, stage).upvalue_total, kStageBonusPos);
    }
    return {kProtectBonusName, value};
}

BonusEntry getBoxEquipUpstagePlusAttrByUUID(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    return calculateBoxEquipUpStagePlusAttr(item.defineid, item.stage);
}

BonusEntry getBoxEquipUpStagePlusAttrBaseByUUID(const std::string& uuid) {
    return calculateBoxEquipUpStagePlusAttr(storedBox(uuid).defineid, 0);
}

// ---- skills and sets ----

std::vector<std::int64_t> getBoxEquipSkillList(std::int64_t defineid) {
    return boxEquipRow(defineid).skilllist;
}

std::vector<std::int64_t> getBoxEquipActivedSkillList(std::int64_t defineid, std::int64_t stage) {
    const std::vector<std::int64_t>& skills = boxEquipRow(defineid).skilllist;
    // Entries count from 1, and one outside the list gives 0, so the result has two elements
    // whatever the list's length.
    const auto at = [&](std::int64_t entry) {
        return entry >= 1 && static_cast<std::size_t>(entry) <= skills.size()
                   ? skills[static_cast<std::size_t>(entry) - 1]
                   : 0;
    };
    // Entry 1 is the weapon's own skill and the stage skills start at entry 2: stage 0 takes entry
    // 2 and stage 3 takes entry 5. Only the current stage's skill is given, not those of earlier
    // stages.
    return {at(1), at(stage + 2)};
}

std::vector<std::int64_t> getActivedSkillListByUUID(const std::string& uuid) {
    const pkt::AQItem& item = storedBox(uuid);
    return getBoxEquipActivedSkillList(item.defineid, item.stage);
}

namespace {

struct BoxSkillText {
    std::string skillname;
    std::int64_t SkillType = 1;
    std::string skilldesc;
};
// The members are listed under their column names, so renaming one here would break the match with
// the `skill` table.
HG_CONFIG_ROW(BoxSkillText, skillname, SkillType, skilldesc);

}  // namespace

// Name and description are resolved separately, so a skill without a row can still have a
// description. Text that can't be found is replaced by a message naming the id, which the window
// then shows.
SkillInfo getSkillInfoBySkillDefineid(std::int64_t skillId) {
    SkillInfo info;
    const std::optional<BoxSkillText> row = baseinfo::readColumns<BoxSkillText>("skill", skillId);
    if (row) {
        info.name = row->skillname;
        info.skillType = row->SkillType;
    } else {
        info.name = gamedata::formatText("do not find skill name in skill for skillid: %d", {skillId});
    }
    // The description from skillDescription comes first; the row's own `skilldesc` is used only
    // when there is none.
    if (const std::string* grown = gamedata::skillDescription(skillId, 0)) {
        info.des = *grown;
    } else if (row && !row->skilldesc.empty()) {
        info.des = row->skilldesc;
    } else {
        info.des =
            gamedata::formatText("do not find skill description in growSkillDesc for skillid:%d", {skillId});
    }
    return info;
}

std::pair<std::vector<SetInfo>, SetTotals> getMyBoxEquipGroupInfos() {
    // Membership is judged by the handbook's record, not by the weapons in the store, so a set's
    // state doesn't depend on what the bag holds now.
    const std::set<std::int64_t>& owned = handbook::recorded(HandBook::aq);
    std::vector<SetInfo> sets;
    for (const auto& [key, row] : gamedata::loader().table<gamedata::AnqiTaozhuangRow>().rows()) {
        SetInfo set;
        set.groupDefineid = row->defineid;
        set.groupName = row->Name;
        // Starts true and is combined with each member, so one weapon not collected makes it false
        // for good: collected, missing, collected gives false.
        set.isActive = true;
        for (const auto& [typeKey, weapon] : gamedata::loader().table<gamedata::AnqiBaseRow>().rows()) {
            if (weapon->unit == row->defineid) {
                const bool collected = owned.contains(weapon->defineid);
                set.allBoxEquip.push_back({weapon->defineid, collected});
                set.isActive = set.isActive && collected;
            }
        }
        for (const auto& [name, value] : row->AddValue) {
            const std::string shortName(name);
            const std::string shown = GlobalFun::ProtyName(shortName);
            // When no display name is known, the short name is shown so the line isn't blank.
            set.upvalues.push_back({shortName, shown.empty() ? shortName : shown, value});
        }
        sets.push_back(std::move(set));
    }
    std::stable_sort(sets.begin(), sets.end(), [](const SetInfo& a, const SetInfo& b) {
        // Where the states differ, the active set goes first; the id decides only between sets of
        // the same state.
        return a.isActive != b.isActive ? a.isActive : a.groupDefineid < b.groupDefineid;
    });
    SetTotals totals;
    for (const SetInfo& set : sets) {
        if (!set.isActive) {
            continue;
        }
        ++totals.activeCount;
        for (const SetValue& value : set.upvalues) {
            // Merging goes by short name: two active sets adding 100 and 50 to the same attribute
            // give one entry of 150. Entries stand in the order they first appear, which follows
            // the sorted sets.
            const auto same =
                std::find_if(totals.upvalues.begin(), totals.upvalues.end(),
                             [&](const SetValue& v) { return v.proShortName == value.proShortName; });
            if (same == totals.upvalues.end()) {
                totals.upvalues.push_back(value);
            } else {
                same->value += value.value;
            }
        }
    }
    // Both are moved because building the pair from named locals would copy them; the totals are
    // finished by now, so `sets` is no longer needed.
    return {std::move(sets), std::move(totals)};
}

}  // namespace BoxEquip_Service

namespace BoxEquip_SpecialCfgMgr {

std::optional<Correction> getBoxEquipSpecialCfgForKnightUIByDefineID(std::int64_t defineid) {
    // Each entry is offsetposX, offsetposY and scale, so 72001 gives -30, -50 and 0.9. The map is
    // built once, on the first call.
    static const std::map<std::int64_t, Correction> corrections{
        {70001, {0, -60, 0.8}},  {70002, {0, -60, 0.9}},   {70003, {0, -20, 1}},    {71001, {0, -80, 0.9}},
        {71002, {0, -110, 0.9}}, {71003, {0, -30, 1}},     {71004, {0, -80, 0.85}}, {72001, {-30, -50, 0.9}},
        {72002, {0, -50, 0.9}},  {72003, {0, -100, 0.85}},
    };
    const auto found = corrections.find(defineid);
    // An unlisted weapon gives no correction rather than a neutral one, so the caller must handle
    // the empty case.
    return found == corrections.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Correction> getBoxEquipSpecialCfgForKnightUIByUUID(const std::string& uuid) {
    // Uses the store's optional lookup instead of storedBox, so an unknown UUID gives no
    // correction and doesn't raise.
    const std::optional<pkt::AQItem> item = BoxEquip_boxData::getInstance().getBoxEquipByUUID(uuid);
    return item ? getBoxEquipSpecialCfgForKnightUIByDefineID(item->defineid) : std::nullopt;
}

std::optional<Correction> getBoxEquipSpecialCfgForGotShowUI(std::int64_t) {
    return std::nullopt;
}

}  // namespace BoxEquip_SpecialCfgMgr
