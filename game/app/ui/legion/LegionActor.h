#pragma once

#include "app/public/FactionPacket.h"
#include "app/public/LegionBossFightPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/legionBossPacket.h"
#include "app/ui/legion/Legion.h"
#include "app/ui/legion/LegionDungeon.h"

#include "engine/base/Scheduler.h"

#include <cstddef>
#include <cstdint>
#include <map>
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

// A member who may fight in the guild war, with its place (from 1) in the member list.
struct LegionWarMember {
    pkt::OneFactionMember record;
    std::size_t index = 0;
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
    std::vector<LegionWarMember> members;
};

using LegionMember = std::shared_ptr<pkt::OneFactionMember>;

// What a guild ranking request asks for: the two guild rankings, or the two damage rankings.
namespace getRankType {
inline constexpr int LV_DGN = 1;
inline constexpr int HURT = 2;
}  // namespace getRankType

// The four lists of a ranking reply.
namespace RankType {
inline constexpr int LVL = 1;
inline constexpr int DGN = 2;
inline constexpr int ALLHURT = 3;
inline constexpr int HURT = 4;
}  // namespace RankType

// A portrait and the quality colour it is framed in.
struct LegionPortrait {
    std::string path;
    std::int64_t quality = 1;
};

// Everything the client knows about the player's guild: the base record, the members and applicants, the
// paging positions of the guild list and the event log, and the guild war's state. One instance, made on
// first use and dropped when the main scene is left (`g_clearLegionActor`).
class LegionActor {
  public:
    // Start rank of the guild list before the first page; each page request moves it on by five.
    static constexpr int kListBeginStart = -4;
    static constexpr int kListPageSize = 5;

    LegionActor();
    ~LegionActor();
    LegionActor(const LegionActor&) = delete;
    LegionActor& operator=(const LegionActor&) = delete;

    // The refresh each showing of the guild hub runs: the member list, the dungeon data and the skills once
    // per instance, the tower awards and the base record every time.
    void getLegionInfo();
    void SetIsGetAll(bool value) { isgetall_ = value; }
    bool isGetAll() const { return isgetall_; }
    // Below the open level of function 24 a floating tip; in a guild the hub, else the guild list.
    void openLegionUI();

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
    std::string getOwnerGuid() const { return baseInfo_ ? baseInfo_->facmasguid : std::string(); }
    // `maxexp` of the level's `faction` row (0, logged, without one); the top level is the row count.
    std::int64_t getLegionMaxExp(std::int64_t level) const;
    std::int64_t getLegionMaxLv() const;
    std::int64_t getCurLvMaxExp() const { return getLegionMaxExp(getLv()); }
    // "exp/maxexp", or "exp/∞" at the top level.
    std::string getCurExpText() const;
    // Not clamped.
    double getExpPercent() const;
    // (emblem, border) of the icon id, or of the guild's own.
    std::pair<std::int64_t, std::int64_t> getIcon(std::optional<std::int64_t> iconId = std::nullopt) const;
    static std::string getLegionIconPath(std::int64_t emblem);
    static std::string getLegionIconBorderPath(std::int64_t border);
    void setIcon(std::uint32_t icon) { record().faciconid = icon; }
    // Today's sacrifice progress of the guild, also in the sacrifice info when one is held.
    void setSfcProgress(std::uint32_t progress);
    // The notice and the declaration; an empty one reads as text 8005.
    std::string getInnerTips() const;
    void setInnerTips(const std::string& text) { record().factips = text; }
    std::string getOuterTips() const;
    void setOuterTips(const std::string& text) { record().facxuanyan = text; }
    bool isOwner() const;
    bool isDeputy() const;
    bool isHaveApply() const { return baseInfo_ && baseInfo_->examcount > 0; }
    // One application fewer, then the red point.
    void updateApplyCount();

    // --- Member cap and skills ---
    // `members` of the level's row plus the extra places of the member skill: the given research level, or
    // the guild's own when none is given.
    std::int64_t getMaxMemCnt(std::int64_t level,
                              std::optional<std::int64_t> skillLevel = std::nullopt) const;
    std::int64_t getCurLvMemCnt() const { return getMaxMemCnt(getLv()); }
    void setFactionSkillInfo(const std::vector<pkt::ItemSkill>& skills);
    void setFactionSkillInfoChange(const pkt::ItemSkill& skill);
    // A skill the store lacks reads as both levels -1.
    pkt::ItemSkill getFactionSkillByID(std::uint32_t skillId) const;
    const std::vector<pkt::ItemSkill>& factionSkills() const { return factionSkillInfo_; }

    // --- Red point and shop ---
    void showRedPoint() const;
    bool checkSfcBox() const;
    bool checkShopRedPoint() const;
    bool getShopXinShi() const;
    bool getShopShiZhuang() const { return false; }
    void setIsTouchedShop() { touchedShop_ = true; }
    bool isSacrifice() const { return baseInfo_ && baseInfo_->hadpray > 0; }
    // Box 1 to 4's progress need at the guild's level is reached.
    bool isCanCollectSfcRwd(int box) const;

    // --- Rankings ---
    void initRank();
    void getRankInfo(int kind);
    void setCurNeedRankType(int kind) { curNedRank_ = kind; }
    int getCurNedRankType() const { return curNedRank_.value_or(getRankType::LV_DGN); }
    void setRankInfo(const pkt::SC_FactionGetRankRet& reply) { rankInfo_ = reply; }
    const std::optional<pkt::SC_FactionGetRankRet>& rankInfo() const { return rankInfo_; }
    // 0 before the first reply.
    std::size_t getRankMemCnt(int list) const;
    // A field of a guild entry ("name", "owner", "memcnt", "iconid", "dgnid", "level") or of a damage entry
    // ("id", "name", "defineid", "dressid", "job", "vip", "legion", "hurt", "atktimes", "avatar") by place
    // from 1; "" for another key, an empty list or a place outside it.
    std::string getRankLegMemInfo(int list, std::size_t place, std::string_view key) const;
    std::string getRankPlayerMemInfo(int list, std::size_t place, std::string_view key) const;
    std::uint32_t getMyLvlRank() const { return rankInfo_ ? rankInfo_->myFacRankByLevel : 0; }
    std::uint32_t getMyDgnRank() const { return rankInfo_ ? rankInfo_->myFacRankByDup : 0; }
    std::uint32_t getMyAllHurtRank() const { return rankInfo_ ? rankInfo_->myHurtRankOnAll : 0; }
    std::uint32_t getMyHurtRank() const { return rankInfo_ ? rankInfo_->myHurtRankOnOne : 0; }
    std::uint32_t getMyHurt(int list) const;
    static std::int64_t getHurtRankRwd(std::uint32_t place);
    static std::string getRankIconPath(std::uint32_t place);

    // --- Guild dungeon (LegionDungeon.cpp) ---
    void initDgn();
    std::int64_t getDgnLevelMax() const;
    std::int64_t getDgnNeedLv(std::int64_t chapter) const;
    std::int64_t getDgnKillGxRwd() const;
    std::int64_t getDgnExpRwd(std::optional<std::int64_t> chapter = std::nullopt) const;
    std::vector<std::int64_t> getDgnGxRwd(int group = 0) const;
    std::string getDgnName(std::int64_t chapter) const;
    static std::string getZyAddDesc(int group);
    std::vector<std::vector<std::vector<std::int64_t>>> getTreasureCfg(std::int64_t chapter) const;
    std::size_t getTreasureCnt(std::int64_t chapter, int group) const;
    std::optional<std::vector<std::int64_t>> getOneTreasureCfg(std::int64_t chapter, int group,
                                                               std::size_t index) const;
    // Seconds to the server's next midnight, as "%02d:%02d:%02d" and as "%d小时%02d分%02d秒".
    struct ResetTime {
        std::int64_t seconds = 0;
        std::string clock;
        std::string words;
    };
    static ResetTime getDgnResetTimeStr();
    std::string getDgnIconPath(std::int64_t chapter) const;
    bool dgnIsOpen() const;
    // 10:00-21:59 and a guild above level 1.
    bool dgnIsActivated() const;
    // 10:00-23:59.
    static bool dgnIsCollectTime();
    void openDungeonUI();
    void openDungeonMap(std::int64_t chapter);
    std::int64_t getOpenDgnID() const { return dgn_.openDgnID; }
    void getDungeonBaseInfo();
    void setCanAttak(bool flag) { dgn_.canAttar = flag; }
    bool getCanAttak() const { return dgn_.canAttar; }
    void startAtk(int group);
    void openBox(int egg, int group);
    void getBoxInfo(int group);
    void setTomorrowTarget(int mode);
    std::int64_t calcBuyPrice(std::int64_t count) const;
    void buyTimes();
    void buyAtkTime(std::int64_t price, std::int64_t count);
    void setDungeonBaseInfo(const pkt::SC_FactionGetDupBaseInfoRet& record);
    std::optional<std::int64_t> getAttackDgnID() const { return dgn_.atkdgnid; }
    void setNextAtkTarget(int mode);
    int getSetNextStyle() const;
    std::int64_t getNextAttackId() const;
    void setMyDgnInfo();
    const std::optional<pkt::OnePlayerStruct>& getMyDgnInfo() const { return dgn_.myDgnInfo; }
    bool isOpen(std::int64_t chapter) const;
    std::int64_t getNeedUnlockDgnID() const;
    std::int64_t getFinishDgnID() const;
    std::int64_t getCanSetNextID() const;
    bool getIsCanAttack(std::int64_t chapter) const { return dgn_.dgnlist.contains(chapter); }
    bool getCurDngIsFinish() const;
    void setCurDngIsFinish();
    std::int64_t getBuyCnt();
    std::int64_t getAtkTimes() const;
    void addHadAtktimes();
    void autoAddTims();
    void addAtkTims(std::int64_t count);
    // Seconds to the next free attempt and "%d小时%02d分%02d秒".
    std::pair<std::int64_t, std::string> getAddTimesStr() const;
    void setAtktims();
    std::int64_t getCanAtkTimes() const;
    std::int64_t getBaseTimes() const { return dgn_.basetimes; }
    std::int64_t getNextAddTime() const { return dgn_.nexttime; }
    std::int64_t getRwdLeftNum(int group, std::size_t index) const;
    void setOpenBoxList(int group, const std::vector<pkt::OneOpenBoxInfo>& list);
    bool getBoxIsOpen(int group, std::uint32_t egg) const;
    std::optional<std::uint32_t> getBoxRwdID(int group, std::uint32_t egg) const;
    std::string getOpenedPlayerName(int group, std::uint32_t egg) const;
    bool isOpenDgnBox(int group, std::optional<std::int64_t> chapter = std::nullopt) const;
    void setIsOpenDgnBox(int group, std::uint32_t egg, std::uint32_t index);
    std::uint32_t getOpenBoxID(int group) const;
    void battle_sync_exec();
    void battle_over_sync();
    void syncHp(const pkt::SC_FactionDupSync& sync);
    std::string getLstFighter(int group) const;
    std::int64_t getOneEmyMaxHp(int group, int position,
                                std::optional<std::int64_t> chapter = std::nullopt) const;
    std::int64_t getOneEmyHp(int group, int position,
                             std::optional<std::int64_t> chapter = std::nullopt) const;
    void calcDgnLevelHpInfo();
    std::int64_t calcCurDngPercent(std::optional<std::int64_t> chapter = std::nullopt) const;
    std::int64_t getCurDngFinishPer(std::optional<std::int64_t> chapter = std::nullopt) const;
    std::int64_t calcOneLevelPercent(int group, std::optional<std::int64_t> chapter = std::nullopt) const;
    bool oneLevelIsFinish(int group, std::optional<std::int64_t> chapter = std::nullopt) const;
    void setCurAtkCompleteData(std::int64_t hurt, std::int64_t gx, int islastatk);
    const std::optional<LegionDgnAttack>& getCurAtkCompleteData() const { return dgn_.completeData; }
    bool checkIsCanOpenBoxByDgnid(std::int64_t chapter) const;
    bool checkIsCanOpenBox() const;
    bool checkCanAttack() const;
    bool checkDgnRedPoint() const;
    void setRewardData(const std::vector<std::int64_t>& collected);
    void addCollectedData(std::int64_t chapter);
    std::optional<LegionDgnReward> getDgnRwdCfg(std::size_t position) const;
    std::vector<std::vector<std::int64_t>> getDgnRwdCfgByDgnId(std::int64_t chapter) const;
    bool checkCanCollectRwd() const;
    void collectReward(std::int64_t chapter);
    const LegionDungeonState& dungeon() const { return dgn_; }

    // --- Guild boss (LegionBoss.cpp); the store itself outlives the guild state ---
    void startLegionBossUpdate();
    void updateLegionBossState();
    int getLegionBossState() const;
    const std::optional<pkt::SC_LegionBoss_Main>& getLegionBossData() const;
    void setLegionBossData(const pkt::SC_LegionBoss_Main& reply);
    void setBuyFightTimeSucData(const pkt::SC_LegionBoss_BuyFightTime& reply);
    void setFightSucData(const pkt::SC_LegionBoss_Fight& reply);
    const std::optional<pkt::SC_LegionBoss_Fight>& getBossFightData() const;
    void setBossRankList(const std::vector<pkt::LegionBossRankData>& list);
    const std::vector<pkt::LegionBossRankData>& getBossRankList() const;
    void setChangeNameTime(std::int64_t seconds);
    std::int64_t getChangeNameTime() const;

    // --- Sacrifice (LegionSacrifice.cpp) ---
    void initSfc();
    std::int64_t getSfcRewardType(int box) const;
    std::int64_t getSfcRewardDefined(int box) const;
    std::int64_t getSfcRewardCnt(int box) const;
    std::int64_t getSfcRewardNeed(int box) const;
    static std::int64_t getLegionMaxPray(std::int64_t level);
    static std::int64_t getSfcNedBind(std::int64_t kind);
    static std::int64_t getSfcNedUnbind(std::int64_t kind);
    static std::int64_t getSfcNedVip(std::int64_t kind);
    static std::int64_t getSfcAddPro(std::int64_t kind);
    static std::int64_t getSfcAddExp(std::int64_t kind);
    static std::int64_t getSfcAddGX(std::int64_t kind);
    static std::string getSfcTypeName(std::int64_t kind);
    std::int64_t getCurSfcProgress() const { return baseInfo_ ? baseInfo_->facpray : 0; }
    void setOpendBoxList(std::vector<std::int64_t> boxes) { sfcOpendBox_ = std::move(boxes); }
    void addOpendBox(int box);
    bool isCollectedSfcRwd(int box) const;
    void setIsSacrifice();
    double getCurSfcPercent() const;
    // The sacrifice info, its log sorted by kind, highest first.
    void setSfcBaseInfo(pkt::SC_FactionGetSfcInfoRet info);
    const std::optional<pkt::SC_FactionGetSfcInfoRet>& sfcBaseInfo() const { return sfcBaseInfo_; }
    std::size_t getCurSfcMemCnt() const { return sfcBaseInfo_ ? sfcBaseInfo_->prayloglist.size() : 0; }
    // The next log entry in turn, from the first again after the last; none while the log is empty.
    std::optional<pkt::OneSfcLog> getSfcMemData();
    // The kind of the player's own log entry; 0 without one.
    std::int64_t getSfcedType() const;
    // The message board starts again from the first entry.
    void openSacrificeUI() { sfcLogIdx_ = 0; }
    // The requests of the sacrifice window: the info, a sacrifice of a kind, a box's collection.
    void getSfcBaseInfo();
    void startSfc(std::int64_t kind);
    void openSfcBox(int box);

    // --- Rules texts ---
    static const std::vector<LegionHelpSection>& getHelpDesc(LegionHelpType key);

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
    const std::string& getMyMemid() const;
    // The player's record and its index (from 1) in the formal list.
    std::optional<std::pair<LegionMember, std::size_t>> getMyLegionInfo() const;
    // Index (from 1) of the first owner in the formal list; 0 without one.
    std::size_t getOwnerIdx() const;
    // Formal members by index from 1; an empty list or an index outside it reads as empty.
    std::string getMemberNameByIdx(std::size_t index) const;
    std::string getMemberLvByIdx(std::size_t index) const;
    std::string getMemberIdByIdx(std::size_t index) const;
    std::string getMemberJob(std::size_t index) const;
    std::int64_t getMeberDefineId(std::size_t index) const;
    bool getMemberIsVip(std::size_t index) const;
    std::int64_t getMemberVip(std::size_t index) const;
    std::int64_t getMemberVipFrame(std::size_t index) const;
    std::int64_t getMemberAllGX(std::size_t index) const;
    std::int64_t getMemberTodayGX(std::size_t index) const;
    double getMemberZDL(std::size_t index) const;
    std::string getMemberJobIcon(std::size_t index) const;
    bool memberIsOwner(std::size_t index) const;
    bool memberIsDeputy(std::size_t index) const;
    std::int64_t getMemberColor(std::size_t index) const;
    std::optional<LegionPortrait> getMemberIcon(std::size_t index) const;
    static LegionPortrait getPlayerIcon(std::int64_t defineId, std::int64_t dressId);
    // "在线"-style text of how long the member has been offline.
    std::string getMemberLeftTimeStr(std::size_t index) const;
    // Whole days since the member went offline; 0 while online or without such a member.
    std::int64_t getMemberLeftTime(std::size_t index) const;
    static std::string getMebJobName(int position);
    static std::string getJobIcon(int position);

    // --- Guild list and event log paging ---
    void clearListBegin() { listBegin_ = kListBeginStart; }
    // The start rank of the next page: 1, 6, 11, ...
    int nextListBegin() { return listBegin_ += kListPageSize; }
    int listBegin() const { return listBegin_; }
    // The guilds with an open application: unset until the first guild-list reply.
    void setApplyedList(std::vector<std::uint32_t> ids) { applyedLst_ = std::move(ids); }
    const std::optional<std::vector<std::uint32_t>>& applyedList() const { return applyedLst_; }
    bool checkIsApply(std::uint32_t guildId) const;
    void insertApplyedList(std::uint32_t guildId);
    void removeApplyed(std::uint32_t guildId);
    std::size_t getApplyedCnt() const { return applyedLst_ ? applyedLst_->size() : 0; }
    // -1 once no older entries remain.
    int getDynamicBeginPos() const { return eventBegin_; }
    void setDynamicBeginPos(int position) { eventBegin_ = position; }
    void resetEventMax() { eventBegin_ = 0; }

    // --- Guild war ---
    // Calendar fields are read in the server's zone, where the war week turns.
    bool isJoinBattle() const;
    bool isSetFormation() const { return getBatState() == LEGION_BATTLE_STATE::JOIN; }
    bool isFight() const { return getBatState() == LEGION_BATTLE_STATE::BATTLE; }
    bool isReSetFormation() const { return getBatState() == LEGION_BATTLE_STATE::RESET_FORMATION; }
    bool isLastBatFinish() const;
    bool isOwnerOrDeputy() const { return isOwner() || isDeputy(); }
    static bool isWeekStart(std::int64_t serverTime);
    bool isWeekStart() const;
    bool isJoinTime(bool showTips = false) const;
    bool isFightTime() const;
    bool isResetTime() const;
    bool isMatchLegionTime() const;
    // Seconds to the next boundary; 0 or less: no countdown.
    std::int64_t getDiffTime() const;
    // Text `textId` with the countdown's hours, minutes and seconds, and the seconds.
    std::pair<std::string, std::int64_t> getTimeStr(std::int64_t textId = 130108) const;
    bool canJoinBattle(bool showTips) const;
    bool isClickJoin() const { return battle_.clickJoin; }
    // The members at the war level but `exceptId`, strongest first, each with its place in the member list.
    const std::vector<LegionWarMember>& getBatMember(const std::string& exceptId);
    const LegionWarMember* getBattleMebInfo(std::size_t index) const;
    static constexpr int getTowerHeroMax() { return 4; }
    static std::int64_t warMemberLevel();
    int getAtkIndex() const { return battle_.atkIndex; }
    int getAtkTowerIndex() const { return battle_.atkTowerType; }
    int getBatAtkTimes() const { return battle_.atkTimes; }
    int getBattleBuyCnt() const { return battle_.buyCount; }
    const std::optional<pkt::SC_FactionPvp_GetBattleInfo>& getBatInfo() const { return battle_.batInfo; }
    const pkt::FactionPvpCityDefenseInfo* getTowerInfo(int towerType) const;
    bool canAtkMidTower() const;
    static std::int64_t getTowerBlood(int towerType);
    // The price of `count` more attacks after those bought; past the price list 0 (logged).
    std::int64_t calcBuyBatPrice(std::int64_t count) const;
    // What may still be bought today: the VIP allowance, never past the price list.
    std::int64_t canBuyBatTimes() const;
    void buyBattleTimes() const;
    void buyBatAtkTimes(std::int64_t price, std::int64_t count) const;
    const std::optional<pkt::SC_FactionPvp_Battle>& getLegionBatResult() const { return battle_.lastFight; }
    std::size_t getBattleAwardSize() const { return battle_.awards ? battle_.awards->info.size() : 0; }
    pkt::FactionAttackInfo getAwardByIndex(std::size_t index) const;
    std::uint32_t getDestroyInfo(std::size_t index) const;
    const std::vector<pkt::OneMsgBoard>& getMessageData() const { return battle_.messageData; }
    std::string getMsgId(std::size_t index) const;
    const std::optional<std::string>& getTopMsgId() const { return battle_.topMsgId; }
    void setTopMsgId(std::optional<std::string> id) { battle_.topMsgId = std::move(id); }
    static std::string getMsgTimeStr(std::uint32_t time);
    void clearData();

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
    // War replies: each stores, then opens its window, or fires its refresh event when that window is open.
    void setBatInfo(const pkt::SC_FactionPvp_GetBattleInfo& reply);
    void setSelfCityDef(const pkt::SC_FactionPvp_GetCityDefenseInfo& reply);
    void setOtherCityInfo(const pkt::SC_FactionPvp_GetBattleCityDefenseInfo& reply);
    // The leader and deputies edit the defence; other members see it without the empty slots.
    void setSelfTowerInfo(const pkt::SC_FactionPvp_GetFormation& reply);
    void setOtherTowerInfo(const pkt::SC_FactionPvp_GetBattleFormationInfo& reply);
    // Kind 1 attack, 2 defence, 3 member scores; the window tells them apart by the reply.
    void setAtkData(int kind, const LegionBattleInfoReply& reply);
    void dealRank(const LegionRankArgs& rank);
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
    const pkt::OneFactionMember* memberAt(std::size_t index) const;
    std::vector<LegionWarMember> warMembers(const std::string& exceptId) const;
    // The record, made empty on first write: setters may run before any base record arrived.
    pkt::SC_FactionBaseInfo& record();
    const pkt::OneFactionMember* ownRecord() const;
    void rebuildViews();
    void sortAwards();
    void sortBoard();
    bool boardHolds(const std::string& msgid) const;

    std::optional<pkt::SC_FactionBaseInfo> baseInfo_;
    std::vector<LegionMember> allmember_;
    std::vector<LegionMember> memberList_;
    std::vector<LegionMember> applyList_;
    int listBegin_ = kListBeginStart;
    std::optional<std::vector<std::uint32_t>> applyedLst_;
    int eventBegin_ = 0;
    LegionBattleState battle_;
    std::vector<pkt::ItemSkill> factionSkillInfo_;
    bool isgetall_ = false;
    bool touchedShop_ = false;
    std::optional<engine::Scheduler::Handle> updateLegionBossSche_;
    std::optional<pkt::SC_FactionGetRankRet> rankInfo_;
    std::optional<int> curNedRank_;
    LegionDungeonState dgn_;
    std::optional<std::vector<std::int64_t>> sfcOpendBox_;
    std::optional<pkt::SC_FactionGetSfcInfoRet> sfcBaseInfo_;
    std::size_t sfcLogIdx_ = 0;
};

// The guild state, made on first use.
LegionActor& g_getLegionActor();
// Drops the guild state; the next use starts fresh. Harmless without one.
void g_clearLegionActor();
bool g_hasLegionActor();

namespace legion {
// The guild windows' short name for the singleton; one definition so their units can share a batch.
inline LegionActor& actor() {
    return g_getLegionActor();
}
}  // namespace legion
