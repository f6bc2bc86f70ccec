#pragma once

#include "app/scene/GameScene.h"

// The scene of the login road: the login window, the announcement on the first entry of a run, music 101.
class LoginScene : public GameScene {
  public:
    std::string typeName() const override { return "LoginScene"; }
    // Adds one more layer, at the top layer's local order, and makes it the top layer: windows of layer 4 go
    // there, while the base top layer stays empty with the desktop key listener.
    void init(const UIArgs& args) override;
    void enter(bool push = false) override;

    bool isLoginScene = false;
};
