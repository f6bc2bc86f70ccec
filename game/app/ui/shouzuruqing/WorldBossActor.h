#pragma once

// The world boss's one state object `WorldBossActor` (`g_getWorldBossActor`): the boss and the own record,
// the opening hours and the per-frame update while the window is open (which sends the clock the windows
// draw, WorldBossEvents.h), the attempt allowance and its purchase, the camp choice and the attack, the
// rankings, the top four and the battle report, and the claimed milestones with their red point. Discarded
// when the main scene is left (`g_clearWorldBossActor`).

#include "app/global/EventManager.h"
#include "app/public/WorldBossPacket.h"
#include "app/ui/shouzuruqing/WorldBossTables.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace MBOSSRankType {
inline constexpr int RONGYU = 1;
inline constexpr int SHANGHAI = 2;
inline constexpr int GONGHUI = 3;
inline constexpr int TOP = 4;
}  // namespace MBOSSRankType

namespace MBossRewardType {
inline constexpr int ry = 1;
inline constexpr int js = 2;
}  // namespace MBossRewardType

class WorldBossActor {
  public:
    static constexpr int kWorldBossFunction = 42;
    static constexpr std::int64_t baseatktimes = 10;
    static constexpr int kCampBonus = 300;
    static constexpr int kOpenHour = 12;
    static constexpr int kCloseHour = 20;
    static constexpr std::int64_t kBossIcon = 30034;
    static constexpr const char* kBossName = "世界BOSS";

    // The boss record with its hit points read as numbers.
    struct BossInfo {
        std::uint32_t formation = 0;
        double curhp = 0;
        double maxhp = 0;
        std::uint32_t level = 0;
        std::int64_t canatktime = 0;
        std::string lastatk;
    };
    static BossInfo bossOf(const pkt::The_MBossInfo& info);

    // A milestone as the reward window lists it.
    struct Milestone {
        const MBossRewardExRow* row = nullptr;
        bool iscollect = false;
    };

    WorldBossActor();
    WorldBossActor(const WorldBossActor&) = delete;
    WorldBossActor& operator=(const WorldBossActor&) = delete;
    ~WorldBossActor();

    void init();
    void resetAll();

    bool funIsOpen() const;
    // Wednesday or Friday, 12:00:00 up to 20:00:00, server time.
    static bool isOpenAt(std::int64_t time);
    bool funIsActivated() const;
    bool getIsActivated() const { return isActivated; }
    bool getIsCanAttack() const { return isCanAttack; }

    void openUI(bool showRewardLayer = false);
    bool getIsShowRwdLayer();
    // Any info reply, used or dropped, answers the pending request.
    void infoAnswered() { infoPending = false; }
    void onCloseUI();

    // Seconds left until 20:00:00 of today and their "%02d:%02d:%02d".
    std::pair<std::int64_t, std::string> getOverTimeStr() const;
    // Seconds left until the next granted attempt and "%02d分%02d秒后恢复一次".
    std::pair<std::int64_t, std::string> getAddTimesStr() const;

    void startUpdate();
    void stopUpdate();
    bool isUpdating() const { return schedulerEntry.has_value(); }
    void update(double dt);

    void setBossInfo(const std::vector<BossInfo>& list);
    void setBossCurHp(double damage);
    void setBossLevel(std::uint32_t level);
    bool hasBoss() const { return !bossinfo.empty(); }
    const BossInfo* boss() const { return bossinfo.empty() ? nullptr : &bossinfo.front(); }
    double getBossPercent() const;
    std::string getBossIconPath() const;
    std::uint32_t getBossLevel() const { return bossinfo.empty() ? 0 : bossinfo.front().level; }

    void setMyInfo(const std::vector<pkt::The_MBossMyInfo>& list);
    std::int64_t getAttackTimes() const;
    void addAttackTimes();
    std::int64_t getCanAttackTimes() const { return maxatktimes - getAttackTimes(); }
    std::int64_t getMaxAttackTimes() const { return maxatktimes; }
    std::int64_t getBuyTimes() const { return buytimes; }
    std::int64_t getCanBuyTimes() const;
    void setBuyTimes(std::int64_t count);
    static std::int64_t getTimesPrice(std::int64_t n);
    std::int64_t calcBuyPrice(std::int64_t count) const;
    void buyTimes(double totalPrice, std::int64_t count);

    void setFormation(int camp);
    int getFormation() const;
    void selectFormation(int camp);
    void onTouchBoss();
    void AttackBoss();

    void setFightEndData(const pkt::SC_MBossQuestPkRet& reply) { fightendData = reply; }
    const std::optional<pkt::SC_MBossQuestPkRet>& getFightEndData() const { return fightendData; }
    void setFightHurt(std::int64_t damage) { fighthurt = damage; }
    std::optional<std::int64_t> getFightHurt() const { return fighthurt; }
    void battle_over_sync();
    void battle_sync_exec();
    void setBattleSync() { battle_sync = true; }

    // Rankings, top four and report.
    void getRankInfo(int kind, int camp);
    void setRankInfo(int kind, int camp, std::vector<pkt::The_MBossRankOne> list);
    std::size_t getRankCount(int kind, int camp) const;
    // Place i from 1; null when the list has no such place.
    const pkt::The_MBossRankOne* getRankInfoByIndex(int kind, int camp, std::size_t i) const;
    void setMyRankInfo(const std::vector<pkt::The_MBossMyInfoEx>& list);
    void setMyRongYuValue(std::uint32_t value);
    // The field of the own ranking record: "ryrank", "ryvalue", "shrank", "shvalue", "facrank",
    // "facryvalue"; nothing without a record.
    std::optional<std::int64_t> getMyRankInfoByName(const std::string& key) const;
    std::size_t getRankRwdCount(int kind) const;
    std::vector<MBossReward> getRankRwdInfo(std::size_t place, int kind) const;
    void getTop4();
    void setTop4Info(std::vector<pkt::The_MBossRankOne> list) { top4info = std::move(list); }
    const pkt::The_MBossRankOne* getTop4Info(std::size_t i) const;
    void getReport();
    void setReports(std::vector<pkt::The_MBossLogOne> list) { reports = std::move(list); }
    // Entry i from 1; null when there is none.
    const pkt::The_MBossLogOne* getReportInfoByIndex(std::size_t i) const;
    // The report rows: half the entries, rounded up.
    std::size_t getReportRowCount() const { return (reports.size() + 1) / 2; }

    // Milestones.
    void setCollectedData(std::vector<std::int64_t> honour, std::vector<std::int64_t> kills);
    // The list is rebuilt once for all the ids.
    void addCollectedData(int kind, const std::vector<std::int64_t>& ids);
    std::size_t getRewardCount(int kind) const;
    const Milestone* getRewardInfo(int kind, std::size_t i) const;
    std::int64_t getRewardNeed(int kind, std::size_t i) const;
    std::optional<MBossReward> getRewardConfig(int kind, std::size_t i) const;
    std::vector<MBossReward> getRewardConfigByDefineID(int kind, std::int64_t id) const;
    // The progress of that kind: the own honour, or the boss level − 1 (not below 0).
    std::optional<std::int64_t> rewardProgress(int kind) const;
    bool isClaimable(int kind, std::size_t i) const;
    void collectReward(int kind, const std::vector<std::uint32_t>& ids, std::uint8_t onekey);
    // (any claimable, an honour milestone claimable, a kill milestone claimable).
    std::tuple<bool, bool, bool> checkRedPoint() const;
    // The `commoditysuse` row id of the guild chest of that place, 0 outside places 1-3.
    static std::int64_t getLegionPackCfg(int place);

  private:
    void onBattleOver(const EventArgs& args);
    std::vector<Milestone> buildList(int kind) const;
    std::int64_t nextFullHour(std::int64_t now) const;

    std::vector<BossInfo> bossinfo;
    std::vector<pkt::The_MBossMyInfo> myinfo;
    std::int64_t buytimes = 0;
    std::int64_t maxatktimes = baseatktimes;
    bool isActivated = false;
    bool isCanAttack = false;
    bool iscountdown = false;
    std::int64_t nexttime = 0;
    bool battle_over = false;
    bool battle_sync = false;
    std::optional<bool> isShowRewardLayer;
    bool infoPending = false;
    std::optional<pkt::SC_MBossQuestPkRet> fightendData;
    std::optional<std::int64_t> fighthurt;
    std::optional<std::uint64_t> schedulerEntry;

    std::map<std::pair<int, int>, std::vector<pkt::The_MBossRankOne>> rankinfo;
    std::optional<pkt::The_MBossMyInfoEx> myrankinfo;
    std::vector<pkt::The_MBossRankOne> top4info;
    std::vector<pkt::The_MBossLogOne> reports;

    std::vector<std::int64_t> collectedry;
    std::vector<std::int64_t> collectedjs;
    std::vector<Milestone> ryrewards;
    std::vector<Milestone> jsrewards;
};

WorldBossActor& g_getWorldBossActor();
void g_clearWorldBossActor();
// Whether the object exists now (without creating it).
bool g_hasWorldBossActor();
