// The treasure compose window's jump: it opens on the first composable treasure, as from the mode hub.

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/treasure/Treasure.h"

HG_FEATURE_JUMPS(Treasure) {
    add(13, "treasureCompose", [](const EventArgs&) {
        if (TransitionManager::gate(10)) {
            openWindow(eUI::UI_TREASURECOMPOSE, treasures::ComposeArgs{.reselect = true});
        }
        return TransitionManager::kNoResult;
    });
}
