// The soul-weapon forge's jump: the window on its first page, and the forge's data.

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/shenjiangge/Shenjiangge.h"
#include "app/ui/shenjiangge/SoulWpForgingMsg.h"

HG_FEATURE_JUMPS(SoulWpForging) {
    add(104, "shenjiangge", [](const EventArgs&) {
        if (TransitionManager::gate(111)) {
            openWindow(eUI::UI_SHENJIANGGEMANAGEUI, shenjiangge::ManageArgs{.page = 1});
            SendOpenSoulWpForging();
        }
        return TransitionManager::kNoResult;
    });
}
