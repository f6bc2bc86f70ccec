#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/eUI.h"

#include <memory>
#include <string>

// How the login road and the player state reach the windows of the current scene (they open windows with
// `openWindow`). Without a running scene each request is dropped, so the message modules work the same in
// tests without windows.
namespace LoginWindows {

void close(eUI id);
std::shared_ptr<GameUI> find(eUI id);
// Shown (the loaded status) in the current scene.
bool isVisible(eUI id);

// The floating tip `UI_CommonUIShowTips`.
void showTip(const std::string& text);
// The message box `UI_CommonUIMsgBox` with one OK button.
void showMessage(const std::string& text, UICallback onOk = nullptr);
// `GlobalFun.closeWAITINGLAYER`: hides the waiting layer when it shows, then restarts the guide.
void closeWaitingLayer();
void showWaitingLayer();

// Opens an address in the system browser, only when it is an http or https address (server-supplied links
// included); anything else is logged and refused.
bool openWebAddress(const std::string& url);

bool isLoginScene();
bool isMainScene();

}  // namespace LoginWindows
