#pragma once

// The lucky carnival's state (`LuckyHappyDataPool`): the last `SC_LuckyCarnivalMainRet` as received, and top
// button 33 from its open flag. Kept for the run; only the next state replaces it.

#include "app/public/CommonPacketCarnival.h"

class LuckyHappyDataPool {
  public:
    static constexpr int kTopButton = 33;

    static LuckyHappyDataPool& get();

    void setBaseInfo(const pkt::SC_LuckyCarnivalMainRet& state) { baseInfo_ = state; }
    const pkt::SC_LuckyCarnivalMainRet& getBaseInfo() const { return baseInfo_; }
    // UPDATE_MAIN_TOPBTN (33, `OpenFlag` is 1).
    void isOpen() const;

    void reset() { baseInfo_ = {}; }

  private:
    LuckyHappyDataPool() = default;

    pkt::SC_LuckyCarnivalMainRet baseInfo_{};
};
