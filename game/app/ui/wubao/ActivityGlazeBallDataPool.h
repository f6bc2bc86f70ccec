#pragma once

// The glaze-ball lottery's state (`ActivityGlazeBallDataPool`): the points, the open flag, the two
// countdowns (to the end, and the shown one that stops a day before it for the settlement), the wheel's
// slots, the chest flag and the two rankings with the player's place in each. Kept for the run; its
// countdown stops with all timers and starts again with the next main reply.

#include "app/public/CommonPacketCarnival.h"
#include "app/public/GlazeBallPacket.h"

#include <cstdint>
#include <map>
#include <vector>

class ActivityGlazeBallDataPool {
  public:
    static constexpr int kTopButton = 36;
    // The last day before the end is the settlement: the shown countdown stands at 0 through it.
    static constexpr std::int64_t kSettlementSeconds = 86400;

    static ActivityGlazeBallDataPool& get();

    void setInfoData(const pkt::SC_BallMian& reply);
    void upateJifen(std::size_t results);  // "upate": sic
    void setRankData(const pkt::SC_FiveBaoLiuLISort& reply);

    std::uint8_t getOpenflag() const { return openFlag_; }
    std::map<int, pkt::OneReward> getPostList() const { return wheel_; }
    void setPostList(int pos, const pkt::OneReward& reward) { wheel_[pos] = reward; }
    int getNormalRank() const { return normalRank_; }
    int getHighRank() const { return highRank_; }
    const std::vector<pkt::FiveBaoLiuLISort>& getNormalRankData() const { return normalList_; }
    const std::vector<pkt::FiveBaoLiuLISort>& getHighRankData() const { return highList_; }
    std::uint32_t getCurJifen() const { return points_; }
    std::int64_t getTimeCd() const { return secondsToEnd_; }
    std::int64_t getShowTimeCd() const { return shownSeconds_; }
    void setJiHuoState(int value) { chest_ = value == 1; }
    bool getJiHuoState() const { return chest_; }

    void updateTime();
    void startTimer();
    bool timerRunning() const;

    void reset();

  private:
    ActivityGlazeBallDataPool() = default;
    static int ownPlace(const std::vector<pkt::FiveBaoLiuLISort>& list);
    void closeEvent();

    std::uint32_t points_ = 0;
    std::uint8_t openFlag_ = 0;
    std::int64_t secondsToEnd_ = 0;
    std::int64_t shownSeconds_ = 0;
    std::map<int, pkt::OneReward> wheel_;
    bool chest_ = false;
    std::vector<pkt::FiveBaoLiuLISort> normalList_;
    int normalRank_ = 0;
    std::vector<pkt::FiveBaoLiuLISort> highList_;
    int highRank_ = 0;
    int timer_ = 0;
};
