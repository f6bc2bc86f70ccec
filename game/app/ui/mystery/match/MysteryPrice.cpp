/*
 * Prices the next ten draws of a ladder row by looking up the band of each draw number and adding
 * up the band prices.
 */
#include "app/ui/mystery/match/MysteryPrice.h"

#include "app/public/config/GameDataLoader.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace MysteryPrice {

MysteryPrices qzmzCost(std::int64_t row, std::int64_t made, std::int64_t offset, std::int64_t freeLeft) {
    MysteryPrices prices;
    const QzmzPriceRow* ladder = gamedata::loader().table<QzmzPriceRow>().find(row);
    if (ladder == nullptr) {
        engine::log::error("qzmzprice has no row {}; the draws are priced at 0", row);
        return prices;
    }
    const std::int64_t paid = std::max<std::int64_t>(0, made - offset);
    const std::int64_t count = freeLeft > 0 ? 10 - freeLeft : 10;
    for (std::int64_t i = 1; i <= count; ++i) {
        // Draw numbers count from 1 after the paid ones: made 12, offset 2 and freeLeft 3 price
        // draws 11 to 17. A match does not end the band loop, so overlapping bands would both be
        // added.
        const std::int64_t k = paid + i;
        for (const QzmzPriceBand& band : ladder->pricelist) {
            if (band.min <= k && k <= band.max) {
                prices.ten += band.price;
                if (i == 1) {
                    prices.single = band.price;
                }
            }
        }
    }
    return prices;
}

}  // namespace MysteryPrice
