#pragma once

#include "ShellInput.h"
#include "game/login/LoginRoadFixture.h"
#include "support/ShownNodes.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginGonggaoUI.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/MainModule/StartBarUI.h"
#include "app/ui/guide/GuideFilterUI.h"
#include "app/ui/guide/GuideManager.h"
#include "app/ui/knight/LevelupUI.h"
#include "app/ui/redPackets/RedPacketsWindowIds.h"
#include "shell/ClientShell.h"
#include "support/TempStore.h"

#include "devserver/DevServer.h"

#include "engine/base/Clock.h"
#include "engine/platform/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The window mode as a person plays it, under SDL's dummy video driver: every step of a session is a left
// mouse click on the window at the control's place (or keys typed into it). The login road, the talks, the
// result windows, the battles and the guide are followed as they come; what the player does when the screen
// waits for a choice is the session's own. A screen that stops changing fails the session with what it
// shows.
class WindowSession : public LoginRoadFixture {
  protected:
    // Virtual seconds the screen may stay as it is before the session counts as stuck.
    static constexpr double kStallLimit = 60;
    // Virtual seconds between two clicks, about a player's pace.
    static constexpr double kClickSeconds = 0.3;

    // From the login screen, the module list loading behind it as the game loads it.
    explicit WindowSession(devserver::Options serverOptions = {})
        : LoginRoadFixture(TestClient::Phase::Login, std::move(serverOptions)) {
        Config::get().deployment.statisticsEndpoint = server.httpBase() + "/stat/collect";
        // Not the design size: the clicks go through the window's scaling.
        options.window.width = 320;
        options.window.height = 480;
    }
    ~WindowSession() override { shell.reset(); }

    // The role the game connection plays, as the server holds it; null before a role has logged in.
    devserver::RoleState* held() {
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        return session != nullptr ? server.roleState(*session) : nullptr;
    }

    // The window and the server closed, and the server's store removed: a session on a store of its own ends.
    void endOnOwnStore() {
        shell.reset();
        engine::HttpClient::get().cancelAll();
        server.stop();
        removeTempStore(server.options().statePath);
    }

    // A left click on the window at a design point.
    void click(engine::Vec2 design) {
        pushClick(shell->window(), design);
        lastClick_ = engine::Clock::now();
    }
    void clickNode(const engine::Node& node) { click(engine::ui::worldCenter(node)); }
    // A click on the named node of a shown window; false when it is not there.
    bool clickOn(WindowId id, const std::string& name) {
        const std::shared_ptr<GameUI> window = client.window(id);
        if (!window || !client.isShown(id) || !window->frameNode) {
            return false;
        }
        engine::Node* node = engine::ui::findByName(window->frameNode.get(), "//" + name);
        if (node == nullptr) {
            return false;
        }
        clickNode(*node);
        return true;
    }
    // The names a window's way out goes by.
    static bool namedAsWayOut(std::string_view name) {
        for (const std::string_view word : {"back", "Back", "close", "Close", "return", "Return", "exit",
                                            "Exit", "guanbi", "fanhui", "cancel", "Cancel"}) {
            if (name.find(word) != std::string_view::npos) {
                return true;
            }
        }
        return false;
    }
    // Leaves the window in front as a player does: its back or close button, else the back key.
    void leaveFrontWindow() {
        for (const WindowId id : client.order()) {
            if (!client.isShown(id) || overlay(id)) {
                continue;
            }
            const std::shared_ptr<GameUI> window = client.window(id);
            if (!window || !window->frameNode) {
                break;
            }
            const engine::ui::Widget* way = nullptr;
            forEachShownNode(*window->frameNode, [&](const engine::Node& node) {
                const auto* button = dynamic_cast<const engine::ui::Button*>(&node);
                if (way == nullptr && button != nullptr && namedAsWayOut(button->getName()) &&
                    button->isTouchEnabled() && button->isEnabledInTree() &&
                    engine::ui::isVisibleOnScreen(*button)) {
                    way = button;
                }
            });
            if (way != nullptr) {
                clickNode(*way);
                return;
            }
            break;
        }
        pushKey(shell->window(), SDLK_ESCAPE);
        lastClick_ = engine::Clock::now();
    }
    // A start bar tab (1 the main city, 3 the chapters, 4 the modes hub, 5 the bag). A window in front that
    // has the whole screen hides the bar: the player leaves it first.
    bool clickTab(int tab) {
        if (!client.isShown(eUI::UI_STARTBAR)) {
            leaveFrontWindow();
            return true;
        }
        const auto bar = client.window<StartBarUI>(eUI::UI_STARTBAR);
        engine::ui::Widget* button = bar ? bar->getBtn(tab) : nullptr;
        if (button == nullptr) {
            return false;
        }
        clickNode(*button);
        return true;
    }
    // Keys typed on the keyboard into the box that has the focus, then the return key.
    void typeLine(std::string_view text) {
        pushText(shell->window(), text);
        pushKey(shell->window(), SDLK_RETURN);
        lastClick_ = engine::Clock::now();
    }

    // One look at the screen, following what the road shows: true when the look clicked or the screen is
    // busy (a reply awaited, a battle, a guide step, the player's pace), false when the screen waits for
    // the player's own choice.
    bool followRoad() {
        if (engine::Clock::now() - lastClick_ < kClickSeconds) {
            return true;
        }
        GameScene* scene = GameScene::current();
        if (scene == nullptr || client.isShown(eUI::UI_WAITINGLAYER)) {
            return true;
        }
        if (clickOn(eUI::UI_CommonUIMsgBox, "Button_ok")) {
            return true;
        }
        if (!scene->isMainScene) {
            followLogin();
            return true;
        }
        for (const auto& [id, name] :
             {std::pair<WindowId, const char*>{eUI::UI_StoryTalk, "Panel_click"},
              std::pair<WindowId, const char*>{eUI::UI_DUP_STORY, "Panel_Bg"},
              std::pair<WindowId, const char*>{eUI::UI_DROP_REWARD, "Panel_bg"},
              std::pair<WindowId, const char*>{eUI::UI_DUP_NORMAL_WIN, "Panel_Bg"}}) {
            if (clickOn(id, name)) {
                return true;
            }
        }
        if (GuideManager::get().currentStep() != nullptr && clickOn(eUI::UI_CommonYesOrNo, "Button_1")) {
            return true;
        }
        if (client.isOpen(eUI::UI_BATTLE) || client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM)) {
            return true;
        }
        if (GuideManager::get().isGuiding()) {
            const auto filter = client.window<GuideFilterUI>(eUI::UI_GuideFilter);
            if (filter && filter->targetRect() && filter->lockTimeLeft() <= 0) {
                const engine::Rect& rect = *filter->targetRect();
                click({rect.minX() + rect.size.width / 2, rect.minY() + rect.size.height / 2});
            }
            return true;
        }
        if (GuideManager::get().currentStep() != nullptr) {
            return true;
        }
        // A level-up no guide step points at: "tap to continue", once the popup takes touches.
        if (const auto popup = client.window<LevelupUI>(eUI::UI_LevelupUI);
            popup && client.isShown(eUI::UI_LevelupUI)) {
            if (popup->acceptsTouches()) {
                clickOn(eUI::UI_LevelupUI, "Image_continue");
            }
            return true;
        }
        return false;
    }

    // Plays the road, with `choose` doing the player's part whenever the screen waits for it, until `done`
    // holds; fails when the screen stays as it is for the stall limit or the time runs out.
    ::testing::AssertionResult playUntil(const std::function<bool()>& done,
                                         const std::function<void()>& choose, double virtualSeconds) {
        std::string seen = screen();
        double since = engine::Clock::now();
        bool stuck = false;
        const bool reached = client.runUntil(
            [&] {
                if (done()) {
                    return true;
                }
                if (const std::string now = screen(); now != seen) {
                    seen = now;
                    since = engine::Clock::now();
                } else if (engine::Clock::now() - since > kStallLimit) {
                    stuck = true;
                    return true;
                }
                if (!followRoad()) {
                    choose();
                }
                return false;
            },
            virtualSeconds);
        if (stuck) {
            return ::testing::AssertionFailure()
                   << "the screen stays as it is for " << kStallLimit << " s: " << seen;
        }
        if (!reached) {
            return ::testing::AssertionFailure() << "not reached in " << virtualSeconds
                                                 << " virtual seconds; the screen shows " << screen();
        }
        return ::testing::AssertionSuccess();
    }

    // The main city with nothing over it but the overlays, the guide at rest and nothing awaited.
    bool inMainCity() {
        GameScene* scene = GameScene::current();
        if (scene == nullptr || !scene->isMainScene || GuideManager::get().currentStep() != nullptr ||
            client.isOpen(eUI::UI_BATTLE)) {
            return false;
        }
        for (const WindowId id : client.order()) {
            if (id == eUI::UI_Main) {
                return client.isShown(id);
            }
            const bool overlay = id == eUI::UI_STARTBAR || id == eUI::UI_ChatSlotUI ||
                                 id == eUI::UI_CommonUIShowTips || id == eUI::UI_RedPackets_MainUI ||
                                 id == eUI::UI_RedPackets_TipsUI || id == eUI::UI_GuideFilter;
            if (client.isShown(id) && !overlay) {
                return false;
            }
        }
        return false;
    }

    // The stored account's role at `level` with the guide behind it, as the next login finds it.
    void raiseStoredRole(std::uint32_t level) {
        // Guide positions as words of 32 finished bits: more than the guide table holds.
        constexpr std::size_t kGuideWords = 16;
        devserver::Account* account = server.accounts().byName("hero001");
        ASSERT_NE(account, nullptr);
        ASSERT_FALSE(account->roles.empty());
        account->roles.front().level = level;
        account->roles.front().guide.assign(kGuideWords, 0xFFFFFFFFu);
        storeAccount("hero001", "246810");
    }

    // The stored role at `level` with the guide behind it, logged in through the window to the main city with
    // nothing over it.
    void logInRaised(std::uint32_t level) {
        ASSERT_NO_FATAL_FAILURE(raiseStoredRole(level));
        shell = shell::ClientShell::start(options);
        ASSERT_NE(shell, nullptr) << "the window opens under the dummy driver";
        client.enterLoginScene();
        ASSERT_TRUE(playUntil(
            [&] {
                const GameScene* scene = GameScene::current();
                return scene != nullptr && scene->isMainScene &&
                       shownWindows() == std::vector<WindowId>{eUI::UI_Main};
            },
            [&] { clickTab(1); }, 300))
            << "the login";
    }

    // The windows shown now, from the top, without the overlays.
    std::vector<WindowId> shownWindows() {
        std::vector<WindowId> shown;
        for (const WindowId id : client.order()) {
            if (client.isShown(id) && !overlay(id)) {
                shown.push_back(id);
            }
        }
        return shown;
    }

    // Windows that stand over the pages without being opened by a press: bars, tips, layers.
    static bool overlay(WindowId id) {
        static const std::set<WindowId> kOverlays = {
            eUI::UI_STARTBAR,          eUI::UI_ChatSlotUI,        eUI::UI_CommonUIShowTips,
            eUI::UI_RedPackets_MainUI, eUI::UI_RedPackets_TipsUI, eUI::UI_GuideFilter,
            eUI::UI_WAITINGLAYER,      eUI::UI_FullScreenShadeUI, eUI::UI_CHATBARRAGE};
        return kOverlays.contains(id);
    }

    // What the screen shows: the windows from the top down and the guide's step.
    std::string screen() {
        std::ostringstream out;
        for (const WindowId id : client.order()) {
            if (client.isShown(id)) {
                out << eUIToString(toInt(id)) << " ";
            }
        }
        const gamedata::GuideStep* step = GuideManager::get().currentStep();
        out << "| guide row " << GuideManager::get().currentRow() << " step " << (step ? step->pos : 0);
        return out.str();
    }

    shell::ShellOptions options;
    std::unique_ptr<shell::ClientShell> shell;

  private:
    // The announcement closed, a new character made with a drawn name, the stored account logged in.
    void followLogin() {
        if (auto notice = client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao);
            notice && notice->closeButton()) {
            clickNode(*notice->closeButton());
            return;
        }
        if (client.isShown(eUI::UI_Login_CreateRole)) {
            auto* name = dynamic_cast<engine::ui::EditBox*>(client.find("//Textview_name"));
            clickOn(eUI::UI_Login_CreateRole,
                    name != nullptr && name->getText().empty() ? "Button_tuozi" : "Button_create");
            return;
        }
        if (LoginState::get().loginedList.has_value() && engine::Clock::now() - lastLogin_ > 3) {
            if (clickOn(eUI::UI_LOGIN, "Button_login")) {
                lastLogin_ = engine::Clock::now();
            }
        }
    }

    DummyVideoDriver driver_;
    double lastClick_ = -1;
    double lastLogin_ = -10;
};
