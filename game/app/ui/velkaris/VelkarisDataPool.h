#pragma once

// The academy pass's state (`VelkarisDataPool`): the season's open record, the main pass data, the task
// lists, the senior badge offers and the shop list, with the levels, progress, claimable rewards and red
// points derived from them. Filled by `VelkarisMsg`; it lives for the run and is cleared only when the
// account changes.

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/VelkarPacket.h"
#include "app/ui/velkaris/VelkarisTables.h"
// The pass's entries elsewhere (shop menu, jumps) send its requests along with the pool's operations.
#include "app/ui/velkaris/VelkarisMsg.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class XueQiState { None = 0, Start = 1, End = 2 };

namespace vlk_taskType {
inline constexpr int daily = 1;
inline constexpr int trial = 2;
inline constexpr int semester = 3;
}  // namespace vlk_taskType

// Badge 1 and badge 2, in yuan.
inline constexpr std::array<std::int64_t, 2> velkarisBuyMoney{30, 50};
// Coupons for one shop refresh.
inline constexpr std::int64_t refreshCost = 50;
inline constexpr std::int64_t vlk_noticId = 11;
// The highest pass level (rows of `vlklv` from level 1 on), counted once.
int vlk_maxLevel();

// A task as the pool lists it: the server's record with its `vlkmission` row.
struct VelkarisTask {
    std::uint32_t taskid = 0;
    std::uint32_t taskindex = 0;
    std::uint8_t taskstate = 0;  // 0 in progress, 1 claimable, 2 claimed
    const VlkMissionRow* cfg = nullptr;
};

// A senior badge offer; `price` is the badge's, set by the pool.
struct SeniorBadgeOffer {
    std::uint32_t id = 0;
    std::uint8_t state = 0;  // 0 chosen and awaiting payment, 1 bought
    std::uint32_t endtime = 0;
    std::int64_t price = 0;
};

// A sum of one display id over a track, for the notice board; `defineid` 0 is an empty record.
struct VelkarisRewardSum {
    std::int64_t num = 0;
    std::int64_t defineid = 0;
    std::int64_t showType = 0;
};

class VelkarisDataPool {
  public:
    static constexpr double kOpenWatchLife = 43200;
    static constexpr int kTopButton = 40;
    static constexpr const char* kShopKeyPrefix = "vlkshop_redpoint_";
    static constexpr const char* kClosedTip = "活动学期已结束";
    static constexpr const char* kNotOpenTip = "Vashtor，暂未开启Velkarion";
    static constexpr const char* kBadgeBoughtTip = "购买内院徽章成功！";

    static VelkarisDataPool& get();
    // A floating tip of the pass.
    static void tip(const std::string& text);

    // Season and open record.
    void setActivityIsOpen(const pkt::SC_VelkarOpen& record);
    void changeActivityIsOpen(std::uint8_t value);
    const std::optional<pkt::SC_VelkarOpen>& getActivityOpenData() const { return open_; }
    bool getActivityIsOpen() const { return open_ && open_->isopen == 1; }
    bool getNoticeIsOpen() const;
    int getActivityCollegeindex() const { return open_ ? open_->collegeindex : 1; }
    std::string getActivityNoticeOpenTimeStr() const;
    void startTimer();
    void updateTime();
    void checkMainUIVelkarisBtnState();
    bool clickMainUIBtn();

    // Main data, levels and rewards.
    void setMainBaseData(const std::optional<pkt::SC_VelkarMain>& record);
    const std::optional<pkt::SC_VelkarMain>& getMainBaseData() const { return main_; }
    int getMainSenior() const { return main_ ? main_->senior : 0; }
    std::pair<XueQiState, std::int64_t> getXueQiState() const;
    bool checkActivityIsClose(bool showTip = true) const;
    void updateExpAndLv(std::uint32_t exp, std::uint8_t lv);
    int getShowLevel() const { return main_ ? main_->lv : 0; }
    std::int64_t getMaxExp() const;
    std::string getProgressShowTip() const;
    double getProgressPrecent() const;
    const VlkJiangLiRow* getRewardData() const;
    std::pair<std::optional<VlkReward>, int> getBigRewardData() const;
    std::pair<std::vector<VlkReward>, int> getJieDuanRewardData() const;
    std::pair<std::vector<VelkarisRewardSum>, std::vector<VelkarisRewardSum>> getGuanGaoRewardData(
        int season) const;
    std::vector<VlkReward> getCanLingQuRewardList() const;
    void recvGetRewardSucc();
    // The claim marks: the highest level claimed on the free and on the badge track.
    int freeMark() const;
    int badgeMark() const;

    // Tasks.
    void setTaskBaseData(const pkt::SC_VelkarTask& reply);
    void sortDailyTaskData();
    void updateTaskData(std::uint32_t taskid, int group, std::uint8_t state);
    const std::vector<VelkarisTask>& getTaskData(int group) const;
    const std::vector<VelkarisTask>& getDailyTaskData() const { return getTaskData(vlk_taskType::daily); }
    const std::vector<VelkarisTask>& getTrialTaskData() const { return getTaskData(vlk_taskType::trial); }
    const std::vector<VelkarisTask>& getSemesterTaskData() const {
        return getTaskData(vlk_taskType::semester);
    }
    bool hasTaskData() const { return tasks_.has_value(); }

    // Senior badges.
    const std::vector<SeniorBadgeOffer>& getSeniorData() const { return offers_; }
    // True when a bought offer was recorded in the main data and its success tip shown.
    bool updateSeniorData(const std::vector<pkt::seniorlist>& list);
    bool isHaveSameMoney(int badgeId) const;
    // No offer is ever reported as awaiting activation with a countdown.
    static std::pair<bool, std::int64_t> isHaveReadyJihuo(std::int64_t price);
    void setPlayJieSuoAni(bool flag) { playUnlock_ = flag; }
    bool getPlayJieSuoAni() const { return playUnlock_; }
    static std::int64_t badgePrice(std::uint32_t id) {
        return id == 1 ? velkarisBuyMoney[0] : velkarisBuyMoney[1];
    }

    // Shop.
    void recvShopData(const pkt::SC_VelkarShop& reply);
    void buyShopItemSucc(std::int64_t defineid);
    const std::optional<pkt::SC_VelkarShop>& getShopData() const { return shop_; }

    // Red points.
    void showMainRedPoint() const;
    bool setVelkarisShopRedPoint() const;
    bool setVelkarisTaskRedPoint() const;
    // The local key of the shop's last visit, and today's value for it.
    static std::string shopKey();
    static std::string todayMark();
    // On a new server day: main data (no window), tasks and shop again while the pass is active.
    void onNewDay() const;

    void reset();

  private:
    bool hasClaimableTask() const;

    std::optional<pkt::SC_VelkarOpen> open_;
    std::optional<pkt::SC_VelkarMain> main_;
    std::optional<std::map<int, std::vector<VelkarisTask>>> tasks_;
    std::vector<SeniorBadgeOffer> offers_;
    std::optional<pkt::SC_VelkarShop> shop_;
    bool playUnlock_ = false;
    int watch_ = 0;
};
