#include "app/ui/roulette/RouletteDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainCityEvents.h"
#include "config/Config.h"

#include "engine/base/Log.h"

namespace RouletteDataPool {
namespace {

struct State {
    NormalData normal;
    bool drawing = false;
    bool lit = false;
    int weekendSigns = 0;
};

State& state() {
    static State held;
    return held;
}

constexpr int kSaturday = 6;

}  // namespace

void openEvent() {
    engine::log::error("the sign-in roulette is not built yet");
}

void setNormalData(NormalData data) {
    state().normal = std::move(data);
    if (state().drawing) {
        state().drawing = false;
    } else {
        EventManager::sendEvent(EVT::ROULETTE_NORMALUPDATE);
    }
    showRedPoint();
}

const NormalData& normalData() {
    return state().normal;
}

void setDrawing(bool drawing) {
    state().drawing = drawing;
}

void setWeekendSigns(int done) {
    state().weekendSigns = done;
}

void showRedPoint() {
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
    bool lit = false;
    if (!Config::get().IOSTISHEN) {
        if (GlobalFun::getTimeData(GlobalFun::getServerTime()).WeekDay >= kSaturday) {
            lit = state().weekendSigns < kWeekendSigns;
        } else {
            const auto& info = state().normal.info;
            lit = (info && info->curtimes != info->alreaydtimes) ||
                  InventoryData::get().GetItemCount(ItemShowType::nomalcom, kDrawTicket) > 0;
        }
    }
    state().lit = lit;
    RedPoint::sendRedPoint(lit, eUI::UI_RouletteNormalMain);
}

bool redPointLit() {
    return state().lit;
}

void reset() {
    state() = State();
}

}  // namespace RouletteDataPool

HG_REGISTER_POOL("RouletteDataPool", [] { RouletteDataPool::reset(); });
