/*
 * Entry leads straight to the start bar or, for a first battle, to a scripted fight that holds the
 * bar back until BATTLE_OVER arrives. The first-battle state sits in SceneServices, and both a
 * failed start and the fight's end clear it before the bar opens.
 */
#include "app/scene/MainScene.h"

#include "app/global/EVT.h"
#include "app/global/helper/Sounds.h"
#include "app/scene/HookReport.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "engine/base/Log.h"

void MainScene::enter(bool push) {
    engine::log::info("MainScene:onEnter");
    HookReport::logNeutralHooks();
    // Must precede the openWindow calls below, which open on the current scene.
    GameScene::enter(push);
    isMainScene = true;
    GlobalFun::PlayMusic(101, true);
    auto& services = SceneServices::get();
    registHearbeat(services.chapterPool());
    if (!services.isFirstBattle()) {
        openWindow(eUI::UI_STARTBAR);
        return;
    }
    const int job = services.playerJob();
    const bool scripted = job == 0 || job == 1;
    if (!scripted) {
        // Only the two sexes have a scripted battle.
        engine::log::error("MainScene: no first battle for job {}", job);
    }
    // The short circuit keeps other jobs from prepareFirstBattle: job 2 goes straight to the start
    // bar.
    if (!scripted || !services.prepareFirstBattle(job)) {
        // Nothing to play: the flag goes too, or it would keep the story talk on the third layer.
        services.endFirstBattle();
        openWindow(eUI::UI_STARTBAR);
        return;
    }
    openWindow(eUI::UI_BATTLE_BEFORE_ANIM);
    registEvent(EVT::BATTLE_OVER, EventHandler::member<&MainScene::firstBattleOver>(), this);
}

void MainScene::firstBattleOver(const evt::BATTLE_OVER&) {
    auto& services = SceneServices::get();
    services.endFirstBattle();
    // Listens once: a later battle's end must not repeat these steps.
    unregistEvent(EVT::BATTLE_OVER, EventHandler::member<&MainScene::firstBattleOver>(), this);
    openWindow(eUI::UI_STARTBAR);
    services.enterMainCall();
}

void MainScene::onExit() {
    GameScene::onExit();
    MainSceneExit::run(*this);
}
