#include "app/Game.h"

#include "app/global/CoreHooks.h"
#include "app/module.h"
#include "config/Config.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

Game& Game::get() {
    // kept across resets: reset in its place by TestClient::resetAll
    static Game instance;
    return instance;
}

void Game::init() {
    auto& engineDirector = engine::Director::get();
    director = &engineDirector;
    visibleSize = {engineDirector.visibleWidth(), engineDirector.visibleHeight()};
    origin = {0, 0};
    scheduler = &engineDirector.scheduler();
    GameModule::init();
    // The headless engine draws nothing, so the outline shader ("OutLineOnlyShader", "outline_only.fsh") has
    // nothing to compile; windows that ask for it get no shader.
    animationInterval = 1.0 / 30;
    displayStats = Config::get().CC_SHOW_FPS;
    initialized = true;
}

void Game::start() {
    started = true;
    CoreHooks::get().enterLoginScene();
}

void Game::over() {
    engine::log::info("=========game.over");
}

void Game::reset() {
    *this = Game();
}

#ifdef HG_DEV_TOOLS
void TestHelp() {
    engine::log::info("TestHelp");
    CoreHooks::get().openDeveloperConsole();
}
#endif
