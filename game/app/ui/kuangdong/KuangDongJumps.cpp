// The mine's jump: only while the mine is open.

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"

HG_FEATURE_JUMPS(KuangDong) {
    add(72, "entersmkd", [](const EventArgs&) {
        // A failed gate ends the jump before the mine is looked at, and a closed mine shows a tip
        // instead. Before any state arrives the pool counts as open, so the window opens then too.
        if (!TransitionManager::gate(100)) {
            return TransitionManager::kNoResult;
        }
        if (!KuangDongDataPoll::get().getIsOpen()) {
            GlobalFun::showErroTips("未开启");
        } else {
            openWindow(eUI::UI_KuangDongMainUI);
        }
        return TransitionManager::kNoResult;
    });
}
