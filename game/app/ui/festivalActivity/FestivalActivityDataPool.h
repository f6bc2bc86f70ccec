// stand-in: seven-day and festival events
#pragma once

#include "app/public/CommonPacketActivity.h"

#include <optional>

// Stand-in for the festival events' list request (the seven-day and festival events feature will own it),
// used by top button 10: with the open flag set, the next list reply opens `UI_FestivalActivityMain`.
class FestivalActivityDataPool {
  public:
    static FestivalActivityDataPool& get();

    // Requests the festival list (`CS_FestivalDataList`).
    void sendGetFestivalDataListEvent() const;
    void setOpen(bool open) { isOpen = open; }

    bool isOpen = false;

    // The activity messages route this family's replies here (flag 2 festival, 3 lucky draw); until the
    // feature owns its rows the last of each is kept.
    void updateOneInfo(const pkt::SC_ActivityDataOne& reply) { lastActivity = reply; }
    void resultGetEvent(const pkt::SC_ActivityGetEncRet& reply) { lastClaim = reply; }
    std::optional<pkt::SC_ActivityDataOne> lastActivity;
    std::optional<pkt::SC_ActivityGetEncRet> lastClaim;

    void reset() {
        isOpen = false;
        lastActivity.reset();
        lastClaim.reset();
    }

  private:
    FestivalActivityDataPool() = default;
};
