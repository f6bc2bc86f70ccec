/*
 * Keeps a one-shot flag that other code sets by reference and that the check turns into opening
 * the window.
 */
#include "app/ui/firstRecharge/ShouChongMainUI.h"

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"

namespace ShouChongMainUI {
bool& pendingFlag() {
    static bool flag = false;
    return flag;
}
}  // namespace ShouChongMainUI

void checkShowShouChongMainUI() {
    bool& flag = ShouChongMainUI::pendingFlag();
    const bool show = flag;
    // Cleared before the scene lookup, so without a current scene the request is dropped, not
    // kept.
    flag = false;
    if (!show) {
        return;
    }
    if (GameScene* scene = GameScene::current()) {
        scene->showUI(eUI::UI_NewShouChongUI);
    }
}
