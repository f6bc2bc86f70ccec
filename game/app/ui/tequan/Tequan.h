#pragma once

// The privileges bought with a recharge (their window, the privilege sweep and its plan); this header is
// all the rest of the client may use of it.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <string_view>
#include <utility>

// The privilege table `tequanjihuo`: one row per privilege that can be bought with a recharge.

// Privilege kinds (`type`).
namespace TeQuanType {
inline constexpr std::int64_t AutoSweep = 4;
inline constexpr std::int64_t SpeedUp = 5;
inline constexpr std::int64_t TimeShort = 6;
}  // namespace TeQuanType

struct TeQuanJiHuoRow {
    static constexpr std::string_view kTable = "tequanjihuo";
    std::int64_t defineid = 0;
    std::int64_t type = 0;
    // Auto-sweep: the extra-gain fraction of a sweep; speed-up: the bonus fraction shown.
    double value1 = 0;
    // Speed-up and time-shortening: hours, counted from the bought entry's `endtime`.
    std::int64_t duration = 0;
    // The recharge price that pays for it, in the unit of a recharge offer's `worth_money`.
    std::int64_t price = 0;
    // Text id of the description.
    std::int64_t des = 0;
};
HG_CONFIG_ROW(TeQuanJiHuoRow, defineid, type, value1, duration, price, des);

namespace TeQuanMsg {

// Asks for the saved sweep plans.
void sendTequanPlanData();

}  // namespace TeQuanMsg

// The privileges' state as others read it.
namespace tequan {

// The speed-up and the time-shortening: active, and when each ends (server time).
bool getTequanAddSpeed();
bool getTequanTimeShort();
std::int64_t getTequanAddSpeedTime();
std::int64_t getTequanTimeShortTime();
// The auto-sweep: bought, and its extra-gain fraction.
std::pair<bool, double> getDupTeQuanCleanFlay();
// A privilege of that recharge price is bought and waits to be activated.
bool isHaveReadyJihuo(std::int64_t price);
// The demon invasion may cue its fights: no automatic sweep that fights demons is running, neither the
// privilege sweep nor the dungeons' extended sweep.
bool isCueMoShen();

}  // namespace tequan
