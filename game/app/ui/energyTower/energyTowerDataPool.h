#pragma once

// The line-draw tower's state (`energyTowerDataPool`): the open flag, the lit points and claimed boxes of the
// last state reply, and the end countdown behind top button 45. It lives for the run; leaving the main
// scene only stops its countdown, which the next state reply starts again.

#include "app/public/CommonPacketNightFair.h"

#include <cstdint>
#include <optional>
#include <vector>

class energyTowerDataPool {
  public:
    static constexpr int kTopButton = 45;

    static energyTowerDataPool& get();

    void setInfoData(const pkt::SC_DrawLineMainRet& state);
    void startTimer();
    void updateTime();

    std::int64_t getEndTime() const { return remaining_; }
    std::uint8_t getOpenFlag() const { return openflag_; }
    const std::vector<pkt::Coordinate>& getLightPoint() const { return points_; }
    const std::vector<std::uint8_t>& getRewardID() const { return claimed_; }
    bool isClaimed(std::int64_t box) const;
    void setRewardID(std::uint8_t box);

    // A claim on its way: the box joins the claimed ones only when the server grants it, so a refused claim
    // leaves the box claimable.
    void claimSent(std::uint8_t box) { pendingClaim_ = box; }
    void claimAnswered(bool granted);

    bool timerRunning() const { return timer_ != 0; }
    void reset();

  private:
    energyTowerDataPool() = default;

    std::uint8_t openflag_ = 0;
    std::vector<pkt::Coordinate> points_;
    std::int64_t remaining_ = 0;
    std::vector<std::uint8_t> claimed_;
    std::optional<std::uint8_t> pendingClaim_;
    int timer_ = 0;
};
