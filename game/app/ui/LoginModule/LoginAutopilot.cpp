/*
 * Walks the login road without a player by tapping the same widgets a player would, when the
 * HG_AUTOPILOT environment variable asks for it. start registers a frame poller, and step, slowed
 * to one turn per half second, hands the current scene to stepLoginScene or stepMainScene. Each
 * turn looks at which windows are open and takes at most one action, so progress comes from the
 * windows changing between turns. One State object remembers what was pressed and which main scene
 * is watched; the BATTLE_OVER event also writes to it.
 */
#include "app/ui/LoginModule/LoginAutopilot.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginGonggaoUI.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/LoginModule/LoginState.h"
#include "app/ui/battle/Battle.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <cstdlib>
#include <string>

namespace LoginAutopilot {
namespace {

// Steps are taken at most this often, so that windows finish their pop-in first.
constexpr double kStepSeconds = 0.5;
// A pressed button that led nowhere is pressed again after this long.
constexpr double kRetrySeconds = 10;

// A `poller` of 0 means not running. `createPressedAt` is negative until the create button is
// first pressed, so a press at time 0 still counts as one.
struct State {
    int poller = 0;
    double lastStep = 0;
    const GameScene* loginPressedOn = nullptr;
    double loginPressedAt = 0;
    bool dicePressed = false;
    double createPressedAt = -1;
    // The main scene being watched: whether it opened with the first battle, and whether that has ended.
    const GameScene* mainScene = nullptr;
    bool firstBattle = false;
    bool battleOver = false;
    // The main scene already reported as entered; it keeps stepMainScene from tapping or logging
    // there again.
    const GameScene* announcedMain = nullptr;
};

// Its address never changes, which matters because start and stop use it as the owner key of the
// event handler.
State& state() {
    static State instance;
    return instance;
}

// Gives null when the window is absent, still loading or without its frame, so callers can pass
// the result straight to press.
engine::Node* widget(GameScene& scene, WindowId id, std::string_view name) {
    const std::shared_ptr<GameUI> window = scene.getUI(id);
    if (!window || window->status != eUIStatus::UIS_Loaded || !window->frameNode) {
        return nullptr;
    }
    // Bound as the player would find it: by the name the layout gives it.
    return WidgetBinder(*window, *window->frameNode, "the autopilot").maybe<engine::Node>(name);
}

bool shown(GameScene& scene, WindowId id) {
    return scene.getUiData(id).status == eUIStatus::UIS_Loaded;
}

// Reports whether the tap was taken, and logs only then. Callers note a press only on true, so a
// missed tap is tried again on a later step.
bool press(engine::Node* node, const char* what) {
    if (node == nullptr || !engine::ui::tap(*node)) {
        return false;
    }
    engine::log::info("autopilot: {}", what);
    return true;
}

// The order of the checks is a priority: message box, announcement, role creation, then the login
// button. All but the last return, so nothing behind them is pressed.
void stepLoginScene(GameScene& scene, double now) {
    State& s = state();
    if (shown(scene, eUI::UI_CommonUIMsgBox)) {
        auto* text =
            dynamic_cast<engine::ui::Text*>(widget(scene, eUI::UI_CommonUIMsgBox, "//Label_content"));
        engine::log::info("autopilot: the message box says \"{}\"", text ? text->getString() : "");
        press(widget(scene, eUI::UI_CommonUIMsgBox, "//Button_ok"), "the message box is acknowledged");
        // Forgets the last login press, so once the box is gone the button can be pressed again
        // without waiting out the ten seconds.
        s.loginPressedOn = nullptr;
        return;
    }
    if (auto notice = scene.getUIAs<LoginGonggaoUI>(eUI::UI_LoginGongGao); notice && notice->closeButton()) {
        press(notice->closeButton(), "the announcement is closed");
        return;
    }
    if (shown(scene, eUI::UI_Login_CreateRole)) {
        auto* name =
            dynamic_cast<engine::ui::EditBox*>(widget(scene, eUI::UI_Login_CreateRole, "//Textview_name"));
        // The dice is pressed once to fill in a name; the return then leaves later steps to find
        // the text there before creating the character.
        if (name != nullptr && name->getText().empty()) {
            if (!s.dicePressed) {
                s.dicePressed =
                    press(widget(scene, eUI::UI_Login_CreateRole, "//Button_tuozi"), "the dice is rolled");
            }
            return;
        }
        // A press at 100 is repeated only after 110, which leaves the first request time to be
        // answered.
        if (s.createPressedAt < 0 || now - s.createPressedAt > kRetrySeconds) {
            if (press(widget(scene, eUI::UI_Login_CreateRole, "//Button_create"),
                      "the character is created")) {
                s.createPressedAt = now;
            }
        }
        return;
    }
    const bool waiting = shown(scene, eUI::UI_WAITINGLAYER) || shown(scene, eUI::UI_Login_Box);
    // Both the list of earlier logins and a selected server area must be there before the login
    // button is worth pressing.
    const bool known =
        LoginState::get().loginedList.has_value() && LoginState::get().curSelectArea().has_value();
    // A press counts only for the scene it was made on: after one at 20, steps up to 29.5 hold
    // back and the one at 30 may press again, while a new login scene may be pressed at once.
    const bool pressedHere = s.loginPressedOn == &scene && now - s.loginPressedAt < kRetrySeconds;
    if (!waiting && known && !pressedHere && shown(scene, eUI::UI_LOGIN)) {
        if (press(widget(scene, eUI::UI_LOGIN, "//Button_login"), "the login button is pressed")) {
            s.loginPressedOn = &scene;
            s.loginPressedAt = now;
        }
    }
}

// A new character's main scene opens on the scripted first battle: its talks are tapped through, and the
// scene counts as entered once BATTLE_OVER has come and the start bar is open (a window the guide brings to
// the front, the checkpoint map at a login, hides it).
void stepMainScene(GameScene& scene) {
    State& s = state();
    if (s.announcedMain == &scene) {
        return;
    }
    // Set up once per main scene. Whether the first battle plays is decided here, from the flag or
    // an open battle window, and is not asked again if these change later.
    if (s.mainScene != &scene) {
        s.mainScene = &scene;
        s.battleOver = false;
        s.firstBattle = BattleManager::isFirstBattle() || scene.getUI(eUI::UI_BATTLE_BEFORE_ANIM) ||
                        scene.getUI(eUI::UI_BATTLE);
        if (s.firstBattle) {
            engine::log::info("autopilot: the first battle plays");
        }
    }
    if (shown(scene, eUI::UI_StoryTalk)) {
        press(widget(scene, eUI::UI_StoryTalk, "//Panel_click"), "the story talk goes on");
        return;
    }
    // With no first battle, an open start bar is enough; with one, the battle must have ended too.
    if ((s.firstBattle && !s.battleOver) || !scene.getUI(eUI::UI_STARTBAR)) {
        return;
    }
    s.announcedMain = &scene;
    engine::log::info("autopilot: the main scene is entered");
}

// Counts only for the main scene being watched, so a later battle or one in another scene changes
// nothing.
void onBattleOver(const EventArgs&) {
    State& s = state();
    if (s.firstBattle && !s.battleOver && s.mainScene == GameScene::current()) {
        s.battleOver = true;
        engine::log::info("autopilot: the first battle is over");
    }
}

void step() {
    State& s = state();
    const double now = engine::Clock::now();
    // Called every frame, but acts half a second apart at the earliest: after a step at 10.0 the
    // next comes at 10.5 or later.
    if (now - s.lastStep < kStepSeconds) {
        return;
    }
    s.lastStep = now;
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    if (scene->isMainScene) {
        stepMainScene(*scene);
        return;
    }
    stepLoginScene(*scene, now);
}

}  // namespace

// Only the exact value "1" starts it; an unset variable or a value such as "true" does not.
void startIfRequested() {
    const char* flag = std::getenv("HG_AUTOPILOT");
    if (flag != nullptr && std::string(flag) == "1") {
        start();
    }
}

// A second call while running does nothing, so there is one poller and one handler at a time.
void start() {
    if (state().poller != 0) {
        return;
    }
    // Cleared before the poller is stored; the other way round, its id would be lost and stop
    // could not remove it.
    state() = State{};
    state().poller = engine::Director::get().addFramePoller(step);
    EventManager::registEvent(EVT::BATTLE_OVER, EventHandler(onBattleOver), &state());
    engine::log::info("autopilot: walking the login road");
}

// The poller is removed before the state is cleared, since the state holds its id. Calling it when
// nothing runs is allowed.
void stop() {
    if (state().poller != 0) {
        engine::Director::get().removeFramePoller(state().poller);
    }
    EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, &state());
    state() = State{};
}

bool isRunning() {
    return state().poller != 0;
}

}  // namespace LoginAutopilot

HG_REGISTER_STATE("LoginAutopilot", [] { LoginAutopilot::state() = {}; });
