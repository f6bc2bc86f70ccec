// The guide folder's module (`app/ui/guide/Init`). The story talk, touch filter and battle cartoon windows
// register themselves; loading the module makes the engine (hearing UI_CLOSE), registers the message module,
// and hands the core, the window layer and the bag the guide's operations in place of their idle defaults.

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/baseInfo/BaseInfoTreasureMainUI.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/guide/GuideManager.h"
#include "app/ui/guide/GuideMsg.h"

namespace {

constexpr const char* kOwner = "app/ui/guide/Init";

void installHooks() {
    CoreHooks::Hooks& core = CoreHooks::get();
    core.isGuideLoaded = [] { return true; };
    core.reStartGuide = [] { GuideManager::get().reStartGuide(); };
    core.stopGuide = [] { GuideManager::get().stopGuide(); };

    SceneServices::Hooks& scene = SceneServices::get();
    scene.isGuiding = [] { return GuideManager::get().isGuiding(); };
    scene.pauseGuide = [] { GuideManager::get().pauseGuide(); };
    scene.getPosFlag = [](int pos) { return GuideManager::get().getPosFlag(pos) != 0; };
    scene.setPosFlag = [](int pos) { GuideManager::get().setPosFlag(pos); };
    scene.sendChangeGuideEvent = [](int pos) { GuideMsg::sendChangeGuideEvent(pos); };
    scene.touchEnd = [](WindowId window) { GuideManager::get().touchEnd(window); };

    BagServices::get().guideTouchEnd = [](int windowId) {
        GuideManager::get().touchEnd(static_cast<WindowId>(windowId));
    };
}

void load() {
    GuideManager::get().onModuleLoad();
    GuideMsg::registerHandlers();
    installHooks();
    // The progress itself is replaced at every login; the switches it set must not reach the next account.
    MainSceneExit::keepForReconnect("GuideManager", [] { GuideManager::get().accountChanged(); });
}

}  // namespace

HG_REGISTER_MODULE(kOwner, load);

// The shared dialogs sit below the guide and cannot reach its registry, so it registers their getters here.
HG_REGISTER_GUIDE_TARGET(BaseInfoTreasureMainUI, eUI::UI_BaseInfoTreasureMain, "getBackBtn",
                         [](BaseInfoTreasureMainUI& window, const GuideTargetArgs&) {
                             return window.getBackBtn();
                         });
HG_REGISTER_GUIDE_TARGET(ShopPurchaseUI, eUI::UI_ShopPurchaseUI, "getBtn",
                         [](ShopPurchaseUI& dialog, const GuideTargetArgs&) { return dialog.getBtn(); });
