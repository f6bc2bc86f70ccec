// stand-in: privileges
#pragma once

// Stand-in for the privilege offers with their configured price (`getInfoData` of `TeQuanActiveDataPool`,
// whose records carry the `tequanjihuo` row): the pending-offer check of the helper library reads only the
// price, the state and the end of the payment window. The list is empty until the privilege pool builds it
// from its table.

#include <cstdint>
#include <vector>

struct TeQuanOffer {
    std::int64_t price = 0;  // `price` of the offer's config row
    int state = 0;           // 0: chosen, awaiting payment
    std::int64_t endtime = 0;
};

namespace TeQuanOffers {
std::vector<TeQuanOffer>& getInfoData();
void reset();
}  // namespace TeQuanOffers
