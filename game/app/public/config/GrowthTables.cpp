/*
 * Works out costs, gains and limits for growing equipment and treasures from loaded config rows.
 * The star-up functions start from starRows, which collects and orders one equipment's rows, and
 * they rely on that order. A payment way can pass from offeredPayments through chosenPayment into
 * starUpGainPreview, with 0 meaning none. Treasure levels are settled by comparing total
 * experience counted from level 1.
 */
#include "app/public/config/GrowthTables.h"

#include "app/public/config/ConfigValue.h"

#include "engine/base/ClampLogged.h"

#include <algorithm>

namespace gamedata {

// HG_CONFIG_ROW lists only defineid, so the colour columns are read here. The colour is the array
// index; slots 0 and 1 stay 0.
void FabaoQianghuaRow::onLoaded(const Json& raw, ReadContext& context) {
    for (std::size_t colour = 2; colour <= 8; ++colour) {
        readColumn(raw, "exp_color" + std::to_string(colour), exp_color[colour], context);
    }
}

// The pointers are borrowed from the loaded table, so callers must not delete them.
std::vector<const EquipUpstarRow*> starRows(std::int64_t equipId) {
    std::vector<const EquipUpstarRow*> rows;
    for (const auto& [key, row] : loader().table<EquipUpstarRow>().rows()) {
        if (row->equip_id == equipId) {
            rows.push_back(row.get());
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const EquipUpstarRow* a, const EquipUpstarRow* b) {
        return a->equip_star < b->equip_star;
    });
    return rows;
}

const EquipUpstarRow* currentStarRow(std::int64_t equipId, std::int64_t star) {
    const auto rows = starRows(equipId);
    for (const auto* row : rows) {
        if (row->equip_star == star + 1) {
            return row;
        }
    }
    return rows.empty() ? nullptr : rows.back();
}

// An equipment without rows counts as finished. equip_maxstar can end the climb early: with 5 rows
// and a maximum of 3, star 3 is the highest.
bool atHighestStar(std::int64_t equipId, std::int64_t star) {
    const auto rows = starRows(equipId);
    return rows.empty() || star >= static_cast<std::int64_t>(rows.size()) ||
           star >= rows.back()->equip_maxstar;
}

// Adds the full gain of each finished star to a linear share of the next. If star 1 gives 100 + 20
// and star 2 gives 200 for 50 experience, star 1 with 25 experience yields 120 + 25 / 50 * 200 =
// 220. rows[0] stands for star 1, so stars must be consecutive.
std::optional<StarAttribute> starUpAttribute(std::int64_t equipId, std::int64_t star, double exp) {
    const auto rows = starRows(equipId);
    if (rows.empty() || static_cast<std::int64_t>(rows.size()) < star || star + exp <= 0) {
        return std::nullopt;
    }
    StarAttribute result{rows.front()->equip_maxtype, 0};
    for (std::int64_t i = 0; i < star; ++i) {
        result.value +=
            rows[static_cast<std::size_t>(i)]->equip_maxatk + rows[static_cast<std::size_t>(i)]->equip_extatk;
    }
    if (star < static_cast<std::int64_t>(rows.size())) {
        const EquipUpstarRow* next = rows[static_cast<std::size_t>(star)];
        if (next->equip_maxexp > 0) {
            result.value += exp / next->equip_maxexp * next->equip_maxatk;
        }
    }
    return result;
}

std::vector<int> offeredPayments(const EquipUpstarRow& row) {
    std::vector<int> ways;
    for (int way = 1; way <= 3; ++way) {
        if (entryOr<std::int64_t>(row.use, static_cast<std::size_t>(way)) > 0) {
            ways.push_back(way);
        }
    }
    return ways;
}

int chosenPayment(const EquipUpstarRow& row, int wanted) {
    const auto ways = offeredPayments(row);
    if (ways.empty()) {
        return 0;
    }
    return std::find(ways.begin(), ways.end(), wanted) != ways.end() ? wanted : ways.front();
}

// Both values use the same star, and a missing one counts as 0, so an attempt from star 0 without
// experience shows its full gain. Once star equals the number of rows, the gain is 0.
double starUpGainPreview(std::int64_t equipId, std::int64_t star, double exp, int payment) {
    const EquipUpstarRow* row = currentStarRow(equipId, star);
    if (row == nullptr || payment < 1) {
        return 0;
    }
    const double added =
        static_cast<double>(entryOr<std::int64_t>(row->addexp, static_cast<std::size_t>(payment)));
    const auto before = starUpAttribute(equipId, star, exp);
    const auto after = starUpAttribute(equipId, star, exp + added);
    return (after ? after->value : 0) - (before ? before->value : 0);
}

std::string starUpSuccessGrade(const EquipUpstarRow& row, double successBonus) {
    const double chance = entryOr<double>(row.success_ratio, 1) + successBonus;
    if (chance < 50) {
        return "yiban";
    }
    return chance < 70 ? "jiaogao" : "gao";
}

bool forgingOpen(std::int64_t color, std::int64_t star) {
    return color >= ColorType::Red && star >= 5;
}

std::int64_t forgingMaxLevel() {
    return static_cast<std::int64_t>(loader().table<EquipDuanjinRow>().size());
}

// Row L + 1 holds the price of leaving level L. A row without materials still yields its fragment
// cost beside a default record.
std::optional<ForgingCost> forgingCost(std::int64_t forgingLevel) {
    const EquipDuanjinRow* row = loader().row<EquipDuanjinRow>(forgingLevel + 1);
    if (row == nullptr) {
        return std::nullopt;
    }
    return ForgingCost{row->use.empty() ? RewardRecord{} : row->use.front(), row->piece};
}

std::string forgingLevelText(std::int64_t forgingLevel) {
    return "当前" + std::to_string(forgingLevel / 5) + "阶" + std::to_string(forgingLevel % 5) + "级";
}

namespace {
double colourExp(const FabaoQianghuaRow& row, std::int64_t color) {
    return color >= 2 && color <= 8 ? row.exp_color[static_cast<std::size_t>(color)] : 0.0;
}
}  // namespace

double treasureExpToNext(std::int64_t color, std::int64_t level) {
    const FabaoQianghuaRow* next = loader().row<FabaoQianghuaRow>(level + 1);
    return next == nullptr ? 0.0 : colourExp(*next, color);
}

// Row L holds the step from L - 1 to L, so level 1 needs 0. If rows 2 and 3 ask 100 and 150, level
// 3 needs 250.
double GetFaBaoNeedExpAll(std::int64_t color, std::int64_t level) {
    auto& table = loader().table<FabaoQianghuaRow>();
    if (table.find(level) == nullptr) {
        return 0;
    }
    double sum = 0;
    for (std::int64_t row = 2; row <= level; ++row) {
        if (const auto* found = table.find(row)) {
            sum += colourExp(*found, color);
        }
    }
    return sum;
}

// Climbs while the total from level 1 covers the next level. If rows 2 to 4 ask 100, 150 and 300,
// level 2 with 30 experience plus 130 totals 260, which covers level 3 (250) but not level 4
// (550). The row count serves as top level, so ids must run from 1 without gaps.
std::int64_t GetFabaoLevelAddExp(std::int64_t color, std::int64_t level, double exp, double added) {
    const auto lastLevel = static_cast<std::int64_t>(loader().table<FabaoQianghuaRow>().sequence().size());
    level = engine::clampLogged("treasure level", level, std::int64_t{0}, lastLevel);
    const double total = GetFaBaoNeedExpAll(color, level) + exp + added;
    std::int64_t reached = level;
    for (std::int64_t candidate = level; candidate <= lastLevel; ++candidate) {
        if (GetFaBaoNeedExpAll(color, candidate) <= total) {
            reached = candidate;
        } else {
            break;
        }
    }
    return reached;
}

std::int64_t huahunDestination(std::int64_t treasureId) {
    const FabaoHuahunRow* row = loader().row<FabaoHuahunRow>(treasureId);
    return row == nullptr ? 0 : row->dest_defineid;
}

// The refine shares add up and do not compound: 0.1 and 0.2 from rows 1 and 2 make a factor of
// 1.3, so a base of 30 costs 39.
double huahunCost(std::int64_t treasureId, std::int64_t color, std::int64_t refineLevel) {
    const FabaoHuahunRow* row = loader().row<FabaoHuahunRow>(treasureId);
    const double base =
        row == nullptr ? static_cast<double>(kHuahunDefaultCoupons) : static_cast<double>(row->unbind);
    double factor = 1;
    if (refineLevel > 0) {
        const ConfigTable* refine = loader().getTable("fabao_jinglian");
        const std::string column = "self_color" + std::to_string(color);
        for (std::int64_t level = 1; level <= refineLevel; ++level) {
            const Json* refineRow = refine == nullptr ? nullptr : refine->row(level);
            // A missing row adds nothing, and the levels after it still count.
            if (refineRow == nullptr || !refineRow->is_object()) {
                continue;
            }
            const auto found = refineRow->find(column);
            if (found != refineRow->end() && found->is_number()) {
                factor += found->get<double>();
            }
        }
    }
    return base * factor;
}

}  // namespace gamedata
