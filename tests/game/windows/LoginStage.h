#pragma once

#include "game/windows/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/ui/GameUI/eUI.h"

// The login scene as the game shows it at start, its announcement closed, for cases about the window layer:
// a probe holds the login window's place below whatever a case opens, since the real one fetches the server
// list over HTTP and answers with a box of its own at no set time.
inline LoginScene& enterLoginStage(TestClient& client) {
    probeRow(eUI::UI_LOGIN);
    LoginScene& scene = client.enterLoginScene();
    client.close(eUI::UI_LoginGongGao);
    client.step();
    return scene;
}
