/*
 * Answers questions about item rows: icon path, fragment and target links, usable dates, awakening
 * recipes, core values and box contents. Box entries are gathered once, when a `CommodityUseRow`
 * loads, and `boxEntries` later relies on their order to recover the column numbers.
 * `checkUsePeriod` compares raw seconds and calls `formatItemDate` only for the dates of a refusal
 * tip. The other functions read the row they are given or look it up through the loader, and they
 * keep no state.
 */
#include "app/public/config/ItemTables.h"

#include "app/public/config/ConfigValue.h"
#include "app/public/config/EquipmentTables.h"
#include "engine/base/Clock.h"

#include <cstdio>

namespace gamedata {

void CommodityUseRow::onLoaded(const Json& raw, ReadContext& context) {
    for (std::size_t entry = 1; entry <= kEntries; ++entry) {
        std::vector<std::int64_t> values;
        if (!readColumn(raw, "item" + std::to_string(entry), values, context)) {
            return;
        }
        // Empty columns are stored too, so that `entries[i]` stays column `item` i + 1; dropping
        // them here would shift the numbers that `boxEntries` reports.
        entries.push_back(std::move(values));
    }
}

std::string commodityIconPath(const CommodityRow& row) {
    return "icon/" + row.iconpath + "/" + std::to_string(row.icon) + ".png";
}

bool isFragment(const CommodityRow& row) {
    return row.sp_partid > 0;
}

std::optional<std::string> showTypeOfKind(std::string_view pos) {
    static constexpr std::string_view kKinds[] = {"nomalcom",   "partnersp", "equipmentsp", "fabaosp",
                                                  "wingsp",     "jxcom",     "dress",       "aq",
                                                  "wingbaoshi", "shenhe",    "soulwpsp"};
    if (pos == "autouse") {
        return std::string("goods");
    }
    for (const auto kind : kKinds) {
        if (pos == kind) {
            return std::string(kind);
        }
    }
    return std::nullopt;
}

std::int64_t getTargetIDWithFragID(std::int64_t fragmentId) {
    const CommodityRow* row = loader().row<CommodityRow>(fragmentId);
    return row == nullptr ? 0 : row->sp_target;
}

std::optional<std::int64_t> getFragIDWithTargetID(std::int64_t targetId) {
    // Fragments are listed under the original piece, so the id has to be mapped before the scan.
    // On equal part numbers the row met first wins, because the comparison is strict.
    const std::int64_t target = getGoldEquipOldDefineid(targetId);
    const CommodityRow* best = nullptr;
    for (const auto& [id, row] : loader().table<CommodityRow>().rows()) {
        if (row->sp_target == target && (best == nullptr || row->sp_partid < best->sp_partid)) {
            best = row.get();
        }
    }
    return best == nullptr ? std::nullopt : std::optional<std::int64_t>(best->defineid);
}

std::string formatItemDate(std::int64_t seconds) {
    // The zone offset goes in before the division, so the day changes at midnight in that zone.
    std::int64_t days = (seconds + engine::Clock::utcOffsetSeconds());
    // Rounds down for negative values as well: -1 second gives day -1, where plain division would
    // give 0.
    days = days >= 0 ? days / 86400 : (days - 86399) / 86400;
    // Civil date of a day count since 1970-01-01.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Traced for day 0 of 1970: 719468 is era 4, day 135080, year 369 of the era, day 306 of the
    // year, month index 10, day 1. Index 10 becomes January, which belongs to the next calendar
    // year, so the result is 369 + 1600 + 1 = 1970.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const unsigned month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04lld.%02u.%02u", static_cast<long long>(year), month, day);
    return buffer;
}

UsePeriodCheck checkUsePeriod(const CommodityRow& row, std::int64_t now) {
    const std::int64_t start = entryOr<std::int64_t>(row.usetime, 1);
    const std::int64_t end = entryOr<std::int64_t>(row.usetime, 2);
    if (start != 0 && end != 0) {
        // Both bounds are still usable: with 100 to 200, the times 100 and 200 pass while 99 and
        // 201 are refused. The tip and its number of dates depend on which bounds are set.
        if (now < start || now > end) {
            return UsePeriodCheck{false, kTextUseBetween, {formatItemDate(start), formatItemDate(end)}};
        }
    } else if (start != 0) {
        if (now < start) {
            return UsePeriodCheck{false, kTextUseFrom, {formatItemDate(start)}};
        }
    } else if (end != 0 && end < now) {
        return UsePeriodCheck{false, kTextUseUntil, {formatItemDate(end)}};
    }
    return UsePeriodCheck{};
}

std::int64_t nextWingGem(std::int64_t gemId) {
    // Relies on the levels of a gem having consecutive ids; whether the next id exists is not
    // checked.
    return gemId + 1;
}

std::optional<AwakeningRecipe> awakeningRecipe(const CommodityRow& row) {
    if (row.makeID.size() <= 3) {
        return std::nullopt;
    }
    AwakeningRecipe recipe;
    // The first entry carries the price in its second field, and the entries after it are item id
    // and count. Text that is not a number becomes 0, and an ingredient with fewer than two fields
    // is left out.
    recipe.price = row.makeID[0].size() >= 2 ? parseInteger(row.makeID[0][1]).value_or(0) : 0;
    for (std::size_t i = 1; i < row.makeID.size(); ++i) {
        const auto& entry = row.makeID[i];
        if (entry.size() >= 2) {
            recipe.ingredients.emplace_back(parseInteger(entry[0]).value_or(0),
                                            parseInteger(entry[1]).value_or(0));
        }
    }
    return recipe;
}

std::int64_t divineCoreValue(const std::vector<std::pair<std::int64_t, std::int64_t>>& cores) {
    std::int64_t total = 0;
    for (const auto& [id, count] : cores) {
        if (const CommodityRow* row = loader().requireRow<CommodityRow>(id, "divineCoreValue")) {
            // A core worth 50 with count 3 adds 150; an id without a row adds nothing.
            total += row->money * count;
        }
    }
    return total;
}

std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>> boxEntries(const CommodityUseRow& box) {
    std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>> filled;
    for (std::size_t i = 0; i < box.entries.size(); ++i) {
        if (!box.entries[i].empty()) {
            filled.emplace_back(static_cast<std::int64_t>(i + 1), box.entries[i]);
        }
    }
    return filled;
}

}  // namespace gamedata
