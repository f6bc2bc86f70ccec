#pragma once

#include "app/ui/GameUI/eUI.h"
#include "app/ui/Heartbeat.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the scenes, the base window and the common dialogs use of the subsystems built above them (login and
// player state, guide, battle, store, chapter pool, item display). The window layer calls them only through
// these hooks; each starts as the neutral answer or the documented default and is replaced by the owning
// subsystem when it loads. `reset()` puts the defaults back for the next test.
namespace SceneServices {

// What the reward popup shows for one reward (the icon, name and quality of the display-data helpers).
struct RewardDisplay {
    int defineid = 0;
    int showType = 0;
    std::string icon;
    std::string name;
    // Quality index, 1 (white) to 8.
    int color = 1;
    // Quality frame picture for the colour and show type.
    std::string frame;
    // The reward is a fragment: its icon gets the fragment mark.
    bool fragment = false;
};

struct GuidePort {
    // Guide engine. Absent until the module list loads it: not guiding, pause does nothing.
    std::function<bool()> isGuiding;
    std::function<void()> pauseGuide;
    // The guide's flag set (story flags); the default keeps the flags of this run locally.
    std::function<bool(int pos)> getPosFlag;
    std::function<void(int pos)> setPosFlag;
    // `sendChangeGuideEvent`: default sends CS_ChangeGuideData with the position, no reply awaited.
    std::function<void(int pos)> sendChangeGuideEvent;
    // `touchEnd`: the step pointing into a window is done (a dialog closed by the button the guide showed).
    std::function<void(eUI window)> touchEnd;
};

struct PlayerPort {
    // Player state and login messages.
    // `job` of the player: 1 male (default), 0 female.
    std::function<int()> playerJob;
    // `getNewUnBind`: coupons held (0 until the player state lands).
    std::function<std::int64_t()> couponsHeld;
    // `PlayerChangeNameTime`: renames made so far; nothing before the first.
    std::function<std::optional<std::int64_t>()> renamesMade;
    // `CSPing`: default logs "Heart Packet" and sends C2S_Ping under S2C_Ping with the current time.
    std::function<void()> CSPing;
    // `SensittiveWord`: the text to the server's word check for the window `asker`, whose answer names it.
    // Default sends CS_SensittiveWord with the text, no reply awaited, and queues no asker.
    std::function<void(const std::string& text, eUI asker)> SensittiveWord;
    // Sends the game login again with the fields kept from the first one (the reconnect road).
    std::function<void()> resendGameLogin;
    // `enterMainCall`: the enter-main routine.
    std::function<void()> enterMainCall;
};

struct FirstBattlePort {
    // Battle: the scripted first battle of a new character.
    std::function<bool()> isFirstBattle;
    // Loads the record of the character's sex, unpacks it, clears the battle type and sets talk group 10000;
    // false when there is nothing to play.
    std::function<bool(int job)> prepareFirstBattle;
    // `setFirstBattle(false)`: also puts the story talk's registry row back on layer 4.
    std::function<void()> endFirstBattle;
};

struct FeaturePort {
    // Store: `setIsZhaoJiang(false)`.
    std::function<void()> clearRecruiting;
    // The chapter pool, ticked by the main scene; null while it is not built.
    std::function<HeartbeatTarget*()> chapterPool;
};

struct RewardDisplayPort {
    // Item display data: `rewardType2ItemShowType` and `getRewardUiInfo` with the frame and fragment mark.
    std::function<RewardDisplay(int rewardType, int defineid)> rewardDisplay;
};

// Every port in one bag, which the owning subsystems fill; a consumer asks for its own port only.
struct Hooks : GuidePort, PlayerPort, FirstBattlePort, FeaturePort, RewardDisplayPort {};

Hooks& get();
// The port of each consumer: the story and dialogs (guide), the heartbeat, rename and login-message
// windows (player), the main scene's first battle, the main scene's ticks, the reward popup.
inline GuidePort& guide() {
    return get();
}
inline PlayerPort& player() {
    return get();
}
inline FirstBattlePort& firstBattle() {
    return get();
}
inline FeaturePort& features() {
    return get();
}
inline RewardDisplayPort& rewardDisplay() {
    return get();
}
void reset();
// The hooks still at their neutral default (nobody installed them), by name.
std::vector<std::string> neutralHooks();

}  // namespace SceneServices
