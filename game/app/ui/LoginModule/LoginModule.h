#pragma once

// The login road and the player module as the rest of the client uses them: the enter-main steps that
// features fill, and the way the login road reaches the windows of the current scene.

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/eUI.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// `enterMainCall`: the 65 calls, in their fixed order, that start the features once the main scene is
// entered (twice for a new character, again after a reconnect). Each step is named after the call it makes.
// Steps of features not built yet do the least their feature's service asks: the requests go out awaiting
// their replies, the lists and red points of features without data stay as they are. A feature's module,
// when it loads, puts its real call into its step with `replace`.
namespace EnterMainCall {

struct Step {
    int number = 0;
    std::string name;
    std::function<void()> run;
};

// Runs every step in order. A step that throws ends the sequence there, as a failing call would.
void run();
// Puts `call` into the step of that name; false (logged) for a name that is no step.
bool replace(std::string_view name, std::function<void()> call);
const std::vector<Step>& steps();
// The steps back to their defaults.
void reset();

}  // namespace EnterMainCall

// The enter-main routine itself, as the scene and the enter-main reply call it.
void enterMainCall();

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

// What other features feed into the player state.
namespace PlayerDataHandlers {

void onRecvVipData(const VipRecord& record);
// Recomputes the base info (power, level, looks) from the lineup and the bag.
void parseBaseInfo();
// `getMainPartner` of the lineup store (its subsystem sets it; nothing before the lineup is known).
std::function<std::optional<MainPartnerInfo>()>& mainPartnerSource();

}  // namespace PlayerDataHandlers
