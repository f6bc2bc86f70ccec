/*
 * Keeps one shared offer list, handed out by reference so callers can edit it; reset empties it.
 */
#include "app/ui/tequan/TeQuanOffers.h"

#include "app/global/PoolRegistry.h"

namespace TeQuanOffers {

std::vector<TeQuanOffer>& getInfoData() {
    static std::vector<TeQuanOffer> offers;
    return offers;
}

void reset() {
    getInfoData().clear();
}

}  // namespace TeQuanOffers

HG_REGISTER_POOL("TeQuanOffers", [] { TeQuanOffers::reset(); });
