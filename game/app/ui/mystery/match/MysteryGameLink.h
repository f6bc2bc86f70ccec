#pragma once

// What the explore and match games need of the mystery realm hub: the game types, the two ranking requests,
// and the hub's own red point, its claim choice and its reward-period list. The hub fills the hooks when it
// loads; until then a claim opens the end-reward window directly and the hub's red point is not told.

#include "app/ui/GameUI/eUI.h"
#include "app/ui/mystery/MysteryTypes.h"
#include "app/ui/wanfa/SortType.h"

#include <cstdint>
#include <functional>

namespace MysteryGameLink {

// A game's two countdowns, copied from its info reply and lowered once a second. The play countdown goes on
// below 0 after play (counting the seconds since its end); the claim countdown stops at 0.
struct Countdowns {
    std::int64_t play = 0;
    std::int64_t claim = 0;

    struct Tick {
        bool running = false;     // either countdown was above 0 before this second
        bool playEnded = false;   // the play countdown reached 0
        bool settled = false;     // play ended exactly 120 s ago
        bool claimEnded = false;  // the claim countdown reached 0
    };
    Tick tick();
    // What countdown labels show: the play countdown while above 0, else the claim countdown.
    std::int64_t shown() const { return play > 0 ? play : claim; }
};
inline constexpr std::int64_t kSettleSeconds = 120;
inline constexpr double kTimerLife = 43200;
// Kills the timer of the handle (when it names one) and arms a fresh one of 43200 s calling `step` each
// second; the new handle.
int armCountdownTimer(int handle, std::function<void()> step);

// One second of a game's countdowns: at the play end the game's red point and the hub's, `atPlayEnd`, the
// game's window closed, the hub opened and told; 120 s later the hub told again; at the claim end both red
// points; every second while either ran, `MYSTERY_MAINUPDATECD` with the game type.
void runCountdownSecond(Countdowns& countdowns, g_qzmztype type, eUI gameWindow,
                        const std::function<void()>& showRedPoint,
                        const std::function<void()>& atPlayEnd = {});

struct Hooks {
    // `showRedPoint` of the hub's pool.
    std::function<void()> hubShowRedPoint;
    // `setRedInfo` (entry, lit) of the hub's pool.
    std::function<void(int, bool)> setRedInfo;
    // `setGetType` (game type) of the hub's pool, before the end-reward window opens.
    std::function<void(g_qzmztype)> setGetType;
};
Hooks& hooks();

// The normal ranking (`CS_GetSortData` with the sort type), answered through the ranking router.
void sendNormalRankEvent(SortType type);
// The high ranking (`CS_WanFaSortData` with the game type), answered by `SC_WanFaSortData`.
void sendRankInfoEvent(g_qzmztype type);
// Tells the hub that a game's red point changed: `MYSTERY_MAINSHOWRED` (entry, lit) and `setRedInfo`.
void reportRedPoint(g_qzmztype type, bool lit);
// A game's countdown reached its end: the hub recomputes its red point.
void hubShowRedPoint();
// The claim button of a game in its reward period: the hub is told the game, the end-reward window opens.
void openEndReward(g_qzmztype type);

}  // namespace MysteryGameLink

#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include <vector>

namespace MysteryGameLink {

// The rank rewards of `qzmzsortenc` for a game: list 1 of the row holding the normal place, then list 2 of
// the row holding the high place; a place that no row holds adds nothing.
std::vector<RewardEntry> placeRewards(g_qzmztype type, std::int64_t normalPlace, std::int64_t highPlace);

}  // namespace MysteryGameLink
