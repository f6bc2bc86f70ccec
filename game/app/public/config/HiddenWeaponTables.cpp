/*
 * Turns the hidden-weapon tables into attributes, battle values, level limits, upgrade costs and
 * set bonuses. Level and stage rows are found by adding the level or stage to the weapon's
 * `uppath`, while the max and cap functions scan the whole table and filter on `uppath`. The two
 * row lookups feed both the attribute and the protection sums, and a null row adds nothing there.
 * The level cap bounds the affordability count, and the complete sets feed the set bonus. Nothing
 * is stored here: player state such as level, stage, wealth and the atlas comes in as arguments or
 * callbacks.
 */
#include "app/public/config/HiddenWeaponTables.h"

#include "app/public/config/TextFormat.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <set>

namespace gamedata {
namespace {

double at(const std::vector<double>& list, std::size_t position) {
    return entryOr<double>(list, position);
}

std::vector<const AnqiLvupRow*> levelRowsOf(std::int64_t uppath) {
    std::vector<const AnqiLvupRow*> rows;
    for (const auto& [key, row] : loader().table<AnqiLvupRow>().rows()) {
        if (row->uppath == uppath) {
            rows.push_back(row.get());
        }
    }
    return rows;
}

}  // namespace

const AnqiLvupRow* hiddenWeaponLevelRow(const AnqiBaseRow& weapon, std::int64_t level) {
    if (level <= 0) {
        return nullptr;
    }
    // The key is the path plus the level, so with `uppath` 1000 level 12 is row 1012. Level 0 has
    // to be turned away first, because it is a valid state without a row and would otherwise be
    // logged as an error.
    const AnqiLvupRow* row = loader().row<AnqiLvupRow>(weapon.uppath + level);
    if (row == nullptr) {
        engine::log::error(
            "{}", formatText("do not have levelup data for level:%d of box equip which defineid is:%d",
                             {level, weapon.defineid}));
        return nullptr;
    }
    // The key sum can land on a row that belongs to another level when the table's ids are not
    // laid out as path plus level. The mismatch is only logged; the row is still returned and its
    // values are used.
    if (row->level != level) {
        engine::log::error("{}", formatText("配置表错误，匣兵器%d, 强化等级%d, 找到的升级配置的等级为%d",
                                            {weapon.defineid, level, row->level}));
    }
    return row;
}

const AnqiUpstageRow* hiddenWeaponStageRow(const AnqiBaseRow& weapon, std::int64_t stage) {
    if (stage <= 0) {
        return nullptr;
    }
    const AnqiUpstageRow* row = loader().row<AnqiUpstageRow>(weapon.uppath + stage);
    if (row == nullptr) {
        engine::log::error(
            "{}", formatText("do not have stageup data for stage:%d of box equip which defineid is:%d",
                             {stage, weapon.defineid}));
    }
    return row;
}

std::array<double, 6> hiddenWeaponAttributes(const AnqiBaseRow& weapon, std::int64_t level,
                                             std::int64_t stage) {
    const AnqiLvupRow* levelRow = hiddenWeaponLevelRow(weapon, level);
    const AnqiUpstageRow* stageRow = hiddenWeaponStageRow(weapon, stage);
    std::array<double, 6> values{};
    for (std::size_t i = 1; i <= 4; ++i) {
        // Positions in the config lists count from 1 while the result array counts from 0. The
        // first four attributes take the running totals of the current level and stage, so lower
        // rows must not be added again.
        values[i - 1] = at(weapon.basevalue, i) + (levelRow ? at(levelRow->upvalue_total, i) : 0) +
                        (stageRow ? at(stageRow->upvalue_total, i) : 0);
    }
    // The last two attributes read `upvalue` of the current row, not `upvalue_total`. The level
    // row feeds the damage bonus and the stage row feeds the protection share, both from position
    // 5, although the share's base value sits at position 6.
    values[4] = at(weapon.basevalue, 5) + (levelRow ? at(levelRow->upvalue, 5) : 0);
    values[5] = at(weapon.basevalue, 6) + (stageRow ? at(stageRow->upvalue, 5) : 0);
    return values;
}

FightingWeapon fightingWeapon(const AnqiBaseRow& weapon, std::int64_t level, std::int64_t stage,
                              std::int64_t battleKind, std::int64_t firstHeroBreakthrough) {
    const auto values = hiddenWeaponAttributes(weapon, level, stage);
    FightingWeapon fighting;
    fighting.atk = values[0];
    fighting.maxhp = values[1];
    fighting.def = values[2];
    fighting.mdef = values[3];
    fighting.damageBonus = values[4];
    // Zero marks a battle kind without scaling, so attack stays as it is for kinds other than the
    // three below.
    double kindFactor = 0;
    if (battleKind == DressBattleAddType::pvm1) {
        kindFactor = 1;
    } else if (battleKind == DressBattleAddType::pvm2) {
        kindFactor = 2.5;
    } else if (battleKind == DressBattleAddType::pvm3) {
        kindFactor = 0.01;
    }
    if (kindFactor != 0) {
        // With attack 100, breakthrough 3 and `pvm2` this gives 100 * 4 * 2.5 = 1000. The added 1
        // keeps a hero without breakthrough from zeroing the attack.
        fighting.atk *= static_cast<double>(firstHeroBreakthrough + 1) * kindFactor;
    }
    // Power must follow the scaling above, since it is built from the scaled attack: 1000 with a
    // damage bonus of 0.1 gives 1000 * 20 * 1.1 = 22000.
    fighting.power = fighting.atk * 20 * (1 + fighting.damageBonus);
    // The first skill is the same at every stage and the second moves with the stage: stage 0
    // reads position 2, stage 3 reads position 5. The cast parameter below starts one position
    // earlier, at 1 for stage 0.
    fighting.skills = {entryOr<std::int64_t>(weapon.skilllist, 1),
                       entryOr<std::int64_t>(weapon.skilllist, static_cast<std::size_t>(2 + stage)), 0};
    fighting.castParam = entryOr<double>(weapon.castparam1, static_cast<std::size_t>(1 + stage));
    return fighting;
}

std::array<double, 4> hiddenWeaponProtection(const AnqiBaseRow& weapon, std::int64_t level,
                                             std::int64_t stage, double promotionShare) {
    const AnqiLvupRow* levelRow = hiddenWeaponLevelRow(weapon, level);
    const AnqiUpstageRow* stageRow = hiddenWeaponStageRow(weapon, stage);
    // The same sum as the sixth value of `hiddenWeaponAttributes`, plus the promotion share; a
    // change to one formula has to be made in the other. Shares add up before multiplying, so 0.1
    // + 0.05 + 0.05 on an attack of 1000 lends 200.
    const double share = at(weapon.basevalue, 6) + (stageRow ? at(stageRow->upvalue, 5) : 0) + promotionShare;
    std::array<double, 4> gains{};
    for (std::size_t i = 1; i <= 4; ++i) {
        const double value = at(weapon.basevalue, i) + (levelRow ? at(levelRow->upvalue_total, i) : 0) +
                             (stageRow ? at(stageRow->upvalue_total, i) : 0);
        gains[i - 1] = value * share;
    }
    return gains;
}

std::int64_t hiddenWeaponDisplayLevel(std::int64_t level) {
    // Levels 10 and 11 both show as 10, 12 shows as 11, and 22 shows as 20.
    return level - level / kHiddenWeaponBreakEvery;
}

std::int64_t hiddenWeaponMaxLevel(std::int64_t uppath) {
    // Stays 0 for a path without rows.
    std::int64_t highest = 0;
    for (const auto* row : levelRowsOf(uppath)) {
        highest = std::max(highest, row->level);
    }
    return highest;
}

std::int64_t hiddenWeaponMaxStage(std::int64_t uppath) {
    std::int64_t highest = 0;
    for (const auto& [key, row] : loader().table<AnqiUpstageRow>().rows()) {
        if (row->uppath == uppath) {
            highest = std::max(highest, row->stage);
        }
    }
    return highest;
}

std::int64_t hiddenWeaponLevelCap(std::int64_t uppath, std::int64_t level) {
    // Starting from the last level and taking the minimum makes the result independent of row
    // order. With breakthroughs at 11 and 22 and a last level of 30, level 5 gives 10, level 11
    // gives 21 and level 22 gives 30. At level 10 the cap is 10 itself, so no ordinary level-up is
    // left before the breakthrough.
    std::int64_t cap = hiddenWeaponMaxLevel(uppath);
    for (const auto* row : levelRowsOf(uppath)) {
        if (row->is_breakthrough && row->level > level) {
            cap = std::min(cap, row->level - 1);
        }
    }
    return cap;
}

bool hiddenWeaponNextIsBreakthrough(std::int64_t uppath, std::int64_t level) {
    const AnqiLvupRow* next = loader().row<AnqiLvupRow>(uppath + level + 1);
    // A missing next row counts as no breakthrough, so false is also the answer at the last level.
    return next != nullptr && next->is_breakthrough;
}

bool hiddenWeaponPlayerLevelAllows(std::int64_t uppath, std::int64_t level, std::int64_t playerLevel) {
    if (hiddenWeaponNextIsBreakthrough(uppath, level)) {
        const AnqiLvupRow* current = loader().row<AnqiLvupRow>(uppath + level);
        const std::int64_t masterLevel =
            current == nullptr ? level / kHiddenWeaponBreakEvery : current->master_level;
        // Going from level 10 to a breakthrough at 11 with master level 0 needs player level 5;
        // master level 1 needs 10.
        return playerLevel >= (masterLevel + 1) * 5;
    }
    // The integer division comes first, so the limit rises by 10 only at each fifth player level.
    // Player level 14 gives 14 / 5 * 10 + 10 = 30: display level 29 may still rise, 30 may not.
    // The path's last level is not checked here.
    return hiddenWeaponDisplayLevel(level) < playerLevel / 5 * 10 + 10;
}

std::int64_t hiddenWeaponAffordableLevels(
    const AnqiBaseRow& weapon, std::int64_t level,
    const std::function<bool(const std::vector<RewardRecord>&)>& afford) {
    const std::int64_t cap = hiddenWeaponLevelCap(weapon.uppath, level);
    std::vector<RewardRecord> summed;
    std::int64_t count = 0;
    for (std::int64_t next = level + 1; next <= cap; ++next) {
        const AnqiLvupRow* row = loader().row<AnqiLvupRow>(weapon.uppath + next);
        if (row == nullptr) {
            break;
        }
        // Costs of the same type and id are merged into one entry, so `afford` gets a single total
        // per resource instead of several small amounts that might each pass alone.
        for (const auto& cost : row->use) {
            auto same = std::find_if(summed.begin(), summed.end(), [&](const RewardRecord& entry) {
                return entry.enctype == cost.enctype && entry.id == cost.id;
            });
            if (same == summed.end()) {
                summed.push_back(cost);
            } else {
                same->num += cost.num;
            }
        }
        // The check covers all steps so far, not just the latest. With costs 100, 200 and 300 and
        // 350 owned, the sums are 100, 300 and 600, and the count ends at 2.
        if (!afford(summed)) {
            break;
        }
        ++count;
    }
    return count;
}

std::vector<RewardRecord> hiddenWeaponStageCost(const AnqiBaseRow& weapon, std::int64_t stage) {
    std::vector<RewardRecord> costs;
    const AnqiUpstageRow* next = loader().row<AnqiUpstageRow>(weapon.uppath + stage + 1);
    if (next == nullptr) {
        // An empty list also means there is no next stage, so it does not by itself mean that the
        // stage is free.
        return costs;
    }
    // Each cost is taken by value because the id may be replaced below and the shared table row
    // must stay unchanged.
    for (RewardRecord cost : next->use) {
        if (cost.enctype == kRewardTypeItem && cost.id == 0) {
            cost.id = weapon.composeuse.id;
        }
        costs.push_back(cost);
    }
    return costs;
}

std::vector<const AnqiTaozhuangRow*> completeHiddenWeaponSets(
    const std::function<bool(std::int64_t)>& recorded) {
    std::map<std::int64_t, bool> complete;
    for (const auto& [id, weapon] : loader().table<AnqiBaseRow>().rows()) {
        if (weapon->unit == 0) {
            continue;
        }
        // A unit starts as complete and one unrecorded weapon turns it false for good;
        // `try_emplace` leaves an earlier result in place.
        auto [entry, inserted] = complete.try_emplace(weapon->unit, true);
        entry->second = entry->second && recorded(id);
    }
    std::vector<const AnqiTaozhuangRow*> sets;
    // The weapon's `unit` doubles as the key of the set table. The ordered map returns the sets by
    // ascending id, and a unit without a set row is skipped.
    for (const auto& [setId, done] : complete) {
        const AnqiTaozhuangRow* set = done ? loader().row<AnqiTaozhuangRow>(setId) : nullptr;
        if (set != nullptr) {
            sets.push_back(set);
        }
    }
    return sets;
}

AttrMap hiddenWeaponSetBonus(const std::function<bool(std::int64_t)>& recorded, std::int64_t battleKind) {
    AttrMap sum;
    for (const AnqiTaozhuangRow* set : completeHiddenWeaponSets(recorded)) {
        // Apart from `pvx`, the kind must match exactly: a `pve` set adds nothing to a `pvm1`
        // battle.
        if (set->AddType == DressBattleAddType::pvx || set->AddType == battleKind) {
            addAttributes(sum, set->AddValue);
        }
    }
    return sum;
}

}  // namespace gamedata
