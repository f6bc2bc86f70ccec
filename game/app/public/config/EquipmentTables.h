#pragma once

// Equipment, treasures and soul weapons (`equipmentbase`), the skill steps their growth reaches
// (`equip_jinglianskill`) and the equipment sets (`taozhuang`).

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gamedata {

struct RefineSkillRef {
    std::int64_t id = 0;
    std::int64_t group = 0;
};
HG_CONFIG_ROW(RefineSkillRef, id, group);

struct EquipmentBaseRow {
    static constexpr std::string_view kTable = "equipmentbase";
    std::int64_t defineid = 0;
    std::string name;
    std::string describe;
    std::string typeId;  // column `typeid`: "equip", "fabao", "soulwp", "anqi"
    std::string pos;
    std::int64_t color = 0;
    std::int64_t icon = 0;
    AttrMap basevalue;
    AttrMap qhlevelvalue;
    AttrMap jllevelvalue;
    std::map<std::int64_t, RefineSkillRef> jlskills2;  // refine level -> step
    std::vector<std::int64_t> jlskills;
    AttrMap djlevelvalue;
    AttrMap shlevelvalue;
    std::int64_t taozhuangid = 0;
    std::int64_t goldID = 0;
    std::int64_t redID = 0;
    std::int64_t duancaiID = 0;
    std::int64_t exp = 0;
    std::int64_t money = 0;
    std::vector<std::vector<std::int64_t>> getway;

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(EquipmentBaseRow, defineid, name, describe, pos, color, icon, basevalue, qhlevelvalue,
              jllevelvalue, jlskills2, jlskills, djlevelvalue, shlevelvalue, taozhuangid, goldID, redID,
              duancaiID, exp, money, getway);

struct JinglianSkillRow {
    static constexpr std::string_view kTable = "equip_jinglianskill";
    std::int64_t defineid = 0;
    std::string skillname;
    std::string skilldesc;
    std::int64_t pskill = 0;
    AttrMap addvalue;
};
HG_CONFIG_ROW(JinglianSkillRow, defineid, skillname, skilldesc, pskill, addvalue);

// `taozhuang`: an equipment set's bonus steps (2 pieces the first, 3 pieces the first two ...).
struct TaozhuangRow {
    static constexpr std::string_view kTable = "taozhuang";
    std::int64_t defineid = 0;
    std::vector<AttrMap> taozhuangvalue;
};
HG_CONFIG_ROW(TaozhuangRow, defineid, taozhuangvalue);

// Growth levels of a held unit.
struct UnitLevels {
    std::int64_t strengthen = 1;
    std::int64_t refine = 0;           // soul weapons: advancement
    std::int64_t forging = 0;          // equipment
    std::int64_t fuling = 0;           // treasures
    std::int64_t treasureForging = 0;  // treasures, `shenguduancai`
};

struct UnitAttributes {
    AttrMap attributes;
    std::vector<std::int64_t> passiveSkills;
};
// A unit's attributes from its growth levels (strengthen, refine with its skill steps, forging with the
// forging steps of its slot, fuling, treasure forging). Jewels and star-up are added by their owners.
UnitAttributes unitAttributes(const EquipmentBaseRow& unit, const UnitLevels& levels);
// The same by id; a missing row is logged as "table equipmentbase data is not find,defined:" + id and the
// unit adds nothing.
UnitAttributes unitAttributes(std::int64_t unitId, const UnitLevels& levels);

// The bonus of the worn equipment sets of one hero: n ≥ 2 pieces of a set add its first n − 1 steps.
AttrMap equipmentSetBonus(const std::vector<std::int64_t>& wornUnitIds);

// `getGoldEquipOldDefineid`: the piece whose `goldID` is the id, or the id itself.
std::int64_t getGoldEquipOldDefineid(std::int64_t goldId);
// The unit's strengthen and refine tables (`equip_qianghua`, `fabao_jinglian` ...).
std::string strengthenTableName(const EquipmentBaseRow& unit);
std::string refineTableName(const EquipmentBaseRow& unit);
// Whether the unit is worn in a formation slot (material treasures are not).
bool fitsFormationSlot(const EquipmentBaseRow& unit);

struct FulingDisplay {
    std::int64_t stage = 0;
    std::int64_t level = 0;
};
FulingDisplay fulingDisplay(std::int64_t fulingLevel);

}  // namespace gamedata
