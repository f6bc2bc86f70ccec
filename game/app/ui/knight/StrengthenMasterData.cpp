/*
 * Works out the strengthen-master levels of each lineup position and prepares the texts that show
 * them. A position's worn items become a MasterRecord: the weakest piece decides the level of each
 * category, looked up in the QianghuadashiRow table. The records are kept per position in one
 * shared instance, so changeUpdate() can compare old levels with new and updateData() can build
 * the display groups from the stored record. The display therefore shows the state of the last
 * initBattleHeroStrengMasterLevel() or changeUpdate(), and one of them must run after a change of
 * gear before updateData().
 */
#include "app/ui/knight/StrengthenMasterData.h"

#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/AttributeWeight.h"
#include "app/ui/knight/FormationStore.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <type_traits>

namespace {

using gamedata::loader;

// Ties a category to its data: `pos` selects its rows in the master table, `block` is its key in
// the display maps, and the numbers are text ids for getConsStr().
struct CategoryTexts {
    const char* pos;
    const char* block;
    std::int64_t topTitle;
    std::int64_t levelTitle;
    std::int64_t description;
    std::int64_t notReached;
    std::int64_t requirement;
};

// Strengthening of equipment and of treasures share the block key "qh", and refining shares "jl".
// They do not collide because equipment and treasures are shown in separate groups. An unknown
// category gets empty texts, and its empty `pos` makes csvData() return no rows.
const CategoryTexts& textsOf(int category) {
    static const std::map<int, CategoryTexts> kTexts{
        {StrengthenCategory::equipStrengthen, {"equipQH", "qh", 110104, 110092, 110088, 110084, 110100}},
        {StrengthenCategory::equipRefine, {"equipJL", "jl", 110105, 110093, 110089, 110085, 110101}},
        {StrengthenCategory::treasureStrengthen, {"fabaoQH", "qh", 110104, 110094, 110090, 110086, 110102}},
        {StrengthenCategory::treasureRefine, {"fabaoJL", "jl", 110105, 110095, 110091, 110087, 110103}},
        {StrengthenCategory::equipTemper, {"equipCL", "cl", 111996, 111992, 111993, 111994, 111995}},
    };
    static const CategoryTexts kNone{"", "", 0, 0, 0, 0, 0};
    const auto found = kTexts.find(category);
    return found == kTexts.end() ? kNone : found->second;
}

// Any category other than strengthen and refine reads the jewel's upgrade level, so only equipment
// categories may be passed in.
std::int64_t equipValue(int category, const bag::EquipRecord& piece) {
    switch (category) {
        case StrengthenCategory::equipStrengthen:
            return piece.data.level;
        case StrengthenCategory::equipRefine:
            return piece.data.jllevel;
        default:
            return piece.data.jewel.upgradelevel;
    }
}

std::int64_t treasureValue(int category, const bag::FabaoRecord& piece) {
    return category == StrengthenCategory::treasureStrengthen ? piece.data.level : piece.data.jllevel;
}

// The lowest value of the pieces; a piece the inventory does not hold counts as 0.
template <class Ptr, class Value>
std::int64_t lowestOf(const std::vector<Ptr>& pieces, Value value) {
    // Without this exit an empty list would return the int64 maximum and seem to meet every
    // requirement. Values 12 and 9 give 9; add a piece missing from the inventory and the result
    // is 0.
    if (pieces.empty()) {
        return 0;
    }
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    for (const Ptr& piece : pieces) {
        lowest = std::min(lowest, piece ? value(*piece) : std::int64_t{0});
    }
    return lowest;
}

// Puts every category into the map, so a record whose items are not active still lists each level
// as 0.
MasterLevels zeroLevels() {
    MasterLevels levels;
    for (int category = 1; category <= StrengthenCategory::count; ++category) {
        levels[category] = 0;
    }
    return levels;
}

std::int64_t levelIn(const MasterLevels& levels, int category) {
    const auto found = levels.find(category);
    return found == levels.end() ? 0 : found->second;
}

// The header, then one line per attribute of the row, heaviest first; no break after the last line.
std::string attributeList(const std::string& header, const bag::QianghuadashiRow* row) {
    std::string text = header;
    if (row == nullptr) {
        return text;
    }
    const std::map<std::string, std::string> shown =
        GlobalFun::getAttributeShowValue(row->qianghuadashivalue);
    std::vector<std::string> keys;
    for (const auto& [key, value] : shown) {
        keys.push_back(key);
    }
    // The map is sorted by attribute key, so the keys are put in order of weight before the lines
    // are written.
    for (const std::string& key : AttributeWeight::order(std::move(keys))) {
        text += "\n" + GlobalFun::ProtyName(key) + "+" + shown.at(key);
    }
    return text;
}

// Builds the display data of one item kind: one good per piece, then per category the progress of
// each good and the text block. `pieces` and `group.goods` run in parallel, and the second loop
// relies on the same index meaning the same item in both.
template <class Ptr>
MasterShowData buildGroup(const std::vector<Ptr>& worn, const MasterLevels& levels,
                          std::initializer_list<int> categories, std::string_view iconFolder) {
    MasterShowData group;
    std::vector<Ptr> pieces;
    // Null entries are left out of the display only. They have already counted as 0 when the
    // levels in `levels` were computed.
    std::copy_if(worn.begin(), worn.end(), std::back_inserter(pieces),
                 [](const Ptr& piece) { return piece != nullptr; });
    for (const Ptr& piece : pieces) {
        MasterGood good;
        good.color = bag::colorOf(*piece);
        good.uuid = piece->data.uuid;
        // A piece without a definition row keeps its default name and icon but is still added,
        // since skipping it would shift the indexes used below.
        if (piece->row != nullptr) {
            good.name = piece->row->name;
            good.icon = std::string(config::dirRes::icon) + std::string(iconFolder) +
                        std::to_string(piece->row->icon) + ".png";
        }
        group.goods.push_back(std::move(good));
    }
    for (const int category : categories) {
        const CategoryTexts& texts = textsOf(category);
        const std::int64_t level = levelIn(levels, category);
        const MasterRows rows = StrengthenMasterData::getCsvDataWithLevel(category, level);
        // The target is the requirement of the next level. With needs of 10, 20 and 30 for levels
        // 1 to 3, a group at level 2 aims for 30, so a piece at 24 shows "24/30" and 80 percent.
        // At the top level `next` is the last row, so its requirement stays as the target.
        const std::int64_t need = rows.next != nullptr ? rows.next->needlevel : 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            std::int64_t value = 0;
            if constexpr (std::is_same_v<Ptr, bag::EquipPtr>) {
                value = equipValue(category, *pieces[i]);
            } else {
                value = treasureValue(category, *pieces[i]);
            }
            MasterGood& good = group.goods[i];
            good.progressText[texts.block] = std::to_string(value) + "/" + std::to_string(need);
            // A requirement of 0 gives 0 percent and avoids the division. The value is not capped,
            // so a piece beyond the requirement goes over 100.
            good.percent[texts.block] =
                need > 0 ? static_cast<double>(value) / static_cast<double>(need) * 100 : 0;
        }
        MasterBlock block;
        block.topTitleText = gamedata::getConsStr(texts.topTitle);
        block.titleText = gamedata::getConsStr(texts.levelTitle, {level});
        block.descText = gamedata::getConsStr(texts.description);
        // A current row without attributes is treated like no row, and the block shows the "not
        // reached" text.
        const bool reached = rows.current != nullptr && !rows.current->qianghuadashivalue.empty();
        block.leftAttrText =
            reached ? attributeList(block.titleText, rows.current) : gamedata::getConsStr(texts.notReached);
        const std::string nextHeader = gamedata::getConsStr(texts.levelTitle, {level + 1}) + "\n" +
                                       gamedata::getConsStr(texts.requirement, {need});
        block.rightAttrText = attributeList(nextHeader, rows.next);
        group.desc[texts.block] = std::move(block);
    }
    return group;
}

}  // namespace

StrengthenMasterData& StrengthenMasterData::get() {
    static StrengthenMasterData instance;
    return instance;
}

namespace knight {

void masterChangeUpdate(int position) {
    StrengthenMasterData::get().changeUpdate(position);
}

const MasterLevels& masterRisen() {
    return StrengthenMasterData::get().getUpgradeData();
}

const GlobalFun::MasterData& masterOperateData() {
    return StrengthenMasterData::get().getCurOperateData();
}

}  // namespace knight

// Replaces the whole object with a fresh one, which clears the stored records, the last comparison
// and the display groups together.
void StrengthenMasterData::reset() {
    *this = StrengthenMasterData();
}

// The map sorts the category's rows by level, which getCsvDataWithLevel() and getMasterLevel()
// need to find the highest one at the end. If two rows share a level, the later one read wins. The
// pointers belong to the loader's table and must not outlive it.
std::map<std::int64_t, const bag::QianghuadashiRow*> StrengthenMasterData::csvData(int category) {
    std::map<std::int64_t, const bag::QianghuadashiRow*> rows;
    const std::string_view pos = textsOf(category).pos;
    if (pos.empty()) {
        return rows;
    }
    for (const auto& [key, row] : loader().table<bag::QianghuadashiRow>().rows()) {
        if (row->pos == pos) {
            rows[row->level] = row.get();
        }
    }
    return rows;
}

// With rows for levels 1 to 3, level 0 gives no current row and row 1 as next, level 1 gives rows
// 1 and 2, and level 3 gives row 3 for both. `next` is thus null only when the category has no
// rows.
MasterRows StrengthenMasterData::getCsvDataWithLevel(int category, std::int64_t level) {
    const auto rows = csvData(category);
    MasterRows found;
    if (rows.empty()) {
        return found;
    }
    if (level > 0) {
        const auto current = rows.find(level);
        found.current = current == rows.end() ? nullptr : current->second;
    }
    const auto next = rows.find(level + 1);
    found.next = next != rows.end() ? next->second : rows.rbegin()->second;
    return found;
}

// Searches from the highest level down and takes the first requirement the weakest piece meets.
// With needs of 10, 20 and 30, a lowest value of 24 gives level 2 and a value of 9 gives 0. Rows
// below level 1 are ignored.
std::int64_t StrengthenMasterData::getMasterLevel(int category, std::int64_t lowest) {
    const auto rows = csvData(category);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->first >= 1 && it->second->needlevel <= lowest) {
            return it->second->level;
        }
    }
    return 0;
}

MasterLevels StrengthenMasterData::getEquipStrengLevel(const std::vector<bag::EquipPtr>& equipment) {
    MasterLevels levels;
    for (const int category : {StrengthenCategory::equipStrengthen, StrengthenCategory::equipRefine,
                               StrengthenCategory::equipTemper}) {
        const std::int64_t lowest = lowestOf(
            equipment, [category](const bag::EquipRecord& piece) { return equipValue(category, piece); });
        // The empty case is settled here because lowestOf() returns 0 for it, and a row that
        // requires 0 would otherwise grant a level with nothing worn.
        levels[category] = equipment.empty() ? 0 : getMasterLevel(category, lowest);
    }
    return levels;
}

MasterLevels StrengthenMasterData::getFaBaoStrengLevel(const std::vector<bag::FabaoPtr>& treasures) {
    MasterLevels levels;
    for (const int category : {StrengthenCategory::treasureStrengthen, StrengthenCategory::treasureRefine}) {
        const std::int64_t lowest = lowestOf(
            treasures, [category](const bag::FabaoRecord& piece) { return treasureValue(category, piece); });
        levels[category] = treasures.empty() ? 0 : getMasterLevel(category, lowest);
    }
    return levels;
}

MasterRecord StrengthenMasterData::makeLevelData() {
    MasterRecord record;
    record.level = zeroLevels();
    return record;
}

// A group is active only when its count matches the size of its list, and treasures also need the
// equipment to be active. One missing piece of equipment thus leaves every level at 0, even with
// all treasures worn.
MasterRecord StrengthenMasterData::buildRecord(int position) {
    MasterRecord record = makeLevelData();
    const CarryList carried = getCarryList(position);
    record.activeEquip = carried.equipCount == static_cast<int>(carried.equipment.size());
    record.activeFaBao =
        record.activeEquip && carried.treasureCount == static_cast<int>(carried.treasures.size());
    InventoryData& inventory = InventoryData::get();
    if (record.activeEquip) {
        for (const std::string& uuid : carried.equipment) {
            // The pointer may be null when the inventory lacks the item. It is kept in the list so
            // that lowestOf() counts it as 0.
            record.equipData.push_back(inventory.GetEquipDataWithUUID(uuid));
        }
        // The result holds only the equipment categories, so it is merged into the zeroed levels
        // and the treasure entries stay untouched.
        for (const auto& [category, level] : getEquipStrengLevel(record.equipData)) {
            record.level[category] = level;
        }
    }
    if (record.activeFaBao) {
        for (const std::string& uuid : carried.treasures) {
            record.faBaoData.push_back(inventory.GetTreasureDataWithUUID(uuid));
        }
        for (const auto& [category, level] : getFaBaoStrengLevel(record.faBaoData)) {
            record.level[category] = level;
        }
    }
    return record;
}

// Sets the baseline that changeUpdate() compares with. Positions without a hero are skipped, so
// they get no record here.
void StrengthenMasterData::initBattleHeroStrengMasterLevel() {
    for (int position = 1; position <= kLineupPositions; ++position) {
        if (getPosIsHave(position)) {
            allLevelData_[position] = buildRecord(position);
        }
    }
}

void StrengthenMasterData::changeUpdate(int position) {
    const auto found = allLevelData_.find(position);
    // A position without a record has nothing to compare with: it gets zero levels, and the last
    // comparison stays as it was.
    if (found == allLevelData_.end()) {
        allLevelData_[position] = makeLevelData();
        return;
    }
    MasterRecord fresh = buildRecord(position);
    const MasterLevels old = found->second.level;
    curOperateData_ = GlobalFun::MasterData{};
    for (int category = 1; category <= StrengthenCategory::count; ++category) {
        // The difference is signed: going from level 2 to 3 gives 1, and removing a piece at level
        // 3 gives -3, since the group is then inactive. Categories without change are stored as 0,
        // which overwrites the result of an earlier call.
        rangeLevel_[category] = levelIn(fresh.level, category) - levelIn(old, category);
        curOperateData_.srcData[category] = levelIn(old, category);
        curOperateData_.curData[category] = levelIn(fresh.level, category);
    }
    // Stored last, so that the levels before the change are still available for the comparison
    // above.
    found->second = std::move(fresh);
}

// A position without a record reports both groups as inactive. The pair holds equipment first,
// then treasures.
std::pair<bool, bool> StrengthenMasterData::getActive(int position) const {
    const auto found = allLevelData_.find(position);
    return found == allLevelData_.end() ? std::pair{false, false}
                                        : std::pair{found->second.activeEquip, found->second.activeFaBao};
}

void StrengthenMasterData::updateData(int position) {
    selectPos_ = position;
    const auto found = allLevelData_.find(position);
    const MasterRecord record = found == allLevelData_.end() ? makeLevelData() : found->second;
    // Built even when the equipment is inactive. The group then has no goods, but its blocks still
    // show what level 1 requires and grants.
    equipShowData_ = buildGroup(record.equipData, record.level,
                                {StrengthenCategory::equipStrengthen, StrengthenCategory::equipRefine,
                                 StrengthenCategory::equipTemper},
                                "equipment/");
    if (record.activeFaBao) {
        faBaoShowData_ = buildGroup(
            record.faBaoData, record.level,
            {StrengthenCategory::treasureStrengthen, StrengthenCategory::treasureRefine}, "treasure/");
    }
}

HG_REGISTER_POOL("StrengthenMasterData", [] { StrengthenMasterData::get().reset(); });
