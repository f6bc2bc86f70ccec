/*
 * Holds the mine's last server state and turns changes to it into events that the windows draw
 * from. A new state enters through setSMKDData, which stores it, sets the countdowns, announces
 * the map and then looks at the red point. The free functions in namespace Kuangdong forward to
 * the one shared pool, so a caller can use it without naming its class. The registered pool entry
 * runs reset, which puts the pool back to its starting values.
 */
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangDongEvents.h"
#include "app/ui/kuangdong/Kuangdong.h"

#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/kuangdong/KuangDongMsg.h"
#include "app/ui/kuangdong/KuangdongWindowIds.h"

KuangDongDataPoll& KuangDongDataPoll::get() {
    static KuangDongDataPoll instance;
    return instance;
}

void KuangDongDataPoll::setSMKDData(const pkt::SC_SMMine& state) {
    state_ = state;
    // The countdowns are set before the event goes out, so a listener that reads the pool while
    // redrawing finds times that match the new state.
    setTimeInfo();
    EventManager::sendEvent(EVT::KUANGDONG_UPDATMAP);
    checkRedpoint();
}

std::int64_t KuangDongDataPoll::getMaxDiggNum() const {
    const auto& slots = FormationRuntimeMgr::get().result(1);
    const auto first = slots.find(1);
    if (first == slots.end()) {
        return kBaseDiggMax;
    }
    // A missing slot and a missing bonus both give the base of 10; a bonus of 3 gives 13.
    const auto bonus = first->second.find("smkdmaxdigg");
    return bonus == first->second.end() ? kBaseDiggMax
                                        : kBaseDiggMax + static_cast<std::int64_t>(bonus->second);
}

bool KuangDongDataPoll::checkRedpoint() const {
    if (!GlobalFun::funcIsOpen(kFunction) || !state_ || !open_) {
        return false;
    }
    // One kind left is enough: 0 digs with 2 attacks passes, 0 with 0 does not.
    if (state_->DiggLastNum == 0 && state_->AttackLastNum == 0) {
        return false;
    }
    EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
        int{FenZhengquickEntry::SMKD}, 1,
        FenZhengquickEntry::Callback([](engine::ui::Widget*) { openWindow(eUI::UI_KuangDongMainUI); })});
    return true;
}

void KuangDongDataPoll::setDroopRankinfo(const pkt::SC_GetSortData& reply) {
    droop_ = reply.sortlist;
    openWindow(eUI::UI_KuangDongRankUI);
}

void KuangDongDataPoll::sendRefresh() const {
    reqSMKDTimes();
}

void KuangDongDataPoll::reset() {
    // The timer has to stop first: the assignment sets timer_ to 0, and a timer still running
    // could no longer be killed by its handle.
    stopTimer();
    *this = KuangDongDataPoll();
}

HG_REGISTER_POOL("KuangDongDataPoll", [] { KuangDongDataPoll::get().reset(); });

namespace Kuangdong {

bool checkRedpoint() {
    return KuangDongDataPoll::get().checkRedpoint();
}

bool getIsOpen() {
    return KuangDongDataPoll::get().getIsOpen();
}

bool hasSMKDData() {
    return KuangDongDataPoll::get().getSMKDData().has_value();
}

std::optional<std::int64_t> currentLayer() {
    const std::optional<pkt::SC_SMMine>& mine = KuangDongDataPoll::get().getSMKDData();
    return mine ? std::optional<std::int64_t>(mine->CurrLayer) : std::nullopt;
}

void setDroopRankinfo(const pkt::SC_GetSortData& reply) {
    KuangDongDataPoll::get().setDroopRankinfo(reply);
}

void setMiddleRankinfo(const pkt::SC_GetSortData& reply) {
    KuangDongDataPoll::get().setMiddleRankinfo(reply);
}

void setHighRankinfo(const pkt::SC_GetSortData& reply) {
    KuangDongDataPoll::get().setHighRankinfo(reply);
}

}  // namespace Kuangdong
