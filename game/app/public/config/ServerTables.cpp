/*
 * Turns raw table values into chances, prices, bands and reward candidates. Chances come in two
 * forms: ownChances undoes running totals, and weightedChance divides by a sum. The sea-ship path
 * goes from onLoaded, which fills the slot arrays, to seaShipCandidates, which parses the reward
 * text only when asked.
 */
#include "app/public/config/ServerTables.h"

#include "app/public/config/FieldParsers.h"

#include <cmath>
#include <numeric>

namespace gamedata {

std::vector<double> ownChances(const std::vector<double>& cumulative) {
    std::vector<double> chances;
    double previous = 0;
    for (const double total : cumulative) {
        // Each total has the one before it subtracted, so the list must keep its order: 200, 500,
        // 1000 gives 0.2, 0.3 and 0.5.
        chances.push_back((total - previous) / 1000.0);
        previous = total;
    }
    return chances;
}

std::int64_t voucherPrice(std::int64_t worthMoney, std::int64_t discount) {
    const std::int64_t scaled = worthMoney * discount;
    // Adding 9999 makes the integer division round up: 30 × 8500 = 255000 gives 26, not 25. A zero
    // or negative product costs 0.
    return scaled <= 0 ? 0 : (scaled + 9999) / 10000;
}

const RTGPowerzoneRow* powerBand(std::int64_t power) {
    for (const auto& [key, band] : loader().table<RTGPowerzoneRow>().rows()) {
        // Both bounds are inclusive, and where bands overlap the first in table order wins.
        if (power >= band->minpower && (band->maxpower == 0 || power <= band->maxpower)) {
            return band.get();
        }
    }
    return nullptr;
}

void SeaShipLibRow::onLoaded(const Json& raw, ReadContext& context) {
    for (std::size_t slot = 1; slot <= 10; ++slot) {
        readColumn(raw, "lib" + std::to_string(slot), lib[slot], context);
        readColumn(raw, "weight" + std::to_string(slot), weight[slot], context);
    }
}

std::vector<WeightedReward> seaShipCandidates(std::int64_t slot) {
    std::vector<WeightedReward> candidates;
    // The slot is checked before it becomes an index into arrays of eleven.
    if (slot < 1 || slot > 10) {
        return candidates;
    }
    const auto index = static_cast<std::size_t>(slot);
    for (const auto& [key, row] : loader().table<SeaShipLibRow>().rows()) {
        if (row->lib[index].empty() || row->weight[index] <= 0) {
            continue;
        }
        const Json records = parseRewardList(Json(row->lib[index]), {"RewardType", "DefineID", "Count"});
        if (records.empty()) {
            continue;
        }
        WeightedReward candidate;
        ReadContext context(SeaShipLibRow::kTable, std::to_string(key));
        // Only the first parsed record is used; text that yields none was skipped above.
        readValue(records[0], candidate.reward, context);
        candidate.weight = row->weight[index];
        candidates.push_back(candidate);
    }
    return candidates;
}

double weightedChance(const std::vector<double>& weights, std::size_t index) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    // A total of 0 is caught here, before the division. Weights {1, 3} give index 1 a chance of
    // 0.75.
    if (index >= weights.size() || total <= 0) {
        return 0;
    }
    return weights[index] / total;
}

std::optional<std::pair<double, double>> horsePlaceMultipliers(const HorseRow& race, int place) {
    switch (place) {
        case 1:
            return std::pair{race.first, race.integral1};
        case 2:
            return std::pair{race.second, race.integral2};
        case 3:
            return std::pair{race.third, race.integral3};
        case 4:
            return std::pair{race.fourth, race.integral4};
        default:
            return std::nullopt;
    }
}

}  // namespace gamedata
