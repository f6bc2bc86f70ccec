// The back key's quit alert in the window mode, under SDL's dummy video driver: Escape on the main city shows
// the platform's alert in the window, and the player's click on its buttons carries on or ends the game.

#include "ShellInput.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "shell/ClientShell.h"
#include "support/TestClient.h"

#include "engine/base/Director.h"
#include "engine/platform/Native.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class WindowAlertTest : public ::testing::Test {
  protected:
    ~WindowAlertTest() override { shell.reset(); }

    void escape() {
        pushKey(shell->window(), SDLK_ESCAPE);
        client.runFor(0.2);
    }
    // A left click on the centre of the alert's button.
    bool pressAlertButton(int button) {
        const std::optional<engine::Rect> rect = shell->window().alertButton(button);
        if (!rect) {
            return false;
        }
        pushClick(shell->window(),
                  {rect->minX() + rect->size.width / 2, rect->minY() + rect->size.height / 2});
        client.runFor(0.2);
        return true;
    }

    DummyVideoDriver driver;
    TestClient client;
    std::unique_ptr<shell::ClientShell> shell;
};

TEST_F(WindowAlertTest, EscapeOnTheMainCityAsksInTheWindowAndThePlayersAnswerCarriesOnOrQuits) {
    client.enterMainScene();
    SceneServices::get().isGuiding = [] { return false; };
    client.open(eUI::UI_Main);
    shell = shell::ClientShell::start({});
    ASSERT_NE(shell, nullptr) << "the window opens under the dummy driver";
    engine::Native& native = engine::Native::get();

    escape();
    const engine::Native::Alert* alert = native.waitingAlert();
    ASSERT_NE(alert, nullptr) << "the alert waits for the player";
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->message, "确定退出游戏 ?");
    EXPECT_EQ(alert->button1, "确定");
    EXPECT_EQ(alert->button2, "取消");
    ASSERT_TRUE(shell->window().alertButton(2)) << "the alert is drawn with its buttons";
    EXPECT_FALSE(client.log().contains("玩家选择了 NO 按钮")) << "nobody answered yet";

    ASSERT_TRUE(pressAlertButton(2));
    EXPECT_TRUE(client.log().contains("玩家选择了 NO 按钮"));
    EXPECT_EQ(native.waitingAlerts(), 0u);
    EXPECT_FALSE(engine::Director::get().isEnded()) << "取消 carries on";
    EXPECT_FALSE(shell->window().alertButton(1));

    escape();
    ASSERT_NE(native.waitingAlert(), nullptr);
    ASSERT_TRUE(pressAlertButton(1));
    EXPECT_TRUE(client.log().contains("玩家选择了 YES 按钮"));
    EXPECT_TRUE(engine::Director::get().isEnded()) << "确定 ends the game";
    EXPECT_TRUE(native.exitRequested());
}

}  // namespace
