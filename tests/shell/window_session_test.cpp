#include "WindowSession.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/guide/GuideManager.h"

#include <gtest/gtest.h>

namespace {

// From the login through the first battle and the guide to the bag.
using WindowSessionTest = WindowSession;

TEST_F(WindowSessionTest, MouseClicksLogInPlayTheFirstBattleAndTheGuideAndOpenTheBag) {
    shell = shell::ClientShell::start(options);
    ASSERT_NE(shell, nullptr) << "the window opens under the dummy driver";
    client.enterLoginScene();
    // Once the guide rests, the bag from the start bar.
    ASSERT_TRUE(playUntil(
        [&] {
            GameScene* scene = GameScene::current();
            return scene != nullptr && scene->isMainScene && client.isShown(eUI::UI_INVENTORY);
        },
        [&] { clickTab(5); }, 900));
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
