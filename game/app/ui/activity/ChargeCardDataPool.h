#pragma once

// The online-time gift's state: six gifts unlock as the accumulated online time reaches the `onlinegift`
// times. The server reports the online seconds and the gifts claimed; the pool counts the seconds on (its
// own timer, which stops once the last gift's time is reached) and shows the main city screen's button
// while gifts remain. It lives for the whole run; the timer ends with the main scene and restarts at entry.

#include "app/public/OnlineRewardPacket.h"

#include <array>
#include <cstdint>
#include <optional>

class ChargeCardDataPool {
  public:
    static constexpr int kGifts = 6;

    static ChargeCardDataPool& get();

    // At every entry to the main scene: restarts the count from the last report (seconds counted since
    // are dropped), or hides the button when nothing is left.
    void isOpenCC();
    void startRun(const pkt::SC_OnlineReward& report);
    void startTimer();
    void stopTimer();
    // One counted second.
    void tick();

    bool isOpen() const { return open_; }
    std::int64_t getOnlineTime() const { return onlineSec_; }
    std::int64_t secondsLeft() const { return left_; }
    bool getDataList(int index) const;
    void setDataList(int index);
    // Seconds of online time the gift needs; 0 outside 1-6 or without its row.
    static std::int64_t giftSeconds(int index);
    bool timerRunning() const { return timer_ != 0; }
    void reset();

  private:
    void run();

    bool open_ = false;
    std::optional<pkt::SC_OnlineReward> report_;
    std::int64_t onlineSec_ = 0;
    std::int64_t left_ = 0;
    std::array<bool, kGifts + 1> claimed_{};
    int timer_ = 0;
};

void send_CS_OnlineRewardGet(std::uint32_t index);
void Recv_SC_OnlineReward(const pkt::SC_OnlineReward& report);
void Recv_SC_OnlineRewardGet(const pkt::SC_OnlineRewardGet& reply);
