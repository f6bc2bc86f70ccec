#include "app/ui/dress/DressData.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/dress/DressEvents.h"
#include "app/ui/dress/DressMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/FormationTable.h"

namespace {

std::int64_t levelOf(const std::map<std::int64_t, std::int64_t>& levels, std::int64_t dressid) {
    const auto found = levels.find(dressid);
    return found == levels.end() ? 0 : found->second;
}

}  // namespace

DressData& DressData::get() {
    static DressData data;
    return data;
}

void DressData::initData(std::map<std::int64_t, std::int64_t> qianghua,
                         std::map<std::int64_t, std::int64_t> tupo) {
    qhData_ = std::move(qianghua);
    tupoData_ = std::move(tupo);
    curDressID_ = FormationTable::get().dress().useone;
}

std::int64_t DressData::qhData(std::int64_t dressid) const {
    return levelOf(qhData_, dressid);
}

std::int64_t DressData::tupoData(std::int64_t dressid) const {
    return levelOf(tupoData_, dressid);
}

void DressData::dressUpSuccess(std::int64_t dressid, int kind) {
    curDressID_ = dressid;
    EventManager::sendEvent(evt::DRESS_UPDATE_STATUS{dressid});
    GlobalFun::showErroTips(kind == 1 ? "战魄传承成功" : "时效传承已过期");
}

void DressData::startTimer() {
    stopTimer();
    auto timer = TimerData::create();
    timer->elapse = kWatchSeconds;
    timer->TimerMgrFrameFunc = [](int, const std::any&, double) { updateTime(); };
    timer->TimerMgrFunc = [](int, const std::any&) { get().timerHandle_ = 0; };
    get().timerHandle_ = TimerMgr::SetTimer(timer);
}

void DressData::updateTime() {
    const FormationTable& table = FormationTable::get();
    const OwnedDress* worn = table.getDressHave(table.dress().useone);
    if (worn == nullptr || worn->mtype != kTimedDressKind) {
        stopTimer();
        return;
    }
    if (worn->endtime - GlobalFun::getServerTime() < 0) {
        stopTimer();
        DressMsg::SendCS_FormationDressFailure();
    }
}

void DressData::stopTimer() {
    DressData& data = get();
    if (data.timerHandle_ != 0) {
        TimerMgr::KillTimerMgr(data.timerHandle_);
        data.timerHandle_ = 0;
    }
}

void DressData::reset() {
    stopTimer();
    *this = DressData();
}

HG_REGISTER_POOL("DressData", [] { DressData::get().reset(); });
