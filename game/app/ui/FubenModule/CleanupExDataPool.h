// stand-in: story dungeons
#pragma once

// Stand-in for the extended sweep (the story dungeons feature will own it), started by the item-source
// window's sweep button. Until the sweep exists it keeps what it was started with and logs it.

#include "app/public/CrossFunctionPacket.h"
#include "app/ui/common/transition/TransitionManager.h"

#include <cstdint>
#include <optional>

struct CleanupExItem {
    std::int64_t definid = 0;
    std::int64_t showType = 0;
    std::int64_t rewardType = 0;
};

class CleanupExDataPool {
  public:
    static CleanupExDataPool& get();

    // Starts a sweep over the open source rows that have a checkpoint.
    void openCheckUI(const CleanupExItem& item, const TransitionManager::GetWayList& ways);

    struct Started {
        CleanupExItem item;
        TransitionManager::GetWayList ways;
    };
    std::optional<Started> lastStarted;

    // While the extended sweep runs, the dungeon messages hand it the sweep replies.
    bool running = false;
    bool isEx() const { return running; }
    std::vector<pkt::S2C_CleanUp> received;
    void receiveCleanup(const pkt::S2C_CleanUp& reply) { received.push_back(reply); }

    void reset() {
        lastStarted.reset();
        running = false;
        received.clear();
    }

  private:
    CleanupExDataPool() = default;
};
