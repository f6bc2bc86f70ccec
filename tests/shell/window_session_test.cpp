#include "ShellInput.h"
#include "game/login/LoginRoadFixture.h"

#include "app/ui/LoginModule/LoginGonggaoUI.h"
#include "app/ui/MainModule/StartBarUI.h"
#include "app/ui/guide/GuideFilterUI.h"
#include "app/ui/guide/GuideManager.h"
#include "shell/ClientShell.h"

#include "engine/base/Clock.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TouchInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Virtual seconds the screen may stay as it is before the session counts as stuck.
constexpr double kStallLimit = 60;
// Virtual seconds between two clicks, about a player's pace.
constexpr double kClickSeconds = 0.3;

// The window mode as a person plays it, under SDL's dummy video driver: every step of the session is a left
// mouse click on the window at the control's place, from the login through the first battle and the guide to
// the bag. A screen that stops changing fails the session with what it shows.
class WindowSessionTest : public LoginRoadFixture {
  protected:
    // From the login screen, the module list loading behind it as the game loads it.
    WindowSessionTest() : LoginRoadFixture(TestClient::Phase::Login) {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        savedDriver = driver != nullptr ? std::optional<std::string>(driver) : std::nullopt;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Config::get().deployment.statisticsEndpoint = server.httpBase() + "/stat/collect";
        // Not the design size: the clicks go through the window's scaling.
        options.window.width = 320;
        options.window.height = 480;
    }
    ~WindowSessionTest() override {
        shell.reset();
        if (savedDriver) {
            setenv("SDL_VIDEODRIVER", savedDriver->c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }

    // A left click on the window over the node's centre.
    void click(engine::Vec2 design) {
        pushClick(shell->window(), design);
        lastClick = engine::Clock::now();
    }
    bool clickOn(eUI id, const std::string& name) {
        const std::shared_ptr<GameUI> window = client.window(id);
        if (!window || !client.isShown(id) || !window->frameNode) {
            return false;
        }
        engine::Node* node = engine::ui::findByName(window->frameNode.get(), "//" + name);
        if (node == nullptr) {
            return false;
        }
        click(engine::ui::worldCenter(*node));
        return true;
    }

    // One look at the screen and at most one click, as a player would.
    void playOn() {
        if (engine::Clock::now() - lastClick < kClickSeconds) {
            return;
        }
        GameScene* scene = GameScene::current();
        if (scene == nullptr || client.isShown(eUI::UI_WAITINGLAYER)) {
            return;
        }
        if (clickOn(eUI::UI_CommonUIMsgBox, "Button_ok")) {
            return;
        }
        if (!scene->isMainScene) {
            if (auto notice = client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao);
                notice && notice->closeButton()) {
                click(engine::ui::worldCenter(*notice->closeButton()));
                return;
            }
            if (client.isShown(eUI::UI_Login_CreateRole)) {
                auto* name = dynamic_cast<engine::ui::EditBox*>(client.find("//Textview_name"));
                clickOn(eUI::UI_Login_CreateRole,
                        name != nullptr && name->getText().empty() ? "Button_tuozi" : "Button_create");
                return;
            }
            if (LoginState::get().loginedList.has_value() && engine::Clock::now() - lastLogin > 3) {
                if (clickOn(eUI::UI_LOGIN, "Button_login")) {
                    lastLogin = engine::Clock::now();
                }
            }
            return;
        }
        for (const auto& [id, name] :
             {std::pair{eUI::UI_StoryTalk, "Panel_click"}, std::pair{eUI::UI_DUP_STORY, "Panel_Bg"},
              std::pair{eUI::UI_DROP_REWARD, "Panel_bg"}, std::pair{eUI::UI_DUP_NORMAL_WIN, "Panel_Bg"}}) {
            if (clickOn(id, name)) {
                return;
            }
        }
        if (GuideManager::get().currentStep() != nullptr && clickOn(eUI::UI_CommonYesOrNo, "Button_1")) {
            return;
        }
        if (client.isOpen(eUI::UI_BATTLE) || client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM)) {
            return;
        }
        if (GuideManager::get().isGuiding()) {
            const auto filter = client.window<GuideFilterUI>(eUI::UI_GuideFilter);
            if (filter && filter->targetRect() && filter->lockTimeLeft() <= 0) {
                const engine::Rect& rect = *filter->targetRect();
                click({rect.minX() + rect.size.width / 2, rect.minY() + rect.size.height / 2});
            }
            return;
        }
        if (GuideManager::get().currentStep() == nullptr && !client.isShown(eUI::UI_INVENTORY)) {
            if (auto bar = client.window<StartBarUI>(eUI::UI_STARTBAR); bar && bar->getBtn(5) != nullptr) {
                click(engine::ui::worldCenter(*bar->getBtn(5)));
            }
        }
    }

    // What the screen shows: the windows from the top down and the guide's step.
    std::string screen() {
        std::ostringstream out;
        for (const eUI id : client.order()) {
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
    std::optional<std::string> savedDriver;
    double lastClick = -1;
    double lastLogin = -10;
};

TEST_F(WindowSessionTest, MouseClicksLogInPlayTheFirstBattleAndTheGuideAndOpenTheBag) {
    shell = shell::ClientShell::start(options);
    ASSERT_NE(shell, nullptr) << "the window opens under the dummy driver";
    client.enterLoginScene();
    std::string seen = screen();
    double since = engine::Clock::now();
    bool stuck = false;
    const bool reached = client.runUntil(
        [&] {
            GameScene* scene = GameScene::current();
            if (scene != nullptr && scene->isMainScene && client.isShown(eUI::UI_INVENTORY)) {
                return true;
            }
            if (const std::string now = screen(); now != seen) {
                seen = now;
                since = engine::Clock::now();
            } else if (engine::Clock::now() - since > kStallLimit) {
                stuck = true;
                return true;
            }
            playOn();
            return false;
        },
        900);
    ASSERT_FALSE(stuck) << "the screen stays as it is for " << kStallLimit << " s: " << seen;
    ASSERT_TRUE(reached) << "the bag is not reached; the screen shows " << screen();
    EXPECT_TRUE(tipShown("注册成功")) << "a fresh account registered on the way";

    // Closing the bag shows the main city again, not an empty screen.
    client.runFor(1);
    ASSERT_TRUE(clickOn(eUI::UI_INVENTORY, "Button_close"));
    client.runFor(1);
    EXPECT_FALSE(client.isOpen(eUI::UI_INVENTORY));
    EXPECT_TRUE(client.isShown(eUI::UI_Main));
    EXPECT_FALSE(client.scene().isBlack());
    EXPECT_EQ(GuideManager::get().currentRow(), 0) << "the guide rests";
    EXPECT_TRUE(shell->screenshots().empty()) << "the window mode saves nothing";
    for (const auto& line : client.log().lines()) {
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
    }
}

}  // namespace
