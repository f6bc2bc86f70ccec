#pragma once

// What the hub, the rankings and the claim need of each mystery game's pool. Every game's pool implements it
// and registers once (`MysteryGames::add`), so the hub reaches the four games by entry, game type or
// ranking kind without naming their folders.

#include "app/public/CommonPacketCore.h"
#include "app/public/KFPacket.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/mystery/MysteryTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class MysteryGame {
  public:
    virtual ~MysteryGame() = default;

    virtual int entry() const = 0;
    virtual g_qzmztype gameType() const = 0;
    virtual SortType normalSortType() const = 0;
    // The game's own window, opened from the hub.
    virtual WindowId window() const = 0;
    // The ranking window's title image and the high ranking's entry score.
    virtual std::string rankTitle() const = 0;
    virtual std::int64_t highThreshold() const = 0;

    // Play countdown (falls below 0 after the end) and claim countdown, in seconds.
    virtual std::int64_t getEndtime() const = 0;
    virtual std::int64_t getEncendtime() const = 0;
    std::int64_t getTime() const { return getEndtime() > 0 ? getEndtime() : getEncendtime(); }

    // Whether an info reply arrived, the places from it (0 = not ranked) and the claim flag (0 = claimed).
    virtual bool hasInfo() const = 0;
    virtual std::int64_t normalSortNo() const = 0;
    virtual std::int64_t highSortNo() const = 0;
    virtual std::int64_t claimFlag() const = 0;
    // Asks the server for the game's info again.
    virtual void requestInfo() = 0;
    // What the hub asks for when it is created: the info and both rankings.
    virtual void sendHubRequests() = 0;

    virtual void setNormalList(const pkt::SC_GetSortData& reply) = 0;
    virtual void setHighList(const std::vector<pkt::KFSortPlayerData>& list) = 0;
    virtual const std::vector<pkt::SortData>& getNormalList() const = 0;
    virtual const std::vector<pkt::KFSortPlayerData>& getHighList() const = 0;

    // The server granted the claim: the rank rewards in the popup, the claim-state event.
    virtual void getReward() = 0;
};

namespace MysteryGames {

// Registers a game; a second game under the same entry replaces the first.
void add(MysteryGame& game);
MysteryGame* byEntry(int entry);
MysteryGame* byType(int gameType);
MysteryGame* bySortType(std::int32_t index);
std::vector<MysteryGame*> all();

}  // namespace MysteryGames
