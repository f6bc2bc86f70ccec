// The hero growth window's module: the soul grid replies and the locks that must not outlive a request.

#include "app/ModuleRegistry.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/wujiangchengzhang/WJHunGeService.h"
#include "app/ui/wujiangchengzhang/WJTianMingUI.h"
#include "app/ui/wujiangchengzhang/WJTuPoUI.h"

HG_REGISTER_MODULE("app/ui/wujiangchengzhang/chengzhangmainUI", [] {
    WJHunGet_Service::registerHandlers();
    wjtupo::installLockReleases();
    MainSceneExit::join(MainSceneExit::Step::PendingCalls, "WJTianMingUI",
                        [] { WJTianMingUI::setIsTianMing(false); });
});
