#pragma once

#include "app/scene/GameScene.h"
#include "app/scene/SceneEvents.h"

// The scene of the game after the enter-main reply. While it is entered `isMainScene` is set (the ping and
// the guide's pause and restart depend on it); leaving it clears the player's state (MainSceneExit).
class MainScene : public GameScene {
  public:
    std::string typeName() const override { return "MainScene"; }
    void enter(bool push = false) override;
    // The end of a new character's scripted first battle.
    void firstBattleOver(const evt::BATTLE_OVER& over);
    void onExit() override;
};
