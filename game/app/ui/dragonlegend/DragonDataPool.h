// stand-in: cross-server PvP
#pragma once

// Stand-in for the five-player team battle's data pool (the cross-server PvP feature will own it): its red
// state with quick entry `LWCS`, its team data and its two requests.

#include <optional>
#include <string>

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
