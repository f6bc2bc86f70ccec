// The forbidden land's jump: the player's own land.

#include "app/public/player/PlayerRecords.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/jindixiulian/JinDiData.h"

HG_FEATURE_JUMPS(JinDi) {
    add(12, "jindi", [](const EventArgs&) {
        if (TransitionManager::gate(20)) {
            JinDiData::seeJinDiByUID(PlayerData::get().guid, false);
        }
        return TransitionManager::kNoResult;
    });
}
