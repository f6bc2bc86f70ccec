/*
 * Stores the cave's entry reply and sets its countdowns from it, without sending an event. A
 * countdown that runs out asks for fresh counts through sendRefresh, and reset stops the timer
 * before its handle is overwritten.
 */
#include "app/ui/kuangdong/KuangDongLiuLiDataPoll.h"

#include "app/global/PoolRegistry.h"
#include "app/public/MysteryMinePacket.h"
#include "app/ui/kuangdong/KuangDongMsg.h"

KuangDongLiuLiDataPoll& KuangDongLiuLiDataPoll::get() {
    static KuangDongLiuLiDataPoll instance;
    return instance;
}

void KuangDongLiuLiDataPoll::setLiuLiData(const pkt::SC_LiuliEnter& state) {
    state_ = state;
    setTimeInfo();
}

void KuangDongLiuLiDataPoll::sendRefresh() const {
    reqLiuLiRefreshCount();
}

void KuangDongLiuLiDataPoll::reset() {
    stopTimer();
    *this = KuangDongLiuLiDataPoll();
}

HG_REGISTER_POOL("KuangDongLiuLiDataPoll", [] { KuangDongLiuLiDataPoll::get().reset(); });
