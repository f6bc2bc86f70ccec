// A new account buys the store's VIP 0 gift pack in the window by mouse clicks: the start bar's store tab,
// the gift tab, the pack's buy button.

#include "WindowSession.h"

#include "app/public/PacketEnum.h"
#include "app/public/StoreVipPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjiang_shop/StoreUI.h"
#include "devserver/DevServer.h"

#include "engine/platform/HttpClient.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

namespace {

// Fixture that adds a lookup of the pack's buy button in the store's node tree. The test uses it
// twice: to know that the gift list is drawn, and to get the node to click.
class WindowStoreGiftTest : public WindowSession {
  protected:
    // The shell is destroyed first, while the base's members are still alive; then the requests
    // left in the shared HTTP client are cancelled.
    ~WindowStoreGiftTest() override {
        shell.reset();
        engine::HttpClient::get().cancelAll();
    }

    bool shown(WindowId id) { return client.isShown(id); }

    // The buy button of the gift list's first row, or null while the list is not drawn.
    engine::Node* firstGiftButton() {
        engine::Node* list = client.find("//Panel_giftlist");
        if (list == nullptr || !list->isVisible()) {
            return nullptr;
        }
        for (const auto& child : list->getChildren()) {
            // The cast skips children that are not tables. The first table found decides the
            // result: if its row 0 has no cell yet, null is returned and the caller tries again.
            if (auto* table = dynamic_cast<engine::ui::TableView*>(child.get())) {
                engine::ui::TableViewCell* cell = table->cellAtIndex(0);
                return cell != nullptr ? engine::ui::findByName(cell, "//Button_buy") : nullptr;
            }
        }
        return nullptr;
    }
};

TEST_F(WindowStoreGiftTest, TheVipZeroGiftIsBoughtByClicks) {
    shell = shell::ClientShell::start(options);
    ASSERT_NE(shell, nullptr) << "the window opens under the dummy driver";
    client.enterLoginScene();
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { clickTab(1); }, 900))
        << "the login, the first battle and the guide";

    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_STORE) && !shown(eUI::UI_WAITINGLAYER); },
                          [&] { clickTab(6); }, 30));
    // The typed handle gives the test the store's own tab number and gift list, which the shown
    // nodes alone do not tell.
    const auto store = client.window<StoreUI>(eUI::UI_STORE);
    ASSERT_TRUE(store);
    ASSERT_TRUE(
        playUntil([&] { return store->tab() == 2; }, [&] { clickOn(eUI::UI_STORE, "Button_tab2"); }, 30));
    // Lets the client run on between the two tab changes before the next tab is clicked.
    client.runFor(2);
    // The tab number alone is not enough: the list may still be undrawn, and the purchase needs a
    // button to click.
    ASSERT_TRUE(playUntil([&] { return store->tab() == 3 && firstGiftButton() != nullptr; },
                          [&] { clickOn(eUI::UI_STORE, "Button_tab3"); }, 30));
    // Must come before front(), which is undefined on an empty list.
    ASSERT_FALSE(store->gifts().empty());
    ASSERT_EQ(store->gifts().front(), 0) << "VIP 0's pack first";
    const int asked = server.countReceived(packetId(PktType::CS_StoreBuyVipEnc));
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_CommonAwardTips); },
                          [&] {
                              // The button is looked up anew for each click, so no node pointer is
                              // kept while the client runs and may rebuild its rows. Null just
                              // skips that click.
                              if (engine::Node* buy = firstGiftButton()) {
                                  clickNode(*buy);
                              }
                          },
                          30))
        << "the pack shows as bought";
    // Exactly one more than before, so repeated clicks did not buy the pack twice.
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_StoreBuyVipEnc)), asked + 1);
}

}  // namespace
