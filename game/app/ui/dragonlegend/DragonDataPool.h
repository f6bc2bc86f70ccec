// stand-in: cross-server PvP
#pragma once

// Stand-in for the five-player team battle's data pool (the cross-server PvP feature will own it): its red
// state with quick entry `LWCS`, its team data and its two requests, and the last team battle that the result
// window reads.

#include "app/public/TeamPacket.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class DragonDataPool {
  public:
    static DragonDataPool& get();

    // False before the team and invite data arrived; posts or withdraws quick entry `LWCS` (its click opens
    // `UI_DRAGON_ENTRY`).
    bool checkRedpoint();
    const std::optional<std::string>& getTeamInfo() const { return teamInfo; }
    // The team data and the invitations, without the waiting layer.
    void getDragonTeam() { ++teamRequests; }
    void reqInviteList() { ++inviteRequests; }

    // The last team battle, turned so that the player's side is `downinfo`; nothing before one.
    struct BattleInfo {
        pkt::SC_TeamBattleInfo info;
        bool isReplay = false;
    };
    const std::optional<BattleInfo>& getBattleInfo() const { return battleInfo; }
    // 1 the enemy side won, 2 the player's side; a last round won by neither leaves another value.
    int getWinResutlt() const { return winResult; }
    // The battle's MVP names; none before a battle.
    std::vector<std::string> getMvps() const;
    // 3 plus the bought battles minus the used ones.
    int getAtkLeftTimes() const { return kDailyBattles + boughtTimes - usedTimes; }
    static constexpr int kDailyBattles = 3;

    std::optional<BattleInfo> battleInfo;
    int winResult = 0;
    int boughtTimes = 0;
    int usedTimes = 0;

    // The team's id once the team data arrived.
    std::optional<std::string> teamInfo;
    // Battles left or shop goods buyable now.
    bool waiting = false;
    int teamRequests = 0;
    int inviteRequests = 0;

    void reset() { *this = DragonDataPool(); }

  private:
    DragonDataPool() = default;
};
