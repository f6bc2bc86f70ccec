#pragma once

// What the game server told the client about the soul-master cards (altar, master shop, master challenge,
// battle charts, chart achievements, battle bases), the card needs derived from it and the bag, and the
// feature's red point. Kept for the whole run; another account starts from nothing.

#include "app/public/ShenHePacket.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The chart state that the formation runtime and the chart windows read.
struct ShenHeChapterState {
    std::map<std::int64_t, std::int64_t> stars;  // activated chart id -> stars 0 to 5
    std::int64_t jihuostar = 0;
    std::int64_t jihuoNum = 0;
};

struct ShenHeChartState {
    std::int64_t alljihuo = 0;
    std::int64_t allstar = 0;
    std::int64_t fightfigureCount = 0;
    // Chapter 1 always has an entry; others only once the server listed them.
    std::map<std::int64_t, ShenHeChapterState> chapters{{1, {}}};

    // The chart's stars, or nothing while it is not activated (or its chapter has no entry).
    std::optional<std::int64_t> starsOf(std::int64_t chapter, std::int64_t chart) const;
};

struct ShenHeRelatedChart {
    std::int64_t zjid = 0;
    std::int64_t ztid = 0;
    std::int64_t stars = -1;  // -1: not activated
};

// The battle-base window (its own module) takes a new map this way while it is open.
class ShenHeBattleBaseView {
  public:
    virtual ~ShenHeBattleBaseView() = default;
    virtual void setDataInfo(const std::map<std::int64_t, pkt::battleBaseData>& bases) = 0;
    virtual void updateData() = 0;
};

class ShenHeDataPool {
  public:
    static constexpr std::int64_t kFunctionId = 105;
    static constexpr std::int64_t kStandardBase = 1001;

    static ShenHeDataPool& get();
    void reset();

    // Altar.
    void setAltarFreeTime(const pkt::SC_ShenHe_altarMainRet& reply);
    std::int64_t getAltartFreeTime() const { return altarFree_; }
    std::int64_t getGoodTimes() const { return altarLeft_; }

    // Master shop.
    void setShenHeShopBaseData(const pkt::SC_MasterShopOpenMainRet& reply);
    const std::optional<pkt::SC_MasterShopOpenMainRet>& getShenHeShopBaseData() const { return shop_; }
    void setCurBuyItemDefineid(std::optional<std::int64_t> id) { pendingBuy_ = id; }
    std::optional<std::int64_t> getCurBuyItemDefineid() const { return pendingBuy_; }
    void BuySucc();
    std::int64_t getFreeRefreshTime() const;
    bool checkShopHaveUrgentNeedItem() const;
    std::int64_t getFreshTime() const { return shopCountdown_; }
    void startTimer();
    void updateTime();

    // Master challenge.
    void setChallengeData(const pkt::SC_Master_challengeMainRet& reply);
    const std::optional<pkt::SC_Master_challengeMainRet>& getChallengeData() const { return challenge_; }
    void changgeChallengeData(const pkt::SC_MasterChooseLevelRet& reply);
    void changechallengsTimes(const pkt::SC_MasterChooseChallengeRet& reply);
    void setCurChallegeID(std::optional<std::int64_t> id) { currentChallenge_ = id; }
    std::optional<std::int64_t> getCurChallegeID() const { return currentChallenge_; }

    double getHunJing() const;
    std::int64_t getZhenTuZhi() const { return charts_.fightfigureCount; }
    std::int64_t getActivityZhenTuNum() const { return charts_.alljihuo; }

    // Card needs: the maps are rebuilt only by these two calls.
    void getShenHeItemNeedData();
    void getShenHeDecomposeData();
    // 3 or more: urgently needed; 1 or 2: needed.
    std::int64_t getShenHeItemIsUrgentNeed(std::int64_t cardId) const;
    std::int64_t getShenHeDecomposeNum(std::int64_t cardId) const;
    // The charts using the card by chapter then chart, and how many of them are activated.
    std::pair<std::vector<ShenHeRelatedChart>, std::int64_t> getShenHeRelationZhenTu(
        std::int64_t cardId) const;

    // Battle charts.
    void setZhentuData(const pkt::SC_BattleChart_MainRet& reply);
    const ShenHeChartState& getZhentuData() const { return charts_; }
    void updateZhentuData(const pkt::SC_BattleChart_UpdateRet& reply);
    std::int64_t getCurZJProgress(std::int64_t chapterId) const;
    bool checkChapterLock(std::int64_t chapterId) const;
    // One chapter, or every chapter of `douzhenzhangjie` without one.
    bool checkZhenTuCanUpdate(std::optional<std::int64_t> chapterId = std::nullopt) const;

    // Battle bases.
    void recvBattleBaseData(const pkt::SC_BattleBase_MainRet& reply);
    void setZDDZid(std::optional<std::int64_t> id) { pendingBase_ = id; }
    void useSucc();
    std::int64_t getBattleBase() const;
    // The bases as the base window shows them: with none in use, the standard base counts as in use.
    const std::map<std::int64_t, pkt::battleBaseData>& battleBaseMap() const { return baseMap_; }

    // Chart achievements: activated positions (1, 2, ...) to the value the server gave.
    void recvZTAchievementData(const pkt::SC_ZHENTUACHIEVE_MAINRET& reply);
    const std::map<std::int64_t, std::uint32_t>& getZTAchievementData() const { return achievements_; }
    void recvZTAchievementJiHuo(const pkt::SC_ZHENTUACHIEVE_ACHIEVATIONRET& reply);
    bool checkAchievementCanJiHuo() const;

    void recvZhenTuBangData(const pkt::SC_ShenHeSortRet& reply);

    void showRedPoint();
    bool redPointShown() const { return redPoint_; }

  private:
    void showBattleBase();
    std::int64_t heldCards(std::int64_t cardId) const;
    void stopTimer();

    std::int64_t altarFree_ = 0;
    std::int64_t altarLeft_ = 0;
    std::optional<pkt::SC_MasterShopOpenMainRet> shop_;
    std::int64_t shopCountdown_ = 0;
    std::optional<std::int64_t> pendingBuy_;
    int timer_ = 0;
    std::optional<pkt::SC_Master_challengeMainRet> challenge_;
    std::optional<std::int64_t> currentChallenge_;
    ShenHeChartState charts_;
    std::map<std::int64_t, std::uint32_t> achievements_;
    std::optional<std::vector<pkt::battleBaseData>> bases_;
    std::map<std::int64_t, pkt::battleBaseData> baseMap_;
    std::optional<std::int64_t> pendingBase_;
    std::map<std::int64_t, std::int64_t> need_;
    std::map<std::int64_t, std::int64_t> keep_;
    bool redPoint_ = false;
};
