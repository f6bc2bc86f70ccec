// The costume jumps. Function 23 opens the costume window on a page; closed, the costume tip names the open
// level (the costume entry itself says it in words).

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"

namespace {

// Both checks below use this id: the jump pages ask whether the function is open, and the tips and
// the level test read its opening level.
constexpr std::int64_t kDressFunction = 23;

// Builds the handler for one page. The page number is copied into the lambda, so the handler stays
// valid after this call returns.
TransitionManager::JumpEntry dressPage(int page) {
    return [page](const EventArgs&) {
        if (!GlobalFun::funcIsOpen(kDressFunction)) {
            GlobalFun::showTips(110243, {GlobalFun::getOpenLevel(kDressFunction)});
            return TransitionManager::kNoResult;
        }
        openWindow(eUI::UI_DressMain);
        // Sent after the window is opened, because the hub starts listening for this event in its
        // init; sent earlier, the page request would find no listener.
        EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{page});
        return TransitionManager::kNoResult;
    };
}

}  // namespace

HG_FEATURE_JUMPS(Dress) {
    add(32, "dressQH", dressPage(2));
    add(45, "dress", [](const EventArgs&) {
        // This entry tests the player level itself. A player exactly at the opening level gets in;
        // one level below gets the tip.
        if (PlayerData::get().getLevel() < GlobalFun::getOpenLevel(kDressFunction)) {
            GlobalFun::showErroTips(
                TransitionManager::levelTip(kDressFunction, "级开放战魄传承，请努力提升等级再来吧！"));
            return TransitionManager::kNoResult;
        }
        openWindow(eUI::UI_DressMain);
        EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{1});
        return TransitionManager::kNoResult;
    });
    add(99, "dressTP", dressPage(5));
}
