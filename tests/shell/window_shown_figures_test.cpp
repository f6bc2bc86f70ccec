// A new player takes what two windows announce, by mouse clicks on the local server: the online gift's first
// page (its item reaches the bag) and the store's premium free draw (a hero, no diamonds, and the countdown
// starts).

#include "WindowSession.h"

#include "app/public/HeroStorePacket.h"
#include "app/public/OnlineRewardPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "devserver/DevServer.h"

#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The online gift's first page: 在线铜宝箱, claimable from the first second online.
constexpr std::uint32_t kFirstGiftItem = 41026;

// Fixture for both tests: a test first runs pastTheGuide() to reach the main city, then drives
// windows by clicks and checks the result on the server's side through held() and the count of
// received packets.
class WindowShownFigures : public WindowSession {
  protected:
    // A derived destructor runs before the base's, so the shell goes while the inherited members
    // still exist. The pending requests of the shared HTTP client are cancelled after it, once the
    // shell can no longer start new ones.
    ~WindowShownFigures() override {
        shell.reset();
        engine::HttpClient::get().cancelAll();
    }

    bool shown(WindowId id) { return client.isShown(id); }
    std::uint32_t stackOf(std::uint32_t item) {
        devserver::RoleState* state = held();
        // Without a role state the iterator is only value-initialised, and decltype does not
        // evaluate its operand, so the null pointer is not followed. The null test on the next
        // line must stay first, since that iterator may not be compared.
        const auto found = state != nullptr ? state->items.find(item) : decltype(state->items.end()){};
        return state != nullptr && found != state->items.end() ? found->second : 0;
    }

    // Returns void because the ASSERT macros leave the enclosing function with a plain return.
    void pastTheGuide() {
        shell = shell::ClientShell::start(options);
        ASSERT_NE(shell, nullptr) << "the window opens under the dummy driver";
        client.enterLoginScene();
        ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { clickTab(1); }, 900))
            << "the login, the first battle and the guide";
    }
};

TEST_F(WindowShownFigures, TheOnlineGiftsFirstPageReachesTheBagByClicks) {
    pastTheGuide();
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_CHARGECARD); },
                          [&] { clickOn(eUI::UI_Main, "Button_OnlineGift"); }, 30))
        << "the main city's online-gift button";
    const std::uint32_t before = stackOf(kFirstGiftItem);
    // The counter runs for the whole session, so the test compares against this reading instead of
    // a fixed number.
    const int asked = server.countReceived(packetId(PktType::CS_OnlineRewardGet));
    ASSERT_TRUE(playUntil([&] { return server.countReceived(packetId(PktType::CS_OnlineRewardGet)) > asked; },
                          [&] { clickOn(eUI::UI_CHARGECARD, "Button_get"); }, 30))
        << "the claim button of the first page";
    // Empty action: nothing more is clicked, the client just runs until the grant arrives. A bag
    // that held none must hold exactly 1.
    ASSERT_TRUE(playUntil([&] { return stackOf(kFirstGiftItem) == before + 1; }, [] {}, 10))
        << "the page's 在线铜宝箱 is in the role's bag";
    // The wait above accepts more than one request; this pins that the clicking sent just one.
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_OnlineRewardGet)), asked + 1);
}

TEST_F(WindowShownFigures, ThePremiumFreeDrawIsTakenByClicksForNoDiamonds) {
    pastTheGuide();
    // The store counts as ready only once the waiting layer has gone too.
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_STORE) && !shown(eUI::UI_WAITINGLAYER); },
                          [&] { clickTab(6); }, 30));
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_ZhaoJiang); },
                          [&] { clickOn(eUI::UI_STORE, "Panel_premium"); }, 30));
    ASSERT_NE(held(), nullptr);
    // Indexing adds a missing kind with 0, so a role without this currency reads 0 here.
    const double diamonds = held()->money[RewardType::liquan];
    const int drawn = server.countReceived(packetId(PktType::CS_ZhaoJiang));
    ASSERT_TRUE(playUntil([&] { return server.countReceived(packetId(PktType::CS_ZhaoJiang)) > drawn; },
                          [&] { clickOn(eUI::UI_ZhaoJiang, "Button_free"); }, 30))
        << "the free panel's button";
    // The balance is compared only after the result window is up, when the draw has been answered.
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_ZhaoJiangResult); }, [] {}, 30));
    EXPECT_DOUBLE_EQ(held()->money[RewardType::liquan], diamonds) << "the free draw takes no diamonds";
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_ZhaoJiang)), drawn + 1);
}

}  // namespace
