#pragma once

// The five-player team battle's state: the team the player stands in, the day's battle counts, honour and
// ranking place, the leader, the invitations received, two switches of the player's own, and the last
// battle record turned so that the player's team is the lower side (`downinfo`). Kept for the whole run;
// another account starts from nothing. ("Resutlt", "Memeber", "Infomation", "Plope": sic, the established
// names.)

#include "app/public/FriendPacket.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The two sides of a team battle record: the player's (the lower side) and the other.
namespace eFormationType {
inline constexpr int FT_Friend = 1;
inline constexpr int FT_Enemy = 2;
}  // namespace eFormationType

class DragonDataPool {
  public:
    static constexpr std::int64_t kFunctionId = 62;
    static constexpr std::int64_t kDailyBattles = 3;
    static constexpr std::int64_t kNoTitle = 1000;
    static constexpr std::int64_t kRefusedText = 110889;

    // A fighter of the record as the playback needs it, beside the member record of the same index.
    struct FighterState {
        std::int64_t leftHp = 0;
        int wintimes = 0;
    };
    // The last team battle, turned so that the player's side is `downinfo`; members sorted by position.
    struct BattleInfo {
        pkt::SC_TeamBattleInfo info;
        bool isReplay = false;
        // 1 the upper side won the battle, 2 the lower (the player's) side.
        int win = 0;
        std::vector<FighterState> up;
        std::vector<FighterState> down;
    };
    struct TitleText {
        std::string name;
        std::int64_t color = 1;
    };

    static DragonDataPool& get();

    // Team info.
    void setTeamInfo(pkt::SC_GetTeam team);
    const std::optional<pkt::SC_GetTeam>& getTeamInfo() const { return team_; }
    int getTeamType() const { return team_ ? team_->teamtype : 1; }
    std::int64_t getRongyu() const { return team_ ? team_->lwry : 0; }
    void setRongyu(std::int64_t honour);
    std::int64_t getSort() const { return team_ ? team_->sort : 0; }
    void setSort(std::int64_t sort);
    int getOpenStatus() const { return team_ ? team_->close : 0; }
    void setOpenStatus(int closed);
    std::int64_t getLatestInviteTime() const { return team_ ? team_->quick : 0; }
    void setLatestInviteTime(std::int64_t seconds);
    std::int64_t getBuyTimes() const { return team_ ? team_->buytimes : 0; }
    void setBuyTimes(std::int64_t count);
    std::int64_t getAtkTimes() const { return team_ ? team_->atktimes : 0; }
    std::int64_t getAtkLeftTimes() const { return kDailyBattles + getBuyTimes() - getAtkTimes(); }
    void incAtkTimes();

    // Members and leader.
    void setMemberList(std::optional<std::vector<pkt::TeamMemberInfo>> members);
    const std::vector<pkt::TeamMemberInfo>& getMemberList() const;
    void addMember(const pkt::TeamMemberInfo& member);
    void removeMember(const std::string& playerId);
    const pkt::TeamMemberInfo* getMember(const std::string& playerId) const;
    const pkt::TeamMemberInfo* getMemberByPos(int pos) const;
    void setLeaderId(std::string id) { leaderId_ = std::move(id); }
    const std::string& getLeaderId() const { return leaderId_; }
    void changePos(int src, int target);
    bool updateReadyStatus(const std::string& playerId, int ready);
    void cancelAllReadyStatus();
    // Lists indexed by position 1 to 5.
    void setMemberLeft(const std::vector<std::uint32_t>& byPosition);
    std::int64_t getExpBuff() const;
    void updateExpBuff(const std::vector<std::uint8_t>& byPosition);
    // Activity, friend and guild bonus in percent.
    std::array<std::int64_t, 3> getAddExpBuff() const;

    // Titles.
    static std::int64_t getTitleCfg(std::int64_t sort, std::int64_t honour);
    static TitleText getTitleName(std::int64_t sort, std::int64_t honour);
    TitleText getSelfTitleName() const { return getTitleName(getSort(), getRongyu()); }
    static TitleText getTitle(std::int64_t id);

    // Battle record.
    void setBattleInfo(pkt::SC_TeamBattleInfo record, bool isReplay);
    void preCalcBattleDetails();
    const std::optional<BattleInfo>& getBattleInfo() const { return battle_; }
    std::optional<BattleInfo>& battleInfo() { return battle_; }
    const std::vector<pkt::TeamMemberInfo>& getUpMemberList() const;
    const std::vector<pkt::TeamMemberInfo>& getDownMemberList() const;
    // The side's fighter at a position (1 to 5), or none.
    const pkt::TeamMemberInfo* getFightMemeber(int side, int index) const;
    const pkt::TeamPvpOneRound* getOneRound(std::size_t n) const;
    std::vector<std::string> getMvps() const;
    int getWinResutlt() const { return battle_ ? battle_->win : 0; }

    // Invitations and switches.
    void setInviteInfo(pkt::SC_GetTeamInviteList invites);
    const std::optional<pkt::SC_GetTeamInviteList>& getInviteRecvInfo() const { return invites_; }
    std::vector<pkt::TeamFriendOne> getInviteRecvfriendlist() const;
    std::vector<pkt::TeamRecvOne> getRecvList() const;
    void addRecvOne(const pkt::TeamRecvOne& entry);
    void RemoveInvitePlope(const std::string& playerId);
    bool getRefuseInvite() const { return refuseInvite_; }
    void setRefuseInvite(bool refuse) { refuseInvite_ = refuse; }
    bool getChatBubbleStatus() const { return chatBubbles_; }
    void setChatBubbleStatus(bool shown) { chatBubbles_ = shown; }
    void getRefuseFriendInfomation(const pkt::SC_TeamOneDisagreeYou& message) const;
    // The friends the invitation windows list: online, level 65 or more, the strongest online first; with
    // `onlyInviters` only those who invited the player.
    std::vector<pkt::FriendOne> getInviteBtnRedSpot(bool onlyInviters) const;

    bool checkRedpoint();

    void reset() { *this = DragonDataPool(); }

  private:
    DragonDataPool() = default;
    pkt::TeamMemberInfo* memberAt(int pos);

    std::optional<pkt::SC_GetTeam> team_;
    std::string leaderId_;
    std::optional<BattleInfo> battle_;
    std::optional<pkt::SC_GetTeamInviteList> invites_;
    bool chatBubbles_ = true;
    bool refuseInvite_ = false;
};

// The coupons of `count` battles bought after `bought` today: 100, 250, 400, 600, 700, 800, 900, 1000,
// 1000, 1200; past the tenth purchase the last price holds.
std::int64_t dragonBuyPrice(std::int64_t bought, std::int64_t count);
