// stand-in: seven-day and daily-task
#pragma once

// Stand-in for the daily tasks' data (the seven-day and daily-task feature will own it): whether a treasure
// achievement is claimable.

class DayTaskData {
  public:
    static DayTaskData& get();

    bool checkDbChengJiuHaveGetReward() const { return treasureAchievementClaimable; }

    bool treasureAchievementClaimable = false;

    void reset() { *this = DayTaskData(); }

  private:
    DayTaskData() = default;
};
