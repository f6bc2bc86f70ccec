// The chat's jump: below its open level only a GM may enter.

#include "app/global/helper/Checks.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"

// Registers the chat's jump, which checks the player's level and then only asks the server for
// entry; no window is opened here, and both outcomes return `kNoResult`.
HG_FEATURE_JUMPS(Chat) {
    add(102, "chat", [](const EventArgs&) {
        constexpr std::int64_t kChatFunction = 41;
        const PlayerData& player = PlayerData::get();
        const std::int64_t openLevel = GlobalFun::getOpenLevel(kChatFunction);
        // An unset `gmcommand` counts as 0, so such a player needs the level.
        if (player.getLevel() < openLevel && player.gmcommand.value_or(0) != 1) {
            GlobalFun::showErroTips(GlobalFun::getConsStr(110401, openLevel));
            return TransitionManager::kNoResult;
        }
        sendChatIsOpen();
        return TransitionManager::kNoResult;
    });
}
