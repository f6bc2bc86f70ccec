#include "app/ui/midas/MidasDataPool.h"

#include "app/global/helper/Checks.h"
#include "app/scene/GameScene.h"

namespace MidasDataPool {

bool openMidasShortcut(bool showLockTip) {
    constexpr std::int64_t kMidasFunction = 69;
    if (!GlobalFun::funcIsOpen(kMidasFunction, showLockTip)) {
        return false;
    }
    if (GameScene* scene = GameScene::current()) {
        scene->showUI(eUI::UI_MidasShortcutUI);
    }
    return true;
}

}  // namespace MidasDataPool
