#pragma once

#include "app/global/HookBag.h"

// What the features built low in the feature order (the hall of fame, titles, constellations, the soul-weapon
// pavilion, the dungeons and their extended sweep) ask of the features above them: the main city's red
// points, the friends' player card, the rankings, the bag's fragment and constellation checks, the shops, the
// risen demons and the privileged sweeps. They call these only through the hooks below; each starts as the
// neutral answer (a logged no-op for an action) and is replaced by the owning feature when it loads.
// `reset()` puts the defaults back for the next test.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace FeatureServices {

// A risen demon of the demon invasion, as the extended sweep reads it.
struct RisenDemon {
    std::string ownerid;
    // Row of the `MonsterUprising` table.
    std::uint32_t upid = 0;
    std::uint32_t monsterlevel = 0;
    bool isDead = false;
};

struct Hooks : hookbag::PortSet {
    // The friends' player card of another player (`FriendMsg::reqPalyerInfo`).
    HG_PORT(askPlayerInfo, void(const std::string& playerId));
    // The bag's red point of a fragment list's compose flag, returning the flag (`ProcessBagCompose`), and
    // the constellation's red point (`checkSGZLevelUp`).
    HG_PORT(fragmentsComposable, bool(std::int64_t showType));
    HG_PORT(constellationRedPoint, void());
    // The bag's sale of items of a show type: (definition id as text, count) each (`sendCS_SoldItems`).
    HG_PORT(sellItems,
            void(std::int64_t showType, const std::vector<std::pair<std::string, std::int64_t>>& items));
    // A shop's market (`openMarket` of the shops) on a tab.
    HG_PORT(openMarket, void(int shopType, int tab));
    // The demon invasion's risen demons (`GlMonsterUpData`) in the order of their owner ids.
    HG_PORT(risenDemons, std::vector<RisenDemon>());
    // The privileges' part in the dungeon sweeps: the extra-gain fraction the bought auto-sweeps add to a
    // sweep (0 without one), and the request for the privilege sweep's saved plans.
    HG_PORT(privilegeSweepBonus, double());
    HG_PORT(askPrivilegeSweepPlans, void());
};

Hooks& get();

}  // namespace FeatureServices
