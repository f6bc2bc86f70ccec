#pragma once

// The extended sweep `CleanupExDataPool`: gathers one item (a hero or equipment fragment) by sweeping every
// open checkpoint that drops it, one request at a time, until the day's sweeps of those checkpoints are used
// up or something stops the run. Automatic stamina uses one stamina item whenever stamina is short;
// automatic demon attack attacks the player's own living demon before each checkpoint. The pool lives for
// the whole process (another account starts empty); its messages are in CleanupExMsg.

#include "app/public/CleanUpPacket.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/ui/common/transition/TransitionManager.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The item a run gathers.
struct CleanupExItem {
    std::int64_t definid = 0;
    std::int64_t showType = 0;
    std::int64_t rewardType = 0;
};

class CleanupExDataPool {
  public:
    static constexpr double kStepDelay = 0.5;
    static constexpr const char* kAutoEatKey = "CleanupAutoEat";
    static constexpr const char* kAutoAttackKey = "CleanupAutoAttack";
    static constexpr std::int64_t kSweepFunction = 12;
    static constexpr std::int64_t kDemonFunction = 21;
    // A refused stamina item still reports a change, which would use the next one at once: a run uses at
    // most this many in a row without a sweep between them.
    static constexpr int kMaxStaminaItemsInRow = 10;

    struct CleanupInfo {
        CleanupExItem data;
        // The checkpoints of the run in the left-count reply's order; `Count` is what is left today.
        std::vector<pkt::CleanUpCheckPointCount> list;
    };
    struct FinishInfo {
        // Absent until the first counted reply: no result was counted.
        std::optional<std::int64_t> bind;
        std::int64_t exp = 0;
        std::int64_t gx = 0;
        std::int64_t zg = 0;
        // One entry per (DefineID, RewardType), in order of first arrival.
        std::vector<pkt::CleanUpRewardItem> reward;
    };

    static CleanupExDataPool& get();

    // Starts a run from an item-source list: asks how many sweeps each open checkpoint row has left.
    void openCheckUI(const CleanupExItem& item, const TransitionManager::GetWayList& ways);
    // The left-count reply: the settings window when any sweep is left, else tip 111997.
    void onLeftCount(const pkt::S2C_GetCheckPointLeftCount& reply);
    // One step: true while the run goes on (a sweep or a stamina item was sent), false when it ended.
    bool startCleanup();
    // A sweep reply that arrived while one was awaited (empty rewards already dropped).
    void receiveCleanup(const pkt::S2C_CleanUp& reply);
    // Tells the windows the run is over; the loop itself goes on until a step ends it.
    void finishCleanup();
    // Ends the run at its next step; the reply in flight is still counted.
    void stopCleanup();
    // Empties the run and its totals; a reply still in flight is taken and dropped.
    void clearInfo();
    // The reply waits went with the main scene: nothing the run awaits will come.
    void abandonRun();
    // A stamina item changed: the run goes on when it waited for one.
    void onItemChanged(std::int64_t defineid);

    bool isEx() const { return awaitingReply_; }
    // A run that attacks demons itself holds the demon popup back.
    bool isCueMoShen() const { return !(started_ && autoAttack_); }
    bool isRunning() const { return started_; }

    void initAutoState();
    void saveAutoState();
    void setAutoEat(bool on) { autoEat_ = on; }
    bool getAutoEat() const { return autoEat_; }
    void setAutoAttack(bool on) { autoAttack_ = on; }
    bool getAutoAttack() const { return autoAttack_; }
    void setclearnFlag(std::uint8_t flag) { clearnFlag_ = flag; }
    std::uint8_t getclearnFlag() const { return clearnFlag_; }
    void setInfoData(const pkt::MonsterUprisingCleanUpSetting& settings) { infoData_ = settings; }
    const std::optional<pkt::MonsterUprisingCleanUpSetting>& getInfoData() const { return infoData_; }
    const CleanupInfo& getCleanupInfo() const { return info_; }
    const FinishInfo& getFinishInfo() const { return finish_; }
    void setUseItem(bool waiting) { awaitingItem_ = waiting; }
    bool getUseItem() const { return awaitingItem_; }
    void setCleanupInfo(const CleanupExItem& item) { info_.data = item; }
    void setCleanupList(const pkt::S2C_GetCheckPointLeftCount& reply) { info_.list = reply.List; }
    // The sweeps left over the run's list.
    std::int64_t leftCount() const;

    void sendMainClearnFlagInit();
    void sendMainClearnFlag();

    void reset();

  private:
    CleanupExDataPool() = default;

    bool step();
    void endRun();
    void scheduleStep();
    // The owner id of the demon the step attacks, or nothing.
    std::optional<std::string> demonToAttack() const;
    // False, with the bag-full window open, when a bag the checkpoint's drops need is full.
    bool bagsHaveRoom(std::int64_t dupType, std::int64_t checkpointId) const;
    void count(const pkt::S2C_CleanUp& reply);

    bool autoEat_ = false;
    bool autoAttack_ = false;
    std::uint8_t clearnFlag_ = 0;
    std::optional<pkt::MonsterUprisingCleanUpSetting> infoData_;

    CleanupInfo info_;
    FinishInfo finish_;
    bool awaitingReply_ = false;
    bool awaitingItem_ = false;
    // The started mark: set by every step, cleared when the run ends or is cleared.
    bool started_ = false;
    bool stopRequested_ = false;
    int staminaItemsInRow_ = 0;
    // Tells a pending step or item wait of a cleared run from one of the run now going.
    std::uint64_t run_ = 0;
};
