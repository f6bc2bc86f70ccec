#pragma once

// What the game server told the client about both stages of the cross-server contest, the points match
// and the championship arena: the four stage countdowns (counted down here once a second), the phases the
// windows ask about, the red points and the contest's quick entry in the mode hub. `clear` resets only the
// points-match fields; the championship fields last the run and go only when another account logs in.
// ("Poll", "Srot", "Bttle", "cach", "Tims": sic, the established names.)

#include "app/public/CrossServerPacket.h"
#include "app/public/KFPacket.h"
#include "app/ui/crossserver/CrossServerMsg.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CrossServerDataPoll {
  public:
    static constexpr std::int64_t kFunctionId = 43;
    static constexpr std::int64_t kHelpEntry = 47;
    // An invite rank above this is camp × 10000 + the place in that camp's points match.
    static constexpr std::uint32_t kInviteCampFactor = 10000;

    static CrossServerDataPoll& get();

    // Points match.
    void initFromServerPackage(const pkt::SC_OpenKFDlg& message);
    void clear();
    bool isInited() const { return inited_; }
    void update();
    std::int32_t getBeginTime() const { return begintime_; }
    std::int32_t getEndtime() const { return endtime_; }
    int getCamp() const { return camp_; }
    std::int64_t getBattleTimes() const { return battletimes_; }
    std::int64_t getWinTimes() const { return wintimes_; }
    std::int64_t getRefreshTimes() const { return refreshtimes_; }
    std::int64_t getJifen() const { return jifen_; }
    std::int64_t getBuyTimes() const { return buytimes_; }
    std::int64_t getSrotNo() const { return sortno_; }
    // The list itself: the points-match window sorts it in place.
    std::vector<pkt::KFTargetItem>& getTargetListPaihang() { return playerlist_; }
    const std::vector<pkt::SortFirstItem>& getSortfirst() const { return sortfirst_; }
    void addJifen(std::int64_t points) { jifen_ += points; }
    void decBattletimes() { --battletimes_; }
    void saveBttleResult(std::optional<pkt::SC_KFBattle> reply) { battleResult_ = std::move(reply); }
    const std::optional<pkt::SC_KFBattle>& getBattleResult() const { return battleResult_; }
    void SetisEnterJifen(bool enter) { enterAfterReply_ = enter; }
    bool isEnterJifen() const { return enterAfterReply_; }
    // Whether the mode hub made its first cross-server requests; `clear` never resets it.
    void setIsFirstSendMsg(bool sent) { firstSent_ = sent; }
    bool getIsFirstSendMsg() const { return firstSent_; }
    void updateTargetInfo(const std::string& playerId, int win);
    void buyAddTimes(std::int64_t count);
    bool isInitedWinTimesEnc() const { return winMarks_.has_value(); }
    bool isGetedWinTimesEnc(std::int64_t wins) const { return winMarks_ && winMarks_->contains(wins); }
    void cachWinTimesEnc(const std::vector<std::uint8_t>& claimed);
    void updateWinTimesEnc(const std::vector<std::uint8_t>& claimed, int onekey);
    bool hasNotReceiveEnc() const;
    void updateJifenRankFromServer(const pkt::SC_GetKFSort& message);
    // Only a list that came within the last second of server time; otherwise the caller asks again.
    std::optional<std::vector<pkt::SortItem>> getJifenRank(int camp) const;
    bool isJifenInProgress() const { return begintime_ == 0 && endtime_ != 0; }
    bool checkJifenRedpoint(bool showEntry = true);
    bool checkArenaRedpoint(bool showEntry = true);
    bool checkRedpoint(bool showEntry = true);
    static std::string getEndTimeStr(std::int64_t seconds);
    bool isTicking() const { return ticker_.has_value(); }

    // Championship.
    void initArenaFromServerPackage(const pkt::SC_KFArenaSelectPlayer& message);
    std::uint32_t getArenaRank() const { return arenaRank_; }
    // Nothing before the first ladder came.
    std::optional<std::vector<pkt::KFArenaItem>>& getArenaList() { return ladder_; }
    std::int32_t getArenaBeginTime() const { return arenabegintime_; }
    std::int32_t getArenaEndTime() const { return arenaendtime_; }
    std::int64_t getArenaTimes() const { return arenatimes_; }
    std::int64_t getArenaBuyTimes() const { return buyarenatimes_; }
    void decArenaTimes();
    void addArenaTimes(std::int64_t count) { arenatimes_ += count; }
    void addArenaBuyTimes(std::int64_t count) { buyarenatimes_ += count; }
    std::int64_t getCanBuyArenaTimes() const;
    void saveArenaSortList(std::vector<pkt::ArenaSortItem> list) { arenaSortList_ = std::move(list); }
    const std::vector<pkt::ArenaSortItem>& getArenaSortList() const { return arenaSortList_; }
    void setFightResult(std::optional<pkt::SC_KFArenaUpdateRank> reply) { fightResult_ = std::move(reply); }
    const std::optional<pkt::SC_KFArenaUpdateRank>& getFightResult() const { return fightResult_; }
    void clearFightResult() { fightResult_.reset(); }
    void setArenaPlayerList(std::vector<pkt::ArenaSortItem> list) { arenaPlayerList_ = std::move(list); }
    const std::vector<pkt::ArenaSortItem>& getArenaPlayerList() const { return arenaPlayerList_; }
    // Nothing makes the list not loaded.
    void setArenaCanGetList(std::optional<std::vector<std::uint32_t>> list) { canGetList_ = std::move(list); }
    const std::optional<std::vector<std::uint32_t>>& getCanGetList() const { return canGetList_; }
    void setGetedList(std::optional<std::vector<std::uint32_t>> list) { getedList_ = std::move(list); }
    const std::optional<std::vector<std::uint32_t>>& getGetedList() const { return getedList_; }
    void getedRank(std::uint32_t rank);
    void setInviteRank(std::uint32_t rank) { inviteRank_ = rank; }
    std::uint32_t getInviteRank() const { return inviteRank_; }
    void setServerName(std::string name) { serverName_ = std::move(name); }
    const std::string& getServerName() const { return serverName_; }
    bool isArenaInProgress() const { return arenabegintime_ == 0 && arenaendtime_ != 0; }
    bool isArenaNotOpen() const { return arenabegintime_ == -1 && arenaendtime_ == -1; }
    bool hasNotReceiveArenaEnc() const;

    // Back to the start of a run: the championship and the first-request flag too; the ticker stops.
    void reset();

  private:
    CrossServerDataPoll() = default;
    void stopTicker();
    void startTicker();

    struct RankCacheEntry {
        std::int64_t time = 0;
        std::vector<pkt::SortItem> sortlist;
    };

    // Points match.
    bool inited_ = false;
    std::int32_t begintime_ = 0;
    std::int32_t endtime_ = 0;
    int camp_ = 0;
    std::int64_t battletimes_ = 0;
    std::int64_t wintimes_ = 0;
    std::int64_t refreshtimes_ = 0;
    std::int64_t jifen_ = 0;
    std::int64_t buytimes_ = 0;
    std::int64_t sortno_ = 0;
    std::vector<pkt::KFTargetItem> playerlist_;
    std::vector<pkt::SortFirstItem> sortfirst_;
    std::map<int, RankCacheEntry> rankCache_;
    std::optional<std::set<std::int64_t>> winMarks_;
    std::optional<pkt::SC_KFBattle> battleResult_;
    bool enterAfterReply_ = false;
    bool firstSent_ = false;
    std::optional<std::uint64_t> ticker_;

    // Championship.
    std::int32_t arenabegintime_ = 0;
    std::int32_t arenaendtime_ = 0;
    std::int64_t arenatimes_ = 0;
    std::int64_t buyarenatimes_ = 0;
    std::uint32_t arenaRank_ = 0;
    std::optional<std::vector<pkt::KFArenaItem>> ladder_;
    std::vector<pkt::ArenaSortItem> arenaSortList_;
    std::optional<pkt::SC_KFArenaUpdateRank> fightResult_;
    std::vector<pkt::ArenaSortItem> arenaPlayerList_;
    std::optional<std::vector<std::uint32_t>> canGetList_;
    std::optional<std::vector<std::uint32_t>> getedList_;
    std::uint32_t inviteRank_ = 0;
    std::string serverName_;
};

// The coupons of `count` challenges bought after `bought` today, from `price` (points match) or
// `arenaprice` (championship) of `kfbuyprice`; a purchase past the table's last row costs its last price.
std::int64_t crossServerBuyPrice(std::int64_t bought, std::int64_t count, bool championship);
// `kf` (points match) or `kfarena` (championship) of the `viptimes` row of a VIP level; 0 without one.
std::int64_t crossServerVipAllowance(std::int64_t vipLevel, bool championship);
// The camp's name, 1 to 4; "" otherwise.
std::string crossServerCampName(int camp);
