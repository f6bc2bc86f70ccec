#pragma once

// The monster treasure lottery ("灵兽聚宝"): the event's state for the whole run, its messages and the red
// mark of its page. The page (HSJBMainUI) rolls the jackpot labels toward the values kept here.

#include "app/public/CommonPacketBeastTreasure.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HSJBState {
    std::uint8_t openflag = 0;
    std::uint32_t opentime = 0;
    std::uint32_t Endtime = 0;
    std::int64_t curreward = 0;
    std::int64_t maxcurreward = 0;
    std::int64_t addcurreward = 0;
    std::int64_t biggestreward = 0;
    std::int64_t maxbiggestreward = 0;
    std::int64_t addbiggestreward = 0;
};

struct HSJBData {
    static HSJBData& get();

    std::optional<HSJBState> state;
    std::vector<pkt::TianLongXianBaoDailyTask> tasks;
    bool registered = false;
    bool ended = true;
    bool tipInitialised = false;

    void reset() { *this = HSJBData{}; }
};

namespace HSJBRules {

inline constexpr double kKeysPerDraw = 10;
inline constexpr double kDrawLockSeconds = 1.4;
inline constexpr double kRefreshSeconds = 60;

// The whole step a frame toward the target: ceil((target - shown) / 40), -1 where that is 0 on a fall.
std::int64_t rollStep(std::int64_t shown, std::int64_t target);
// One frame of the roll, clamped at the target.
std::int64_t rollOnce(std::int64_t shown, std::int64_t target, std::int64_t step);
// "活动倒计时:" with days, hours, minutes and seconds (each only above 0); empty at 0 or below.
std::string countdown(std::int64_t remaining);

struct TopPrizeLayout {
    std::vector<std::string> characters;
    // The label (1 to 6) whose height each character takes.
    std::vector<int> heightLabels;
    std::vector<float> x;
    float panelWidth = 0;
};
// The top prize in the six character slots; more than six characters keep the first six.
TopPrizeLayout topPrizeLayout(std::int64_t value);

}  // namespace HSJBRules

void SendCS_TianLongXianBaoMain();
void SendCS_TianLongXianBaoJCChange();
void SendCS_TianLongXianBaoChouJiang();
void SendCS_TianLongXianBaoDailyTaskMain();
void SendCS_TianLongXianBaoDailyTaskLingQu(std::uint32_t taskid, std::uint32_t etype);
void SendCS_TianLongXianBaoLog();
void ActivityMonsterTreasureRedPoint();
// Whether the event runs: its state says open and it has not ended.
bool getHSJBIsOpen();
