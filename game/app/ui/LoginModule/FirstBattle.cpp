#include "app/ui/LoginModule/FirstBattle.h"

#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "launcher/Launcher.h"

#include "engine/base/Log.h"

namespace FirstBattle {
namespace {

bool& flag() {
    static bool value = false;
    return value;
}

}  // namespace

void setFirstBattle(bool value) {
    flag() = value;
}

bool isFirstBattle() {
    return flag();
}

void install() {
    auto& services = SceneServices::get();
    services.isFirstBattle = [] { return flag(); };
    services.prepareFirstBattle = [](int job) {
        engine::log::info("first battle: no battle playback yet; the battle of job {} ends at once", job);
        Launcher::performWithDelayGlobal(
            [] {
                // Without a battle to play, the curtain must not go on to open an empty battle window.
                if (GameScene* scene = GameScene::current()) {
                    scene->closeUI(eUI::UI_BATTLE_BEFORE_ANIM);
                }
                EventManager::sendEvent(EVT::BATTLE_OVER);
            },
            0);
    };
    services.endFirstBattle = [] { flag() = false; };
}

}  // namespace FirstBattle
