// The soul masters' jumps that ask for their data as the window opens.

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"

HG_FEATURE_JUMPS(ShenHe) {
    add(78, "shenheChallenge", [](const EventArgs&) {
        // 105 equals `ShenHeDataPool::kFunctionId`. When the gate refuses, neither the request nor
        // the window follows, yet the jump still returns kNoResult.
        if (TransitionManager::gate(105)) {
            sendShenHeChallengeMain();
            openWindow(eUI::UI_SHENHE_CHALLENGEUI);
        }
        return TransitionManager::kNoResult;
    });
    add(80, "shenheShop", [](const EventArgs&) {
        // Same gate as the challenge jump; the shop data is requested before its window opens.
        if (TransitionManager::gate(105)) {
            sendMasterShopOpenMain();
            openWindow(eUI::UI_SHENHE_SHOPUI);
        }
        return TransitionManager::kNoResult;
    });
}
