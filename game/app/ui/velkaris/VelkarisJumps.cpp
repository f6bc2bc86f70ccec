// Velkaris's jumps: its main window (through its own entry rules) and its shop.

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/velkaris/VelkarisMsg.h"

HG_FEATURE_JUMPS(Velkaris) {
    add(94, "velkaris", [](const EventArgs&) {
        VelkarisDataPool::get().clickMainUIBtn();
        return TransitionManager::kNoResult;
    });
    add(95, "velkarisshop", [](const EventArgs&) {
        openWindow(eUI::UI_VELKARIS_SHOPUI);
        sendCS_VelkarShop();
        return TransitionManager::kNoResult;
    });
}
