#pragma once

// What the mine pool and the glaze-cave pool share: the held map state (`SC_SMMine` or `SC_LiuliEnter`,
// patched by the cell, count and purchase replies), the dig and attack countdowns and their one timer. A
// countdown falls by one per tick and asks for a count refresh when it reaches 0; only the next refresh
// corrects it.

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/TimerMgr.h"
#include "app/public/CommonPacketRuins.h"
#include "app/ui/kuangdong/KuangDongMap.h"

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

// What a map window reads of either pool.
class KuangDongCounts {
  public:
    virtual std::uint32_t getDiggBuyCont() const = 0;
    virtual std::uint32_t getAttackBuyCont() const = 0;
    virtual std::uint32_t getDiggNum() const = 0;
    virtual std::uint32_t getAttackNum() const = 0;
    virtual std::int64_t getDiggTime() const = 0;
    virtual std::int64_t getAttackime() const = 0;
    // The map's cells; null before the first state.
    virtual const std::vector<pkt::SC_Gezi>* mapCells() const = 0;

  protected:
    KuangDongCounts() = default;
    ~KuangDongCounts() = default;
    KuangDongCounts(const KuangDongCounts&) = default;
    KuangDongCounts& operator=(const KuangDongCounts&) = default;
};

template <class State>
class KuangDongMapPool : public KuangDongCounts {
  public:
    static constexpr double kTimerLife = 36000;

    std::uint32_t getDiggBuyCont() const override { return state_ ? state_->DiggBuyCount : 0; }
    std::uint32_t getAttackBuyCont() const override { return state_ ? state_->AttackBuyCount : 0; }
    std::uint32_t getDiggNum() const override { return state_ ? state_->DiggLastNum : 0; }
    std::uint32_t getAttackNum() const override { return state_ ? state_->AttackLastNum : 0; }
    std::int64_t getDiggTime() const override { return diggCd_; }
    std::int64_t getAttackime() const override { return attackCd_; }
    const std::vector<pkt::SC_Gezi>* mapCells() const override { return state_ ? &state_->MapData : nullptr; }

    // Countdowns from the held state's `DiggSec` and `AttackSec`.
    void setTimeInfo() {
        diggCd_ = state_ ? state_->DiggSec : 0;
        attackCd_ = state_ ? state_->AttackSec : 0;
    }
    // A cell reply: the cell at its position becomes its `Block`.
    template <class Reply>
    void updateCell(const Reply& reply) {
        if (!state_ || reply.Pos < 1 || reply.Pos > state_->MapData.size()) {
            return;
        }
        state_->MapData[reply.Pos - 1u] = reply.Block;
    }
    template <class Reply>
    void updateBuyTimes(const Reply& reply) {
        if (state_) {
            state_->DiggBuyCount = reply.DiggBuyCount;
            state_->AttackBuyCount = reply.AttackBuyCount;
        }
    }
    template <class Refresh>
    void updateTimeMess(const Refresh& refresh) {
        if (state_) {
            state_->DiggLastNum = refresh.DiggLastNum;
            state_->DiggSec = refresh.DiggSec;
            state_->AttackLastNum = refresh.AttackLastNum;
            state_->AttackSec = refresh.AttackSec;
        }
        diggCd_ = refresh.DiggSec;
        attackCd_ = refresh.AttackSec;
        EventManager::sendEvent(timesEvent());
    }

    void startTimer() {
        TimerMgr::KillTimerMgr(timer_);
        auto timer = TimerData::create();
        timer->elapse = kTimerLife;
        timer->TimerMgrFrameFunc = [this](int, double) { updateTime(); };
        timer_ = TimerMgr::SetTimer(timer);
    }
    bool timerRunning() const { return timer_ != 0 && TimerMgr::GetTimerByHand(timer_) != nullptr; }
    // One tick: each running countdown falls by one, and each that reaches 0 asks for a refresh.
    void updateTime() {
        for (std::int64_t* countdown : {&diggCd_, &attackCd_}) {
            if (*countdown <= 0) {
                continue;
            }
            --*countdown;
            EventManager::sendEvent(cdEvent());
            if (*countdown == 0) {
                sendRefresh();
            }
        }
    }

  protected:
    KuangDongMapPool() = default;
    ~KuangDongMapPool() = default;
    KuangDongMapPool(const KuangDongMapPool&) = default;
    KuangDongMapPool(KuangDongMapPool&&) = default;
    KuangDongMapPool& operator=(KuangDongMapPool&&) = default;
    KuangDongMapPool& operator=(const KuangDongMapPool&) = default;

    void stopTimer() {
        TimerMgr::KillTimerMgr(timer_);
        timer_ = 0;
    }
    virtual EvtId cdEvent() const = 0;
    virtual EvtId timesEvent() const = 0;
    virtual void sendRefresh() const = 0;

    std::optional<State> state_;
    std::int64_t diggCd_ = 0;
    std::int64_t attackCd_ = 0;
    int timer_ = 0;
};
