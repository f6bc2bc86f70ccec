#include "app/ui/activity/KaiFuJJ.h"

#include "app/global/EventManager.h"
#include "app/ui/MainModule/MainCityEvents.h"
#include "config/Config.h"

namespace KaiFuJJ {
std::optional<std::int64_t>& remainingPurchases() {
    static std::optional<std::int64_t> remaining;
    return remaining;
}

void reset() {
    remainingPurchases().reset();
}
}  // namespace KaiFuJJ

void g_checkKFJJActivityTime() {
    if (KaiFuJJ::remainingPurchases().value_or(0) <= 0 || Config::get().IOSTISHEN) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{5, false});
    }
}
