#pragma once

#include "app/public/FactionPacket.h"
#include "app/public/legionBossPacket.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The guild war's state, as `state` of the state push and `pvpactivitystate` of the base record carry it.
namespace LEGION_BATTLE_STATE {
inline constexpr int NONE = 0;
inline constexpr int JOIN = 1;
inline constexpr int GET_MATCH_INFO = 2;
inline constexpr int BATTLE = 3;
inline constexpr int RESET_FORMATION = 4;
inline constexpr int BattleEndReward = 5;
}  // namespace LEGION_BATTLE_STATE

// The kind of guild text of `CS_FactionProclamation`.
namespace ManifestoType {
inline constexpr std::uint8_t OUTER = 1;
inline constexpr std::uint8_t INNER = 2;
}  // namespace ManifestoType

// Member positions; 4 marks an applicant, 0 (in the position push) a member who left.
namespace LegionPosition {
inline constexpr int Left = 0;
inline constexpr int Owner = 1;
inline constexpr int Deputy = 2;
inline constexpr int Member = 3;
inline constexpr int Applicant = 4;
}  // namespace LegionPosition

// A city of the guild war: the own or an enemy guild's towers, sorted by tower type, with the scores and
// attack counts the reply carries.
struct LegionCityInfo {
    std::vector<pkt::FactionPvpCityDefenseInfo> info;
    std::uint32_t factionscore = 0;
    std::uint32_t selftotalscore = 0;
    std::uint32_t selfdailyscore = 0;
    std::uint8_t battletimes = 0;
    std::uint8_t buybattletimes = 0;
};

// The guild war's part of the guild state.
struct LegionBattleState {
    std::optional<pkt::SC_FactionPvp_GetBattleInfo> batInfo;
    std::optional<LegionCityInfo> cityInfo;
    int atkIndex = -1;
    int atkTowerType = -1;
    bool clickJoin = false;
    int atkTimes = 0;
    int buyCount = 0;
    std::optional<pkt::SC_FactionPvp_Battle> lastFight;
    std::optional<pkt::SC_FactionPvp_GetFactionAttackInfo> awards;
    std::vector<pkt::OneMsgBoard> messageData;
    std::optional<std::string> topMsgId;
};

using LegionMember = std::shared_ptr<pkt::OneFactionMember>;

// Everything the client knows about the player's guild: the base record, the members and applicants, the
// paging positions of the guild list and the event log, and the guild war's state. One instance, made on
// first use and dropped when the main scene is left (`g_clearLegionActor`).
class LegionActor {
  public:
    // Start rank of the guild list before the first page; each page request moves it on by five.
    static constexpr int kListBeginStart = -4;
    static constexpr int kListPageSize = 5;

    // --- Base record ---
    // None empties it (the player left or the guild is gone).
    void setBaseInfo(std::optional<pkt::SC_FactionBaseInfo> info) { baseInfo_ = std::move(info); }
    const std::optional<pkt::SC_FactionBaseInfo>& baseInfo() const { return baseInfo_; }
    bool isHaveLegion() const { return baseInfo_ && baseInfo_->facid > 0; }
    std::uint32_t getLegionID() const { return baseInfo_ ? baseInfo_->facid : 0; }
    // At least 1.
    std::uint32_t getLv() const;
    void setLv(std::uint32_t level) { record().faclevel = level; }
    std::uint32_t getExp() const { return baseInfo_ ? baseInfo_->facexp : 0; }
    void setExp(std::uint32_t exp) { record().facexp = exp; }
    std::string getName() const { return baseInfo_ ? baseInfo_->facname : std::string(); }
    void setName(const std::string& name);
    std::string getOwnerName() const { return baseInfo_ ? baseInfo_->facmasname : std::string(); }
    void setIcon(std::uint32_t icon) { record().faciconid = icon; }
    // Today's sacrifice progress of the guild.
    void setSfcProgress(std::uint32_t progress) { record().facpray = progress; }
    // The notice and the declaration; an empty one reads as text 8005.
    std::string getInnerTips() const;
    void setInnerTips(const std::string& text) { record().factips = text; }
    std::string getOuterTips() const;
    void setOuterTips(const std::string& text) { record().facxuanyan = text; }
    bool isOwner() const;
    bool isDeputy() const;
    bool isHaveApply() const { return baseInfo_ && baseInfo_->examcount > 0; }
    void updateApplyCount();

    // --- Members ---
    void setMemberList(const std::vector<pkt::OneFactionMember>& members);
    // Formal members: the owner, the deputies, the members; the player first within their own position.
    const std::vector<LegionMember>& memberList() const { return memberList_; }
    const std::vector<LegionMember>& getApplyList() const { return applyList_; }
    const std::vector<LegionMember>& allMembers() const { return allmember_; }
    void removeMemByMemid(const std::string& memid);
    // The applicant becomes a member (position 3) and the pending count drops by one.
    void agreeMemByID(const std::string& memid);
    // A formal member's new position; the views keep their order.
    void setMemberJob(const std::string& memid, int position);
    std::size_t getMemberCnt() const { return memberList_.size(); }
    bool isMember(const std::string& memid) const;
    bool isFormalMember(const std::string& memid) const;

    // --- Guild list and event log paging ---
    void clearListBegin() { listBegin_ = kListBeginStart; }
    // The start rank of the next page: 1, 6, 11, ...
    int nextListBegin() { return listBegin_ += kListPageSize; }
    int listBegin() const { return listBegin_; }
    void setApplyedList(std::vector<std::uint32_t> ids) { applyedLst_ = std::move(ids); }
    const std::vector<std::uint32_t>& applyedList() const { return applyedLst_; }
    // -1 once no older entries remain.
    int getDynamicBeginPos() const { return eventBegin_; }
    void setDynamicBeginPos(int position) { eventBegin_ = position; }
    void resetEventMax() { eventBegin_ = 0; }

    // --- Guild war ---
    LegionBattleState& battle() { return battle_; }
    const LegionBattleState& battle() const { return battle_; }
    // -1 while no base record is held.
    int getBatState() const;
    void synBatState(int state);
    void setAtkIndex(int index) { battle_.atkIndex = index; }
    void setAtkTowerIndex(int towerType) { battle_.atkTowerType = towerType; }
    void clickJoin(bool pressed) { battle_.clickJoin = pressed; }
    void setBatAtkTimes(int times);
    void setBattleBuyCnt(int count) { battle_.buyCount = count; }
    void setCityInfo(LegionCityInfo city);
    void dealFight(const pkt::SC_FactionPvp_Battle& reply);
    void setDestoryTower(const pkt::SC_FactionPvp_GetFactionAttackInfo& reply);
    void updateOneAward(std::uint8_t id, std::uint8_t state);
    void clearAwardData();
    bool checkAwardRedPoint() const;
    void setMessageData(const pkt::SC_FactionMessageBoardOpen& reply);
    void addOneMessage(const pkt::SC_FactionAddNewMessageRet& reply);
    void messageOperate(const pkt::SC_FactionStickTopOneMsgRet& reply);
    void setMessageTop(const std::string& msgid);
    void cancelMessageTop(const std::string& msgid);
    void removeOneMsg(const std::string& msgid);

  private:
    // The record, made empty on first write: setters may run before any base record arrived.
    pkt::SC_FactionBaseInfo& record();
    const pkt::OneFactionMember* ownRecord() const;
    void rebuildViews();
    void sortAwards();
    void sortBoard();

    std::optional<pkt::SC_FactionBaseInfo> baseInfo_;
    std::vector<LegionMember> allmember_;
    std::vector<LegionMember> memberList_;
    std::vector<LegionMember> applyList_;
    int listBegin_ = kListBeginStart;
    std::vector<std::uint32_t> applyedLst_;
    int eventBegin_ = 0;
    LegionBattleState battle_;
};

// The guild state, made on first use.
LegionActor& g_getLegionActor();
// Drops the guild state; the next use starts fresh. Harmless without one.
void g_clearLegionActor();
bool g_hasLegionActor();

// The sacrifice queries of the guild singleton (`getSfcAddPro`, `getSfcAddExp`, `getSfcAddGX` of
// `g_getLegionActor()`): what a sacrifice type of `faction_praytype` adds. Free functions until the guild
// singleton carries them.
namespace LegionActorSacrifice {

// `prayadd`, `getexp` and `getgx` of the type's row; 0 (logged) without a row.
std::int64_t getSfcAddPro(std::int64_t sacrificeType);
std::int64_t getSfcAddExp(std::int64_t sacrificeType);
std::int64_t getSfcAddGX(std::int64_t sacrificeType);

}  // namespace LegionActorSacrifice

// `openLegionUI` of the guild singleton: below the open level of function 24 a floating tip, in a guild
// `UI_LegionMainUI`, else `UI_LegionSearchUI`.
namespace LegionActorEntry {
void openLegionUI();
}  // namespace LegionActorEntry

// The guild-activity queries of the guild state (`getAttackDgnID`, `getCurLvMemCnt`,
// `getLegionBossState` of `g_getLegionActor()`), kept apart until the guild activities
// fill them; the battle's mode panels read them. Test-settable until then.
namespace LegionActorActivities {
// `legionBossStateEnum`: the guild boss's time state; `AdditionFight` is the bonus period.
enum legionBossStateEnum : int { Closed = 0, NormalFight = 1, AdditionFight = 2 };
struct State {
    std::optional<std::int64_t> attackDgnId;
    int legionBossState = Closed;
    // `hurt` of `getCurAtkCompleteData`: the damage of the last guild-dungeon attack reply; none before one.
    std::optional<double> curAtkCompleteHurt;
    // `getBossFightData`: the last successful guild-boss fight reply, its damage rounded up; none before one.
    std::optional<pkt::SC_LegionBoss_Fight> bossFightData;
    static State& get();
    void reset() { *this = State(); }
};
// The guild-dungeon chapter being attacked, nothing when none.
std::optional<std::int64_t> getAttackDgnID();
// The member cap at the guild's level (`members` of its "faction" row); 0 (logged) without a row.
std::int64_t getCurLvMemCnt();
int getLegionBossState();
const std::optional<pkt::SC_LegionBoss_Fight>& getBossFightData();
}  // namespace LegionActorActivities
