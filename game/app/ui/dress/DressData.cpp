/*
 * Joins the outfit config tables with the levels and ownership the server has pushed, and keeps
 * the resulting records current as replies arrive. loadLevels stores both level maps and starts
 * refreshData, which builds the records first, then the ordered id lists, then the set flags; the
 * lookups by id, index and set read those. Strengthen and breakthrough replies change one record
 * in place and send an event with its earlier state, writing the level map too so that the next
 * rebuild agrees. Beside this, a timer compares the worn outfit's end time with the server clock.
 * Pointers into the records last only until the next refresh, which clears them.
 */
#include "app/ui/dress/DressData.h"
#include "app/public/OutfitPacket.h"
#include "app/ui/dress/Dress.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/OutfitTables.h"
#include "app/public/config/SkillTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/dress/DressEvents.h"
#include "app/ui/dress/DressMsg.h"
#include "app/ui/dress/DressWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

using dress::DressRecord;
using dress::LevelCfg;
using dress::SkillEntry;

// The `skill` columns an outfit shows; read from the raw row, the table's row type belongs to the battle.
struct DressSkillColumns {
    std::string skillname;
    std::string icon;
    std::int64_t SkillType = 0;
    // Zero marks a skill whose text does not follow the destiny level; see dressOwnSkill.
    std::int64_t grow = 0;
};
HG_CONFIG_ROW(DressSkillColumns, skillname, icon, SkillType, grow);

// A missing row gives nullopt, and the callers then still return an entry, only without name and
// icon.
std::optional<DressSkillColumns> dressSkillColumns(std::int64_t skillId) {
    const gamedata::Json* raw = gamedata::loader().getConfigByID("skill", skillId);
    if (raw == nullptr) {
        return std::nullopt;
    }
    DressSkillColumns columns;
    gamedata::ReadContext context("skill", std::to_string(skillId));
    gamedata::readValue(*raw, columns, context);
    return columns;
}

// The fallback stands in for an outfit absent from the map: 1 for strengthening, 0 for
// breakthrough.
std::int64_t dressLevelOf(const std::map<std::int64_t, std::int64_t>& levels, std::int64_t dressid,
                          std::int64_t fallback) {
    const auto found = levels.find(dressid);
    return found == levels.end() ? fallback : found->second;
}

// Makes a colour usable as an index into the per-colour columns: 0 to 8 pass through, while 9 or
// -1 would read column 0.
std::size_t dressColourIndex(std::int64_t color) {
    return color >= 0 && color <= 8 ? static_cast<std::size_t>(color) : 0;
}

// Without a main hero the level is 0, so records can be built before the hero is known.
std::int64_t dressDestinyLevel() {
    const bag::HeroPtr hero = BagServices::mainHero();
    return hero ? static_cast<std::int64_t>(hero->data.tmlevel) : 0;
}

// An owned outfit: `have` 1, and a timed one only while its end lies after the server time.
bool dressOwnedNow(std::int64_t dressid) {
    const std::optional<OwnedDress> entry = LineupServices::get().ownedDress(dressid);
    if (!entry || entry->have != 1) {
        return false;
    }
    // The comparison is strict: in the very second of its end time a timed outfit already counts
    // as not owned.
    return entry->mtype != kTimedDressKind || entry->endtime - GlobalFun::getServerTime() > 0;
}

std::string dressSkillIcon(const std::string& icon) {
    return "dress/" + icon + ".png";
}

// On a missing skill row the entry still carries its id, so the outfit's skill list keeps its
// length.
SkillEntry dressOwnSkill(std::int64_t skillId, std::int64_t destiny) {
    SkillEntry entry;
    entry.skillid = skillId;
    const auto columns = dressSkillColumns(skillId);
    if (!columns) {
        engine::log::error("DressData: no skill row {}", skillId);
        return entry;
    }
    // With destiny 12, a growing skill uses 12 for both description and name; with `grow` 0 the
    // description is looked up at level 0 while the name shows 1.
    const std::int64_t level = columns->grow == 0 ? 0 : destiny;
    entry.name = GlobalFun::getConsStr(110646, columns->skillname, columns->grow == 0 ? 1 : destiny);
    if (const std::string* desc = gamedata::skillDescription(skillId, level)) {
        entry.desc = *desc;
    }
    entry.icon = dressSkillIcon(columns->icon);
    entry.type = columns->SkillType;
    return entry;
}

// Colours 7 and 8 pass themselves on as a form of their own; for the others the combo lookup is
// given no form.
std::optional<std::int64_t> dressComboForm(std::int64_t color) {
    if (color == 7 || color == 8) {
        return color;
    }
    return std::nullopt;
}

// Id and description come from the combo lookup, name and icon from the skill row, so a missing
// skill row still leaves a usable description. Without a combo for this `bothmark` there is no
// entry at all.
std::optional<SkillEntry> dressComboSkill(std::int64_t bothmark, std::int64_t color, std::int64_t destiny) {
    const auto combo = GlobalFun::getHeJiSkillCfg(bothmark, destiny, dressComboForm(color));
    if (!combo) {
        return std::nullopt;
    }
    SkillEntry entry;
    entry.skillid = combo->skillId;
    entry.desc = combo->skillDesc;
    entry.type = 3;
    if (const auto columns = dressSkillColumns(combo->skillId)) {
        entry.name = GlobalFun::getConsStr(110646, columns->skillname, destiny);
        entry.icon = dressSkillIcon(columns->icon);
    }
    return entry;
}

// The super combo is the fourth skill of the partner named by `bothmark`, and the colour picks the
// list: 8 reads qicaiskill[3], 7 reads goldskill[3], and 6 reads skill[3].
std::optional<SkillEntry> dressSuperComboSkill(std::int64_t bothmark, std::int64_t color,
                                               std::int64_t destiny) {
    // Only the row's presence matters here: a partner outside the combo table gets no super combo,
    // whatever its skill lists hold.
    if (gamedata::loader().row<gamedata::HejiSkillRow>(bothmark) == nullptr) {
        return std::nullopt;
    }
    const auto* partner = gamedata::loader().row<gamedata::PartnerBaseRow>(bothmark);
    if (partner == nullptr) {
        return std::nullopt;
    }
    const std::vector<std::int64_t>& list =
        color == 8 ? partner->qicaiskill : (color == 7 ? partner->goldskill : partner->skill);
    // Guards the read of list[3] below; a shorter list means there is no super combo.
    if (list.size() < 4) {
        return std::nullopt;
    }
    const std::int64_t skillId = list[3];
    const auto combo = GlobalFun::getChaoHeJiSkillCfg(bothmark, skillId, destiny);
    if (!combo) {
        return std::nullopt;
    }
    SkillEntry entry;
    entry.skillid = skillId;
    entry.desc = combo->skillDesc;
    entry.type = 4;
    if (const auto columns = dressSkillColumns(skillId)) {
        entry.name = GlobalFun::getConsStr(110646, columns->skillname, destiny);
        entry.icon = dressSkillIcon(columns->icon);
    }
    return entry;
}

}  // namespace

namespace dress {

void loadLevels(std::map<std::int64_t, std::int64_t> qianghua, std::map<std::int64_t, std::int64_t> tupo) {
    DressData::get().initData(std::move(qianghua), std::move(tupo));
}

void wornChanged(std::int64_t dressid, int kind) {
    DressData::get().dressUpSuccess(dressid, kind);
}

void watchWornOutfit() {
    DressData::startTimer();
}

}  // namespace dress

DressData& DressData::get() {
    static DressData data;
    return data;
}

// Both maps replace the stored ones whole, without merging, and must be in place before
// refreshData, because buildRecord reads the levels from them.
void DressData::initData(std::map<std::int64_t, std::int64_t> qianghua,
                         std::map<std::int64_t, std::int64_t> tupo) {
    qhData_ = std::move(qianghua);
    tupoData_ = std::move(tupo);
    refreshData();
}

std::int64_t DressData::qhData(std::int64_t dressid) const {
    return dressLevelOf(qhData_, dressid, 1);
}

std::int64_t DressData::tupoData(std::int64_t dressid) const {
    return dressLevelOf(tupoData_, dressid, 0);
}

// Fills the current, next and previous strengthen steps for a level. The record's colour must be
// set beforehand, since it picks the column in each row.
void DressData::setStrengthenCfgs(DressRecord& record, std::int64_t level) const {
    const auto cfg = [&record](std::int64_t at) {
        LevelCfg out;
        out.level = at;
        const auto* row = gamedata::loader().row<gamedata::DressQianghuaRow>(at);
        if (row != nullptr) {
            const std::size_t c = dressColourIndex(record.color);
            out.item = row->item[c];
            out.bind = row->bind[c];
            out.attr = row->shuxing[c];
            out.hasRow = true;
        }
        // Leaves exactly four attribute values, zero where the row is short or missing, so readers
        // may index all four without checking hasRow.
        out.attr.resize(4, 0);
        return out;
    };
    // At level 10 the current step is 10 and the next 11. Past the table's end the next step still
    // carries its level number, but hasRow is not set.
    record.curQHLevelCfg = cfg(level);
    record.nextQHLevelCfg = cfg(level + 1);
    // A fresh build has no earlier step, so previous equals current; qhSuccessHandle puts the real
    // one in afterwards.
    record.preQHLevelCfg = record.curQHLevelCfg;
}

// Works like setStrengthenCfgs for the breakthrough track, and likewise needs the colour set
// first.
void DressData::setBreakthroughCfgs(DressRecord& record, std::int64_t level) const {
    // Colours up to 4 have no breakthrough track: the three steps stay unset, and callers test for
    // that before copying them.
    if (record.color <= 4) {
        return;
    }
    const auto cfg = [&record](std::int64_t at) {
        LevelCfg out;
        out.level = at;
        // Level 0 means no breakthrough yet and is treated as having no row, even if the table
        // holds one. At level 0 the next step is then row 1.
        if (const auto* row = gamedata::loader().row<gamedata::DressTupoRow>(at); row != nullptr && at > 0) {
            const std::size_t c = dressColourIndex(record.color);
            out.items = row->item[c];
            out.bind = row->bind[c];
            out.tupoAttr = row->shuxing[c];
            out.hasRow = true;
        }
        return out;
    };
    record.curTuPoLevelCfg = cfg(level);
    record.nextTuPoLevelCfg = cfg(level + 1);
    record.preTuPoLevelCfg = record.curTuPoLevelCfg;
}

// Gives the 1-based place of the first talent whose threshold lies above the level. If the
// thresholds were 10, 20 and 30, level 10 would give 2, as a threshold just reached counts as
// passed, and level 35 would give 3. The result n therefore means either that the last talent is
// next or that all are reached; with no talents it is 0.
std::size_t DressData::nextTalentIndex(std::int64_t strengthenLevel, std::size_t stages) {
    const std::size_t n = std::min(stages, QHStage.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (QHStage[i] > strengthenLevel) {
            return i + 1;
        }
    }
    return n;
}

// Builds one record from the tables, the stored levels and the lineup's ownership. An id without
// an outfit row gives a default record.
DressRecord DressData::buildRecord(std::int64_t dressid) const {
    DressRecord record;
    const auto* row = gamedata::loader().row<gamedata::DressRow>(dressid);
    if (row == nullptr) {
        return record;
    }
    // Job 1 reads the second entry of the two-way art columns, every other job the first.
    const std::size_t job = PlayerData::get().getJob() == 1 ? 1 : 0;
    record.dressid = row->defineid;
    record.comid = row->comid;
    record.shortName = row->shortName;
    record.color = row->color;
    // The commodity's name and colour take precedence over the outfit row's, which serve only when
    // the commodity is missing.
    if (const auto* commodity = gamedata::loader().row<gamedata::CommodityRow>(row->comid)) {
        record.name = commodity->name;
        record.color = commodity->color;
    } else {
        engine::log::error("DressData: outfit {} has no commodity row {}", dressid, row->comid);
        record.name = row->name;
    }
    record.book = "dress/" + row->bookid[job] + ".png";
    record.icon = GlobalFun::getDressIcon(std::to_string(row->comIcon[job]));
    record.ball = "dress/" + row->ballid[job] + ".png";
    record.modelid = row->modelid[job];
    record.scale = row->scale;
    record.addvalue = row->addvalue;
    record.taozhuangid = row->taozhuangid;
    record.desc = row->desc;
    record.bothmark = row->bothmark;
    record.isHave = dressOwnedNow(dressid);

    const std::int64_t destiny = dressDestinyLevel();
    // The order is at most two own skills, then the combo, then the super combo. One that doesn't
    // exist is left out rather than kept as a blank, so later ones move up.
    for (std::size_t i = 0; i < row->skill.size() && i < 2; ++i) {
        record.skill.push_back(dressOwnSkill(row->skill[i], destiny));
    }
    if (auto combo = dressComboSkill(row->bothmark, record.color, destiny)) {
        record.skill.push_back(std::move(*combo));
    }
    if (record.color > 5) {
        if (auto super = dressSuperComboSkill(row->bothmark, record.color, destiny)) {
            record.skill.push_back(std::move(*super));
        }
    }

    // The track columns go by the outfit row's colour.
    DressRecord byRow;
    // By now record.color may hold the commodity's colour, so a scratch record carries the row's
    // colour through the two helpers, which read it to pick columns and to decide whether a
    // breakthrough track exists.
    byRow.color = row->color;
    setStrengthenCfgs(byRow, qhData(dressid));
    setBreakthroughCfgs(byRow, tupoData(dressid));
    record.curQHLevelCfg = byRow.curQHLevelCfg;
    record.nextQHLevelCfg = byRow.nextQHLevelCfg;
    record.preQHLevelCfg = byRow.preQHLevelCfg;
    record.curTuPoLevelCfg = byRow.curTuPoLevelCfg;
    record.nextTuPoLevelCfg = byRow.nextTuPoLevelCfg;
    record.preTuPoLevelCfg = byRow.preTuPoLevelCfg;

    // Each talent pairs with the threshold at the same position, so talents beyond the last
    // threshold are dropped.
    const std::size_t talents = std::min(row->skillvalue.size(), QHStage.size());
    for (std::size_t i = 0; i < talents; ++i) {
        dress::Talent talent;
        talent.level = QHStage[i];
        if (const auto* skill = gamedata::loader().row<gamedata::DressSkillRow>(row->skillvalue[i])) {
            talent.name = skill->name;
            talent.desc = GlobalFun::getConsStr(110612, skill->name, skill->desc) +
                          GlobalFun::getConsStr(110611, talent.level);
        } else {
            engine::log::error("DressData: outfit {} names no dressskill row {}", dressid,
                               row->skillvalue[i]);
        }
        // Added even when its row is missing, with only the level set: skipping it would shift the
        // later talents off their thresholds and make curStage point at the wrong one.
        record.tianfu.push_back(std::move(talent));
    }
    // Comes after the talents are in, as their number bounds the stage.
    record.curStage = nextTalentIndex(record.strengthenLevel(), record.tianfu.size());
    return record;
}

// Fills the entry that id 0 stands for, the player's look without an outfit. It always counts as
// owned.
void DressData::buildOwnLook() {
    mainPlayerData_ = DressRecord();
    mainPlayerData_.ownLook = true;
    mainPlayerData_.isHave = true;
    mainPlayerData_.ball = PlayerData::get().getJob() == 1 ? "dress/nan.png" : "dress/nv.png";
    const bag::HeroPtr hero = BagServices::mainHero();
    // Without a hero the entry keeps its flags and ball picture, and name, model and skills stay
    // empty.
    if (!hero || hero->row == nullptr) {
        return;
    }
    const gamedata::PartnerBaseRow& row = *hero->row;
    mainPlayerData_.name = row.name;
    mainPlayerData_.color = row.color;
    mainPlayerData_.modelid = row.modelID;
    mainPlayerData_.icon = GlobalFun::getKnightIcon(std::to_string(row.faceID));
    const std::int64_t destiny = dressDestinyLevel();
    // All of the hero's skills are taken here, whereas outfits stop at two of their own.
    for (const std::int64_t skillId : row.skill) {
        mainPlayerData_.skill.push_back(dressOwnSkill(skillId, destiny));
    }
}

// Rebuilds everything from the tables and the two level maps. The order matters: clear() also
// resets the worn id, so that is read again next; sorting needs the records and the worn id; the
// set flags need every record.
void DressData::refreshData() {
    clear();
    curDressID_ = LineupServices::get().wornDressId();
    for (const gamedata::DressRow* row : gamedata::listedOutfits()) {
        records_[row->defineid] = buildRecord(row->defineid);
        // Set id 0 means the outfit belongs to no set. A set comes into being with its first
        // member and so is never empty.
        if (row->taozhuangid != 0) {
            dress::DressSet& set = bookData_[row->taozhuangid];
            set.id = row->taozhuangid;
            set.dressIds.push_back(row->defineid);
        }
    }
    buildOwnLook();
    std::vector<std::int64_t> tableOrder;
    for (const gamedata::DressRow* row : gamedata::listedOutfits()) {
        tableOrder.push_back(row->defineid);
    }
    // Both groups start in table order, and the stable sorts below keep that order among outfits
    // of equal colour.
    for (const std::int64_t id : tableOrder) {
        (records_.at(id).isHave ? owned_ : unowned_).push_back(id);
    }
    const auto byColour = [this](std::int64_t a, std::int64_t b) {
        return records_.at(a).color > records_.at(b).color;
    };
    // The worn outfit goes first whatever its colour, then colour falls: a worn one of colour 4
    // beside others of 5 and 6 gives 4, 6, 5. When neither or both sides are the worn id, colour
    // alone decides, which keeps the ordering valid for the sort.
    std::stable_sort(owned_.begin(), owned_.end(), [this, &byColour](std::int64_t a, std::int64_t b) {
        if ((a == curDressID_) != (b == curDressID_)) {
            return a == curDressID_;
        }
        return byColour(a, b);
    });
    // The worn outfit gets no special place here, so one that has run out is sorted by colour like
    // the rest.
    std::stable_sort(unowned_.begin(), unowned_.end(), byColour);
    // The player's own look opens this list alone, at index 1; the other two lists hold outfits
    // only.
    list1_.push_back(0);
    for (const auto* part : {&owned_, &unowned_}) {
        for (const std::int64_t id : *part) {
            list1_.push_back(id);
            list2_.push_back(id);
            if (records_.at(id).color > 4) {
                list5_.push_back(id);
            }
        }
    }
    // A set is complete only while all its members are owned now, so a timed member that had run
    // out by this refresh makes it incomplete.
    for (auto& [setId, set] : bookData_) {
        set.isHave = std::all_of(set.dressIds.begin(), set.dressIds.end(),
                                 [this](std::int64_t id) { return records_.at(id).isHave; });
    }
}

// Id 0 gives the own look and never null; an outfit that isn't listed gives null.
const DressRecord* DressData::getDataByDressID(std::int64_t dressid) const {
    if (dressid == 0) {
        return &mainPlayerData_;
    }
    const auto found = records_.find(dressid);
    return found == records_.end() ? nullptr : &found->second;
}

// Id 0 isn't found here, unlike in getDataByDressID, so replies can't alter the own look.
DressRecord* DressData::mutableRecord(std::int64_t dressid) {
    const auto found = records_.find(dressid);
    return found == records_.end() ? nullptr : &found->second;
}

// Unknown kinds get a shared empty list. It is static because a reference is returned and must
// outlive the call.
const std::vector<std::int64_t>& DressData::listIds(int kind) const {
    static const std::vector<std::int64_t> kNone;
    switch (kind) {
        case 1:
            return list1_;
        case 2:
        case 3:
            return list2_;
        case 5:
            return list5_;
        default:
            return kNone;
    }
}

// Indexes count from 1; 0 or one past the end gives null.
const DressRecord* DressData::getDataByIndex(std::size_t index, int kind) const {
    const std::vector<std::int64_t>& ids = listIds(kind);
    if (index < 1 || index > ids.size()) {
        return nullptr;
    }
    return getDataByDressID(ids[index - 1]);
}

// The inverse of getDataByIndex for the same kind: in a list of 0, 7, 9 the id 7 gives 2. An index
// is good only for the kind it was asked for, and only until the next refresh.
std::optional<std::size_t> DressData::getIndexByDressID(std::int64_t dressid, int kind) const {
    const std::vector<std::int64_t>& ids = listIds(kind);
    const auto found = std::find(ids.begin(), ids.end(), dressid);
    if (found == ids.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - ids.begin()) + 1;
}

// Gives the set id and the 1-based place within the set. The walk starts at set 1 and ends at the
// first id without a set, so it relies on set ids running without gaps; isHaveTZ walks the same
// way.
std::optional<std::pair<std::int64_t, std::size_t>> DressData::getSetIndexByDressID(
    std::int64_t dressid) const {
    for (std::int64_t setId = 1; bookData_.contains(setId); ++setId) {
        const auto& ids = bookData_.at(setId).dressIds;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == dressid) {
                return std::make_pair(setId, i + 1);
            }
        }
    }
    return std::nullopt;
}

// Nothing is random here: it gives the first owned outfit, passing over the own look, else the
// first one not owned, else 1. That 1 also comes back for an empty list, where getDataByIndex then
// gives null.
std::size_t DressData::getRandomIndex(int kind) const {
    const std::vector<std::int64_t>& ids = listIds(kind);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (isHaveByDressID(ids[i]) && ids[i] != 0) {
            return i + 1;
        }
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!isHaveByDressID(ids[i])) {
            return i + 1;
        }
    }
    return 1;
}

bool DressData::isHaveByDressID(std::int64_t dressid) const {
    if (dressid == 0) {
        return true;
    }
    const DressRecord* record = getDataByDressID(dressid);
    return record != nullptr && record->isHave;
}

// The pointers lead into the records and must not be kept across a refresh.
std::vector<const DressRecord*> DressData::getHaveData() const {
    std::vector<const DressRecord*> out;
    for (const std::int64_t id : owned_) {
        out.push_back(&records_.at(id));
    }
    return out;
}

std::vector<const DressRecord*> DressData::getNoHaveData() const {
    std::vector<const DressRecord*> out;
    for (const std::int64_t id : unowned_) {
        out.push_back(&records_.at(id));
    }
    return out;
}

bool DressData::isHaveTZ() const {
    for (std::int64_t setId = 1; bookData_.contains(setId); ++setId) {
        if (bookData_.at(setId).isHave) {
            return true;
        }
    }
    return false;
}

std::int64_t DressData::getMaxQHLevel() const {
    return gamedata::outfitStrengthenCap(PlayerData::get().getLevel(), kMaxLevel);
}

// The worn id changes before the event goes out, so listeners already read the new one. The lists
// are not sorted again here: the new outfit moves to the front at the next refresh.
void DressData::dressUpSuccess(std::int64_t dressid, int kind) {
    curDressID_ = dressid;
    EventManager::sendEvent(evt::DRESS_UPDATE_STATUS{dressid});
    GlobalFun::showErroTips(kind == 1 ? "战魄传承成功" : "时效传承已过期");
    GlobalFun::updateMainPartnerIconAndModel();
}

void DressData::updateNextStateTianFu(std::int64_t dressid) {
    if (DressRecord* record = mutableRecord(dressid)) {
        record->curStage = nextTalentIndex(record->strengthenLevel(), record->tianfu.size());
    }
}

void DressData::qhSuccessHandle(std::int64_t dressid, std::int64_t level) {
    DressRecord* record = mutableRecord(dressid);
    if (record == nullptr) {
        // No record before the first full lineup, or an outfit not listed: the level is kept all the same.
        engine::log::info("DressData: strengthen reply for outfit {} without a record", dressid);
        // Stored without a record so that the next rebuild picks the level up; the event then
        // carries an empty record as its earlier state.
        qhData_[dressid] = level;
        EventManager::sendEvent(evt::DRESS_STRENG_SUCCESS{dressid, level, DressRecord()});
        return;
    }
    // A full copy, because the record changes below while the event has to show the state before
    // it.
    const DressRecord before = *record;
    qhData_[dressid] = level;
    DressRecord next;
    next.color = record->color;
    setStrengthenCfgs(next, level);
    // Going from level 5 to 6 leaves previous 5, current 6 and next 7, so the step just taken can
    // still be compared.
    record->preQHLevelCfg = before.curQHLevelCfg;
    record->curQHLevelCfg = next.curQHLevelCfg;
    record->nextQHLevelCfg = next.nextQHLevelCfg;
    // Has to follow the new current step, or the next talent would be worked out from the old
    // level.
    updateNextStateTianFu(dressid);
    EventManager::sendEvent(evt::DRESS_STRENG_SUCCESS{dressid, level, before});
}

void DressData::topuSuccessHandle(std::int64_t dressid, std::int64_t level) {
    DressRecord* record = mutableRecord(dressid);
    if (record == nullptr) {
        // No record before the first full lineup, or an outfit not listed: the level is kept all the same.
        engine::log::info("DressData: breakthrough reply for outfit {} without a record", dressid);
        tupoData_[dressid] = level;
        EventManager::sendEvent(evt::DRESS_TUPO_SUCCESS{dressid, level, DressRecord()});
        return;
    }
    const DressRecord before = *record;
    tupoData_[dressid] = level;
    DressRecord next;
    next.color = record->color;
    setBreakthroughCfgs(next, level);
    // Empty for colours without a breakthrough track; the record's steps then stay as they are,
    // though the level is stored and the event is still sent.
    if (next.curTuPoLevelCfg) {
        record->preTuPoLevelCfg = before.curTuPoLevelCfg;
        record->curTuPoLevelCfg = next.curTuPoLevelCfg;
        record->nextTuPoLevelCfg = next.nextTuPoLevelCfg;
    }
    EventManager::sendEvent(evt::DRESS_TUPO_SUCCESS{dressid, level, before});
}

// Three fixed entries come first, the last being one piece of the outfit's own commodity, followed
// by the items the reply lists.
std::vector<RewardEntry> DressData::revertRewards(const pkt::SC_FormationHyDressRet& reply,
                                                  std::int64_t comid) {
    std::vector<RewardEntry> rewards;
    rewards.push_back(CommonAwardTips::make(static_cast<int>(RewardType::bind), 0, reply.getbind));
    rewards.push_back(CommonAwardTips::make(static_cast<int>(RewardType::commodity), gamedata::ITEM_ID_SZJH,
                                            reply.getitem));
    rewards.push_back(
        CommonAwardTips::make(static_cast<int>(RewardType::commodity), static_cast<int>(comid), 1));
    for (const pkt::HyDressItem& item : reply.item) {
        rewards.push_back(CommonAwardTips::make(static_cast<int>(RewardType::commodity),
                                                static_cast<int>(item.id), item.num));
    }
    return rewards;
}

void DressData::hyRetHandle(const pkt::SC_FormationHyDressRet& reply) {
    DressRecord* record = mutableRecord(reply.dressid);
    if (record == nullptr) {
        engine::log::error("DressData: revert reply for unknown outfit {}", reply.dressid);
        return;
    }
    std::vector<RewardEntry> rewards = revertRewards(reply, record->comid);
    // Operation 2 only shows what would be returned: the window opens with the rewards, and
    // neither levels nor record change.
    if (reply.operate == 2) {
        openWindow(eUI::UI_DressHuanYuan, DressHuanYuanArgs{std::move(rewards), record->dressid});
        return;
    }
    qhData_[reply.dressid] = reply.level;
    tupoData_[reply.dressid] = reply.tplevel;
    DressRecord rebuilt;
    rebuilt.color = record->color;
    setStrengthenCfgs(rebuilt, reply.level);
    setBreakthroughCfgs(rebuilt, reply.tplevel);
    record->curQHLevelCfg = rebuilt.curQHLevelCfg;
    record->nextQHLevelCfg = rebuilt.nextQHLevelCfg;
    // After a revert, previous equals current, unlike after an upgrade, so no step remains to
    // compare with.
    record->preQHLevelCfg = rebuilt.preQHLevelCfg;
    if (rebuilt.curTuPoLevelCfg) {
        record->curTuPoLevelCfg = rebuilt.curTuPoLevelCfg;
        record->nextTuPoLevelCfg = rebuilt.nextTuPoLevelCfg;
        record->preTuPoLevelCfg = rebuilt.preTuPoLevelCfg;
    }
    // The level may have dropped below thresholds already passed, so the next talent is worked out
    // afresh.
    updateNextStateTianFu(reply.dressid);
    EventManager::sendEvent(evt::DRESS_HUANYUAN_SUCCESS{std::move(rewards)});
}

namespace {

// The worn outfit as the lineup store keeps it.
std::optional<OwnedDress> wornDress() {
    const LineupServices::Hooks& lineup = LineupServices::get();
    return lineup.ownedDress(lineup.wornDressId());
}

// The worn timed outfit that has not run out yet.
bool dressTimedAndRunning() {
    // The end second itself still counts as running, matching updateTime, which acts only once
    // that second has passed.
    const std::optional<OwnedDress> worn = wornDress();
    return worn && worn->mtype == kTimedDressKind && worn->endtime - GlobalFun::getServerTime() >= 0;
}

}  // namespace

// Stops any earlier watch first, so at most one timer runs however often this is called.
void DressData::startTimer() {
    stopTimer();
    auto timer = TimerData::create();
    timer->elapse = kWatchSeconds;
    timer->TimerMgrFrameFunc = [](int, double) { updateTime(); };
    timer->TimerMgrFunc = [](int handle) {
        DressData& data = get();
        // The end callback of a timer that has since been stopped or replaced must not clear the
        // newer handle or start another watch.
        if (data.timerHandle_ != handle) {
            return;
        }
        // Cleared before a restart, so that startTimer doesn't try to kill the timer that has just
        // ended.
        data.timerHandle_ = 0;
        // The life ran out before the outfit did: keep watching until its end.
        if (dressTimedAndRunning()) {
            startTimer();
        }
    };
    get().timerHandle_ = TimerMgr::SetTimer(timer);
}

void DressData::updateTime() {
    const std::optional<OwnedDress> worn = wornDress();
    // With no worn outfit, or one without an end, there is nothing to watch; wearing a timed one
    // later needs startTimer again.
    if (!worn || worn->mtype != kTimedDressKind) {
        stopTimer();
        return;
    }
    if (worn->endtime - GlobalFun::getServerTime() < 0) {
        // Stopping before the send keeps the next tick from reporting the same expiry again.
        stopTimer();
        DressMsg::SendCS_FormationDressFailure();
    }
}

void DressData::stopTimer() {
    DressData& data = get();
    if (data.timerHandle_ != 0) {
        const int handle = data.timerHandle_;
        // Cleared before the kill: should the kill run the end callback, its handle no longer
        // matches and it does nothing.
        data.timerHandle_ = 0;
        TimerMgr::KillTimerMgr(handle);
    }
}

// Empties only what refreshData builds again. The two level maps and the timer handle stay, since
// the rebuild reads the maps and the watch goes on across it.
void DressData::clear() {
    curDressID_ = 0;
    mainPlayerData_ = DressRecord();
    records_.clear();
    owned_.clear();
    unowned_.clear();
    list1_.clear();
    list2_.clear();
    list5_.clear();
    bookData_.clear();
}

void DressData::reset() {
    // Must precede the assignment, which overwrites the handle and would leave a running timer
    // that nothing could stop.
    stopTimer();
    *this = DressData();
}

HG_REGISTER_POOL("DressData", [] { DressData::get().reset(); });
