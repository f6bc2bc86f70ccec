// The new-year gift window: its layout under the player status bar, bound again at every show; the back
// button closes it.

#include "support/TestClient.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/YuanDanGift.h"
#include "app/ui/common/TopBarUI.h"

#include <gtest/gtest.h>

namespace {

TEST(YuanDanGiftWindow, BindsTheStatusBarAtEachShowAndTheBackButtonCloses) {
    TestClient client;
    client.enterMainScene();
    ASSERT_TRUE(client.open(eUI::UI_YuanDanGift).value_or(false));
    client.step();
    auto window = client.window<YuanDanGift>(eUI::UI_YuanDanGift);
    ASSERT_TRUE(window);
    ASSERT_NE(window->topNode(), nullptr);
    EXPECT_EQ(TopBarUI::get().host(), window.get());
    EXPECT_EQ(TopBarUI::get().boundStyle(), 1);

    TopBarUI::get().unbind();
    client.hide(eUI::UI_YuanDanGift, true);
    client.open(eUI::UI_YuanDanGift);
    client.step();
    EXPECT_EQ(TopBarUI::get().host(), window.get()) << "a raise binds the bar again";

    ASSERT_TRUE(client.tap("//Button_back"));
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_YuanDanGift));
}

}  // namespace
