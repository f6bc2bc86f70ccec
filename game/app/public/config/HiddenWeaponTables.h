#pragma once

// Hidden weapons: definitions (`anqimentbase`), strengthen levels (`anqi_lvup`), advancement stages
// (`anqi_upstage`) and collection sets (`anqi_taozhuang`). Attributes are lists by position: attack, life,
// defence, magic defence, then the damage bonus (levels) or protection share (stages).

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

struct AnqiBaseRow {
    static constexpr std::string_view kTable = "anqimentbase";
    std::int64_t defineid = 0;
    std::string name;
    std::string description;
    std::string icon;
    std::string armature_name;
    std::string method_attack;
    std::int64_t quality_color = 0;
    std::int64_t uppath = 0;
    std::int64_t unit = 0;
    std::vector<double> basevalue;  // atk, maxhp, def, mdef, damage bonus, protection share
    std::vector<std::int64_t> skilllist;
    std::vector<double> castparam1;
    std::int64_t casttimes = 0;
    std::int64_t casttype = 0;
    RewardRecord composeuse;
};
HG_CONFIG_ROW(AnqiBaseRow, defineid, name, description, icon, armature_name, method_attack, quality_color,
              uppath, unit, basevalue, skilllist, castparam1, casttimes, casttype, composeuse);

struct AnqiLvupRow {
    static constexpr std::string_view kTable = "anqi_lvup";
    std::int64_t defineid = 0;
    std::int64_t uppath = 0;
    std::int64_t level = 0;
    std::vector<double> upvalue;
    std::vector<double> upvalue_total;
    std::vector<RewardRecord> use;
    bool is_breakthrough = false;
    bool is_equip_master = false;
    std::int64_t master_level = 0;
    std::vector<double> master_plus_attr;
    std::vector<double> total_master_plus_attr;
    std::int64_t master_break_name = 0;
};
HG_CONFIG_ROW(AnqiLvupRow, defineid, uppath, level, upvalue, upvalue_total, use, is_breakthrough,
              is_equip_master, master_level, master_plus_attr, total_master_plus_attr, master_break_name);

struct AnqiUpstageRow {
    static constexpr std::string_view kTable = "anqi_upstage";
    std::int64_t defineid = 0;
    std::int64_t uppath = 0;
    std::int64_t stage = 0;
    std::vector<double> upvalue;
    std::vector<double> upvalue_total;
    std::string upvalue_des;
    std::vector<RewardRecord> use;
};
HG_CONFIG_ROW(AnqiUpstageRow, defineid, uppath, stage, upvalue, upvalue_total, upvalue_des, use);

struct AnqiTaozhuangRow {
    static constexpr std::string_view kTable = "anqi_taozhuang";
    std::int64_t defineid = 0;
    std::string Name;
    std::int64_t AddType = 0;
    AttrMap AddValue;
};
HG_CONFIG_ROW(AnqiTaozhuangRow, defineid, Name, AddType, AddValue);

// `DressBattleAddType`: the battle kinds a bonus applies to. `pvx` is every battle.
namespace DressBattleAddType {
enum : std::int64_t { pvx = 3, pvp = 4, pvm1 = 5, pvm2 = 6, pvm3 = 7, pve = 8 };
}  // namespace DressBattleAddType

inline constexpr std::int64_t kHiddenWeaponBreakEvery = 11;
inline constexpr std::string_view kHiddenWeaponMaxLevel = "已经是最大等级";
inline constexpr std::string_view kHiddenWeaponPlayerLevelLow = "当前玩家等级不足";

// The weapon's level and stage rows; null for level or stage 0 and for a missing row (which is logged).
const AnqiLvupRow* hiddenWeaponLevelRow(const AnqiBaseRow& weapon, std::int64_t level);
const AnqiUpstageRow* hiddenWeaponStageRow(const AnqiBaseRow& weapon, std::int64_t stage);

// The shown attributes at level l and stage s: attack, life, defence, magic defence, damage bonus,
// protection share.
std::array<double, 6> hiddenWeaponAttributes(const AnqiBaseRow& weapon, std::int64_t level,
                                             std::int64_t stage);

struct FightingWeapon {
    double atk = 0;
    double maxhp = 0;
    double def = 0;
    double mdef = 0;
    double damageBonus = 0;
    double power = 0;
    std::array<std::int64_t, 3> skills{};
    double castParam = 0;
};
// The weapon of formation slot 7 for a battle kind; `firstHeroBreakthrough` is the breakthrough level of
// the hero in formation slot 1.
FightingWeapon fightingWeapon(const AnqiBaseRow& weapon, std::int64_t level, std::int64_t stage,
                              std::int64_t battleKind, std::int64_t firstHeroBreakthrough);
// The gains a weapon in slots 1 to 6 lends its hero (attack, life, defence, magic defence).
std::array<double, 4> hiddenWeaponProtection(const AnqiBaseRow& weapon, std::int64_t level,
                                             std::int64_t stage, double promotionShare = 0);

// Level display ignores breakthrough levels: l − ⌊l / 11⌋.
std::int64_t hiddenWeaponDisplayLevel(std::int64_t level);
std::int64_t hiddenWeaponMaxLevel(std::int64_t uppath);
std::int64_t hiddenWeaponMaxStage(std::int64_t uppath);
// The first breakthrough level above l minus 1, or the path's last level.
std::int64_t hiddenWeaponLevelCap(std::int64_t uppath, std::int64_t level);
// Whether the next level is a breakthrough.
bool hiddenWeaponNextIsBreakthrough(std::int64_t uppath, std::int64_t level);
// Whether the player's level allows the next level-up (a breakthrough needs the next master level).
bool hiddenWeaponPlayerLevelAllows(std::int64_t uppath, std::int64_t level, std::int64_t playerLevel);
// Consecutive level-ups up to the cap whose summed costs `afford` accepts.
std::int64_t hiddenWeaponAffordableLevels(
    const AnqiBaseRow& weapon, std::int64_t level,
    const std::function<bool(const std::vector<RewardRecord>&)>& afford);
// The costs of the next stage; an item entry with id 0 is the weapon's own fragment.
std::vector<RewardRecord> hiddenWeaponStageCost(const AnqiBaseRow& weapon, std::int64_t stage);
// The sets complete given the weapons the atlas records.
std::vector<const AnqiTaozhuangRow*> completeHiddenWeaponSets(
    const std::function<bool(std::int64_t)>& recorded);
AttrMap hiddenWeaponSetBonus(const std::function<bool(std::int64_t)>& recorded, std::int64_t battleKind);

}  // namespace gamedata
