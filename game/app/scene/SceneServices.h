#pragma once

#include "app/global/HookBag.h"

#include "app/ui/GameUI/WindowId.h"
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
    HG_PORT(isGuiding, bool());
    HG_PORT(pauseGuide, void());
    // The guide's flag set (story flags); the default keeps the flags of this run locally.
    HG_PORT(getPosFlag, bool(int pos));
    HG_PORT(setPosFlag, void(int pos));
    // `sendChangeGuideEvent`: default sends CS_ChangeGuideData with the position, no reply awaited.
    HG_PORT(sendChangeGuideEvent, void(int pos));
    // `touchEnd`: the step pointing into a window is done (a dialog closed by the button the guide showed).
    HG_PORT(touchEnd, void(WindowId window));
};

struct PlayerPort {
    // Player state and login messages.
    // `job` of the player: 1 male (default), 0 female.
    HG_PORT(playerJob, int());
    // `getNewUnBind`: coupons held (0 until the player state lands).
    HG_PORT(couponsHeld, std::int64_t());
    // `PlayerChangeNameTime`: renames made so far; nothing before the first.
    HG_PORT(renamesMade, std::optional<std::int64_t>());
    // `CSPing`: default logs "Heart Packet" and sends C2S_Ping under S2C_Ping with the current time.
    HG_PORT(CSPing, void());
    // `SensittiveWord`: the text to the server's word check for the window `asker`, whose answer names it.
    // Default sends CS_SensittiveWord with the text, no reply awaited, and queues no asker.
    HG_PORT(SensittiveWord, void(const std::string& text, WindowId asker));
    // Sends the game login again with the fields kept from the first one (the reconnect road).
    HG_PORT(resendGameLogin, void());
    // `enterMainCall`: the enter-main routine.
    HG_PORT(enterMainCall, void());
};

struct FirstBattlePort {
    // Battle: the scripted first battle of a new character.
    HG_PORT(isFirstBattle, bool());
    // Loads the record of the character's sex, unpacks it, clears the battle type and sets talk group 10000;
    // false when there is nothing to play.
    HG_PORT(prepareFirstBattle, bool(int job));
    // `setFirstBattle(false)`: also puts the story talk's registry row back on layer 4.
    HG_PORT(endFirstBattle, void());
};

struct FeaturePort {
    // Store: `setIsZhaoJiang(false)`.
    HG_PORT(clearRecruiting, void());
    // The chapter pool, ticked by the main scene; null while it is not built.
    HG_PORT(chapterPool, HeartbeatTarget*());
};

struct RewardDisplayPort {
    // Item display data: `rewardType2ItemShowType` and `getRewardUiInfo` with the frame and fragment mark.
    HG_PORT(rewardDisplay, RewardDisplay(int rewardType, int defineid));
};

// Every port in one bag, which the owning subsystems fill; a consumer asks for its own port only.
struct Hooks : hookbag::PortSet, GuidePort, PlayerPort, FirstBattlePort, FeaturePort, RewardDisplayPort {
  private:
    void defaults() override;
};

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
