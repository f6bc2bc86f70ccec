#pragma once

// The heart-method pool: the last main record, the level steps reached since login, the attribute-switch
// cooldown and the two timed privileges with their countdowns. It outlives the main scene (a reconnect
// keeps it) and is emptied when another account logs in.

#include "app/public/CommonPacketNightFair.h"
#include "app/public/HeartMethodPacket.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The page that asked for the main record last; only compared.
enum class XinFaPage { KNIGHTUI, XINFAUP, XINFAXL };

// Privilege types.
namespace tequanType {
inline constexpr int ZZType = 1;  // supreme, paid with a recharge of 30
inline constexpr int HGType = 2;  // crown, paid with a recharge of 50
}  // namespace tequanType

class XinfaDataPool {
  public:
    // Privilege states of the pool (the wire's 0/1 are this pool's 1/2).
    static constexpr int kNone = 0;
    static constexpr int kAwaitingPayment = 1;
    static constexpr int kActive = 2;
    static constexpr std::int64_t kZZPrice = 30;
    static constexpr std::int64_t kHGPrice = 50;
    static constexpr double kTickLife = 86400;

    static XinfaDataPool& get();

    void setCurPage(XinFaPage page) { curPage_ = page; }
    XinFaPage getCurPage() const { return curPage_; }
    void setPartnerPos(int position) { partnerPos_ = position; }
    int getPartnerPos() const { return partnerPos_; }

    // Applies a main reply and raises XinFa_MAIN_KNIGHT or XinFa_MAIN_UP by the current page.
    void setInfoData(const pkt::SC_HeartSystemMainRet& record);
    const std::optional<pkt::SC_HeartSystemMainRet>& getXinFaData() const { return main_; }
    const std::vector<pkt::HearSystype>& getXinfaAttr() const { return baseline_; }
    void setAllAttrData(const pkt::SC_HeartSystemAllData& record) { allData_ = record; }
    const pkt::SC_HeartSystemAllData& getAllAttrData() const { return allData_; }

    // A level step of a hero (leveltype 1 level, 2 breakthrough). Kept by hero, not by lineup position:
    // the hero standing at a position later must not inherit it.
    void setLvUpdate(int leveltype, std::int64_t level, const std::string& heroUuid);
    // The recorded level (breakthrough level) of the hero now standing at the position.
    std::optional<std::int64_t> getXinfaLv(int position) const;
    std::optional<std::int64_t> getXinfaBreak(int position) const;
    // The lineup position of a hero that has a recorded level; none otherwise.
    std::optional<int> getXinfaULvPos(const std::string& heroUuid) const;
    // The recorded level of a hero, wherever it stands.
    std::optional<std::int64_t> levelOfHero(const std::string& heroUuid) const;
    std::optional<std::int64_t> breakOfHero(const std::string& heroUuid) const;

    void setXinFaRed(int position, bool on) { red_[position] = on; }
    bool getXinFaRed(int position) const;

    // Restarts the change cooldown towards the end time (server seconds).
    void setChangeTime(std::int64_t endTime);
    std::int64_t getChangeTime() const { return changeSeconds_; }
    bool getAttrChangeCD() const { return changeRunning_; }

    int getZZjihuo() const { return privilege(tequanType::ZZType).state; }
    int getHGjihuo() const { return privilege(tequanType::HGType).state; }
    std::int64_t getZZTime() const { return privilege(tequanType::ZZType).payLeft; }
    std::int64_t getHGTime() const { return privilege(tequanType::HGType).payLeft; }
    std::int64_t getZZDuration() const { return privilege(tequanType::ZZType).activeLeft; }
    std::int64_t getHGDuration() const { return privilege(tequanType::HGType).activeLeft; }

    // Marks the privilege as awaiting payment until the deadline (server seconds); restarts the tick.
    void setTequanTime(int type, std::int64_t deadline);
    // A privilege list reply; raises XINFA_TEQUAN when the privilege window asked for it.
    void setTequanData(const pkt::SC_HeartSystemActOpenRet& record);
    // A purchase confirmation; raises XINFA_TEQUAN_CHANGESTATE.
    void setBuySuccess(const pkt::HeartsystemOnetype& entry);
    void setEnterTequan() { enterTequan_ = true; }
    bool enterTequan() const { return enterTequan_; }

    static std::int64_t priceOf(int type) { return type == tequanType::ZZType ? kZZPrice : kHGPrice; }
    // Another offer already waits for a recharge of this privilege's price.
    bool isHaveSameMoney(int type) const;
    // This pool waits for a recharge of that price.
    bool isHaveReadyJihuo(std::int64_t price) const;

    // The ticks as the timer manager runs them each second.
    void privilegeTick();
    void cooldownTick();
    bool privilegeTicking() const;
    bool cooldownTicking() const;

    void reset();

  private:
    struct Privilege {
        int state = kNone;
        std::int64_t payLeft = 0;
        std::int64_t activeLeft = 0;
    };
    struct LevelRecord {
        std::optional<std::int64_t> level;
        std::optional<std::int64_t> breach;
    };

    XinfaDataPool() = default;
    // Type 1 is the supreme privilege; every other type counts as the crown.
    Privilege& privilege(int type) { return type == tequanType::ZZType ? zz_ : hg_; }
    const Privilege& privilege(int type) const { return type == tequanType::ZZType ? zz_ : hg_; }
    void startPrivilegeTick();
    void stopPrivilegeTick();
    void startCooldownTick();
    void stopCooldownTick();
    std::string heroAt(int position) const;

    XinFaPage curPage_ = XinFaPage::KNIGHTUI;
    int partnerPos_ = 1;
    std::optional<pkt::SC_HeartSystemMainRet> main_;
    std::vector<pkt::HearSystype> baseline_;
    pkt::SC_HeartSystemAllData allData_;
    std::map<std::string, LevelRecord> levels_;
    std::map<int, bool> red_;
    std::int64_t changeSeconds_ = 0;
    bool changeRunning_ = false;
    Privilege zz_;
    Privilege hg_;
    bool enterTequan_ = false;
    int privilegeTimer_ = 0;
    int cooldownTimer_ = 0;
};
