/*
 * Holds the lottery's shared data, the arithmetic behind its display and the requests it sends.
 * The rules are pure functions of their arguments: the receivers compute a roll step once per
 * reply, and the page applies it frame by frame. The red mark is derived from the stored state,
 * the tasks and the key balance, so it has to be refreshed after one of them changes.
 */
#include "app/ui/activity/HSJBMsg.h"

#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/BeastTreasurePacket.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/activity/ActivityDataPool.h"

#include "engine/base/WholeNumber.h"
#include "engine/platform/Utf8.h"

#include <algorithm>
#include <cmath>

HSJBData& HSJBData::get() {
    static HSJBData data;
    return data;
}

// Resetting the pool puts back the defaults: no state, no tasks, ended true and the first red mark
// still to be made.
HG_REGISTER_POOL("HSJBData", [] { HSJBData::get().reset(); });

namespace HSJBRules {

std::int64_t rollStep(std::int64_t shown, std::int64_t target) {
    if (shown == target) {
        return 0;
    }
    // From 1000 to 1100 the quotient 2.5 becomes 3, and the roll takes 34 frames, the last one
    // clamped. From 1100 to 1000, -2.5 becomes -2. A fall of 30 gives -0.75, which rounds to 0 and
    // would never arrive, hence the -1 below.
    const auto step = engine::ceilWhole(static_cast<double>(target - shown) / 40.0);
    return step == 0 && target < shown ? -1 : step;
}

std::int64_t rollOnce(std::int64_t shown, std::int64_t target, std::int64_t step) {
    if (shown == target) {
        return shown;
    }
    const std::int64_t next = shown + step;
    // The sign of the step tells which side counts as past the target: 1099 plus 3 returns 1100,
    // not 1102.
    if ((step > 0 && next > target) || (step < 0 && next < target)) {
        return target;
    }
    return next;
}

std::string countdown(std::int64_t remaining) {
    if (remaining <= 0) {
        return "";
    }
    const GlobalFun::Section parts = GlobalFun::formatSection(remaining);
    std::string text = "活动倒计时:";
    // Leaves out units that are 0, so 3605 seconds read "活动倒计时:1时5秒" with no minutes.
    const auto part = [&text](std::int64_t value, const char* unit) {
        if (value > 0) {
            text += std::to_string(value) + unit;
        }
    };
    part(parts.days, "天");
    part(parts.hours, "时");
    part(parts.minutes, "分");
    part(parts.seconds, "秒");
    return text;
}

TopPrizeLayout topPrizeLayout(std::int64_t value) {
    static const std::vector<std::vector<int>> heights{{3},          {3, 4},          {2, 3, 4},
                                                       {2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}};
    TopPrizeLayout layout;
    // Split by character, not by byte, because the unit takes several bytes in UTF-8. There are at
    // least two characters, a digit and the unit, so n - 1 is a valid index. A value of 123456
    // fills all six slots and the unit is cut off.
    layout.characters = engine::Utf8::split(std::to_string(value) + "钻");
    if (layout.characters.size() > heights.size()) {
        layout.characters.resize(heights.size());
    }
    const std::size_t n = layout.characters.size();
    layout.heightLabels = heights[n - 1];
    float x = 15;
    for (std::size_t i = 1; i <= n; ++i) {
        layout.x.push_back(x);
        // Characters stand 25 apart, but the last one, normally the unit, gets a gap of 30. "88钻"
        // lands at 15, 40 and 70 in a panel 90 wide.
        x += i + 1 < n ? 25.0F : 30.0F;
    }
    layout.panelWidth = static_cast<float>(n - 1) * 25.0F + 40.0F;
    return layout;
}

}  // namespace HSJBRules

void SendCS_TianLongXianBaoMain() {
    SendGamePacket(pkt::CS_TianLongXianBaoMain{}, awaits<pkt::SC_TianLongXianBaoMain>);
}

// Unlike the other requests here, this one names no awaited reply; the page repeats it in the
// background.
void SendCS_TianLongXianBaoJCChange() {
    SendGamePacket(pkt::CS_TianLongXianBaoJCChange{});
}

void SendCS_TianLongXianBaoChouJiang() {
    SendGamePacket(pkt::CS_TianLongXianBaoChouJiang{}, awaits<pkt::SC_TianLongXianBaoChouJiang>);
}

void SendCS_TianLongXianBaoDailyTaskMain() {
    SendGamePacket(pkt::CS_TianLongXianBaoDailyTaskMain{}, awaits<pkt::SC_TianLongXianBaoDailyTaskMain>);
}

void SendCS_TianLongXianBaoDailyTaskLingQu(std::uint32_t taskid, std::uint32_t etype) {
    // A claim is answered with the whole task list, so the task receiver refreshes everything and
    // needs no claim handler.
    SendGamePacket(pkt::CS_TianLongXianBaoDailyTaskLingQu{taskid, etype},
                   awaits<pkt::SC_TianLongXianBaoDailyTaskMain>);
}

void SendCS_TianLongXianBaoLog() {
    SendGamePacket(pkt::CS_TianLongXianBaoLog{}, awaits<pkt::SC_TianLongXianBaoLog>);
}

bool getHSJBIsOpen() {
    const HSJBData& data = HSJBData::get();
    return data.state && data.state->openflag == 1 && !data.ended;
}

void ActivityMonsterTreasureRedPoint() {
    HSJBData& data = HSJBData::get();
    if (!data.state) {
        return;
    }
    const bool task = std::any_of(data.tasks.begin(), data.tasks.end(),
                                  [](const pkt::TianLongXianBaoDailyTask& one) { return one.state == 1; });
    const bool on = getHSJBIsOpen() && (PlayerData::get().getBaoKuKey() >= HSJBRules::kKeysPerDraw || task);
    const std::int64_t id = toInt(ActivityType::MonsterTreasure);
    // The first call after a reset adds the tip only if it is on; later calls pass on both on and
    // off. Without a state the function returns earlier, so that first call is not used up.
    if (!data.tipInitialised) {
        data.tipInitialised = true;
        if (on) {
            ActivityDataPool::get().updateTipList(id);
        }
    } else {
        ActivityDataPool::get().updateTipInfo(id, on);
    }
}
