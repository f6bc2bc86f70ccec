// The hero development jumps: the main hero's development window on a tab, whatever hero the caller showed.

#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/knight/Knight.h"

#include "engine/base/Log.h"

namespace {

// Builds a jump that ignores its event arguments and fetches the main hero when it runs, so the
// tab number is the one thing fixed at registration.
TransitionManager::JumpEntry growthTab(int tab) {
    return [tab](const EventArgs&) {
        const bag::HeroPtr hero = getMainPartner();
        if (!hero) {
            engine::log::error("growth jump to tab {} before the main hero is known", tab);
            return TransitionManager::kNoResult;
        }
        // The window opens before the event goes out, so that it is there to receive the hero and
        // the tab.
        openWindow(eUI::UI_ChengZhangMain);
        EventManager::sendEvent(evt::OPEN_WJCZ_CHILD_UI{hero, tab, std::nullopt});
        return TransitionManager::kNoResult;
    };
}

}  // namespace

HG_FEATURE_JUMPS(WuJiang) {
    // Tab numbers do not follow the id order: 37 opens tab 3, 39 opens tab 2.
    add(36, "sj", growthTab(1));
    add(37, "py", growthTab(3));
    add(38, "tm", growthTab(4));
    add(39, "tp", growthTab(2));
    add(40, "jx", growthTab(5));
}
