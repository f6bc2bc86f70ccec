// The opening event's jump: its window on the first week.

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/sevenDay/SevenDayUI.h"

HG_FEATURE_JUMPS(SevenDay) {
    add(85, "sevenDay", [](const EventArgs&) {
        openWindow(eUI::UI_SevenDayUI, SevenDayUI::Args{.firstWeek = true});
        return TransitionManager::kNoResult;
    });
}
