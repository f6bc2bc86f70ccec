#pragma once

// The daily tasks (`DayTaskData`): daily tasks, score boxes, achievements and treasure achievements as the
// server sends them, one record per task built with its `mission_cd` row and the reward band of the level at
// reset; groups ordered for display; the combat-power achievement raised from the client's own power; the
// daily-task red point. It lives for the run; DayTaskMsg feeds it.

#include "app/public/MissionCDPacket.h"
#include "app/ui/dayTask/DayTask.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class DayTaskData {
  public:
    static DayTaskData& get();

    const std::vector<daytask::TaskRecord>& getRiChangeTask() const { return group(daytask::richange); }
    const std::vector<daytask::TaskRecord>& getJiFenTask() const { return group(daytask::jifen); }
    const std::vector<daytask::TaskRecord>& getChengJiuTask() const { return group(daytask::chengjiu); }
    const std::vector<daytask::TaskRecord>& getDbChengJiuTask() const { return group(daytask::dbchengjiu); }
    std::uint32_t getCurJiFen() const { return score_; }
    std::uint32_t getUpperLimitJiFen() const;
    std::uint32_t levelAtReset() const { return level_; }
    bool hasData() const { return received_; }

    bool checkRiChangeHaveGetReward() const { return anyClaimable(daytask::richange); }
    bool checkJiFenHaveGetReward() const { return anyClaimable(daytask::jifen); }
    bool checkChengJiuHaveGetReward() const;
    bool checkDbChengJiuHaveGetReward() const { return anyClaimable(daytask::dbchengjiu); }
    bool dbchengjiuIsAllDone() const;

    static std::int64_t getTaskGroup(std::int64_t defineId);
    // The record and its position from 1.
    std::optional<std::pair<const daytask::TaskRecord*, int>> getTaskItemData(std::int64_t defineId) const;
    const daytask::TaskRecord* getSameMissionTypeTask(int groupValue, std::int64_t missionType) const;
    static std::optional<std::vector<gamedata::MissionRewardItem>> filterRwardWithLevel(std::int64_t defineId,
                                                                                        std::int64_t level);

    std::optional<daytask::TaskRecord> addTaskItemData(const pkt::S2C_MissionCDInfo& item) const;
    static std::int64_t setOrderWeightWithStatus(const daytask::TaskRecord& record);
    void againSort(int groupValue, std::optional<std::int64_t> defineId = std::nullopt);
    const daytask::TaskRecord* updateZDLTask();

    void parseMissionCDInfo(const pkt::S2C_GetMissionCDData& data);
    void updateProgress(const pkt::S2C_MissionCDInfo& item);
    void receiveReward(const pkt::S2C_GetMissionCDReward& reply);
    void updateJiFen(std::uint32_t score);
    void updatePro();
    void showRedPoint() const;

    void reset();

  private:
    DayTaskData() = default;
    const std::vector<daytask::TaskRecord>& group(int value) const;
    bool anyClaimable(int value) const;

    std::map<int, std::vector<daytask::TaskRecord>> data_;
    std::uint32_t score_ = 0;
    std::uint32_t level_ = 0;
    bool received_ = false;
};
