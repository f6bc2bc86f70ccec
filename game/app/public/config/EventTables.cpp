/*
 * Sums attribute bonuses and builds display texts and counts from the event table rows held by the
 * shared loader. Nothing is kept between calls: what the player owns or has activated comes in as
 * arguments or through a callback, and the rows come from `loader()`. Ids without a row, or star
 * counts without a set, add nothing to a sum instead of failing. The grade texts depend on a row's
 * place in its table, so the table has to be loaded before they are asked for.
 */
#include "app/public/config/EventTables.h"

#include <algorithm>

namespace gamedata {

AttrMap battleChartBonus(const std::map<std::int64_t, std::int64_t>& activatedEntries) {
    AttrMap sum;
    for (const auto& [entryId, stars] : activatedEntries) {
        const DouzhentuRow* entry = loader().row<DouzhentuRow>(entryId);
        if (entry == nullptr) {
            continue;
        }
        const auto set = entry->property.find(stars);
        if (set != entry->property.end()) {
            addAttributes(sum, set->second);
        }
    }
    return sum;
}

bool battleChartEntryRaisable(const DouzhentuRow& entry, std::optional<std::int64_t> stars, bool chapterOpen,
                              const std::function<std::int64_t(std::int64_t)>& ownedCount) {
    // An empty `stars` passes this test, so an entry not yet activated can qualify; one at 4 stars
    // can still rise, one at 5 cannot.
    if (!chapterOpen || (stars && *stars >= kChartMaxStars)) {
        return false;
    }
    // An entry with an empty card list passes, because `all_of` is true for an empty range.
    return std::all_of(entry.shenhe.begin(), entry.shenhe.end(),
                       [&](std::int64_t card) { return ownedCount(card) > 0; });
}

std::set<std::string> battleChartFilterKeys(std::int64_t chapter) {
    static const std::set<std::string, std::less<>> kLeftOut = {"atkpercent", "defpercent", "maxhppercent",
                                                                "mdefpercent"};
    std::set<std::string> keys;
    for (const auto& [id, entry] : loader().table<DouzhentuRow>().rows()) {
        if (entry->chapter != chapter) {
            continue;
        }
        for (const auto& [stars, set] : entry->property) {
            for (const auto& [key, value] : set) {
                if (!kLeftOut.contains(key)) {
                    keys.insert(key);
                }
            }
        }
    }
    return keys;
}

const RTGGradRow* gradeById(std::int64_t gradid) {
    for (const auto& [key, row] : loader().table<RTGGradRow>().rows()) {
        if (row->gradid == gradid) {
            return row.get();
        }
    }
    return nullptr;
}

std::string gradePointRange(const RTGGradRow& grade) {
    const auto& rows = loader().table<RTGGradRow>().rows();
    // The last row is recognised by address, so `grade` must refer to the loader's own row, as
    // `gradeById` returns it; a copy would get the plain "min-max" text.
    const bool last = !rows.empty() && rows.rbegin()->second.get() == &grade;
    if (last) {
        return std::to_string(grade.minpoints - 1) + "以上";
    }
    return std::to_string(grade.minpoints) + "-" + std::to_string(grade.maxpoints);
}

std::string gradeProgressText(const RTGGradRow& grade, std::int64_t points) {
    const auto rowCount = static_cast<std::int64_t>(loader().table<RTGGradRow>().size());
    // The top grade is told by number, not by place in the table: with 10 rows, a `gradid` of 9 or
    // more shows "/∞".
    if (grade.gradid >= rowCount - 1) {
        return std::to_string(points) + "/∞";
    }
    return std::to_string(points) + "/" + std::to_string(grade.maxpoints);
}

AttrMap foodBuffBonus(const std::vector<std::int64_t>& activeBuffIds) {
    AttrMap sum;
    for (const std::int64_t id : activeBuffIds) {
        if (const NightFairBuffRow* buff = loader().row<NightFairBuffRow>(id)) {
            addAttributes(sum, buff->Attr);
        }
    }
    return sum;
}

std::string foodBuffBackdrop(std::int64_t color) {
    switch (color) {
        case 2:
            return "handbook/shanliangdi.png";
        case 3:
            return "handbook/zhonglidi.png";
        case 4:
            return "handbook/xieedi.png";
        case 5:
            return "handbook/shouzudi.png";
        default:
            return {};
    }
}

CookingCounts cookingCounts(const NightFairMixRow& recipe,
                            const std::function<std::int64_t(std::int64_t)>& owned) {
    CookingCounts counts;
    // A need of zero or less yields 0 dishes, which also keeps the division from dividing by zero.
    const auto perDish = [](std::int64_t stock, std::int64_t need) { return need <= 0 ? 0 : stock / need; };
    if (recipe.commodity1.id != recipe.commodity2.id) {
        counts.shownFirst = owned(recipe.commodity1.id);
        counts.shownSecond = owned(recipe.commodity2.id);
        counts.dishes = std::min(perDish(counts.shownFirst, recipe.commodity1.num),
                                 perDish(counts.shownSecond, recipe.commodity2.num));
        counts.composeMax = counts.dishes;
    } else {
        // One material fills both slots, so its stock is split and the odd piece goes to the
        // first. With 7 in stock and 2 needed per slot, 4 and 3 are shown, dishes is min(2, 1) = 1
        // and composeMax is 7 / 4 = 1.
        const std::int64_t stock = owned(recipe.commodity1.id);
        counts.shownFirst = stock - stock / 2;
        counts.shownSecond = stock / 2;
        counts.dishes = std::min(perDish(counts.shownFirst, recipe.commodity1.num),
                                 perDish(counts.shownSecond, recipe.commodity2.num));
        counts.composeMax = perDish(stock, 2 * recipe.commodity1.num);
    }
    // Only the compose limit is capped; `dishes` may exceed 99.
    counts.composeMax = std::min(counts.composeMax, kMaxDishesAtOnce);
    return counts;
}

}  // namespace gamedata
