// The sea voyage's jump: its box data, then the window.

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/SeaShip/SeaShipMsg.h"
#include "app/ui/common/transition/TransitionManager.h"

HG_FEATURE_JUMPS(SeaShip) {
    add(356, "yyhl", [](const EventArgs&) {
        SendMsg_GetBoxQueryInfo();
        openWindow(eUI::UI_SeaShipUI);
        return TransitionManager::kNoResult;
    });
}
