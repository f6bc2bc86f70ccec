// The lucky draw and the lucky carnival against the devserver: top button 14 opens the draw window on the
// fixture's event, a draw spends the draw item and the result hands back to the main window with the prize,
// a task row is claimed; the carnival's state fills the egg window and a hit breaks an egg.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServer.h"

#include "app/public/BagPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityActionUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityDataPool.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityMainUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityMsg.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityWindowIds.h"
#include "app/ui/luckyHappy/LuckyHappyMainUI.h"
#include "app/ui/luckyHappy/LuckyHappyMsg.h"

namespace {

// The same id as kDrawItem in the lucky draw's own fixture header; the devserver's draw has to
// cost this item, or the count checked after the draw would not fall from 3 to 2.
constexpr std::uint32_t kRoadDrawItem = 49161;

class LuckyRoadTest : public LoginRoadFixture {
  protected:
    // Both pointers are followed unchecked, so call this only after logInToMainCity has given the
    // server a game session. The result is a reference into the server's own role state, so
    // writing through it changes what the server counts.
    devserver::RoleState& wallet() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
};

TEST_F(LuckyRoadTest, ADrawFromTheTopButtonAndAClaimedTaskRow) {
    ASSERT_NE(logInToMainCity(), nullptr);
    ASSERT_TRUE(idle());
    // Both sides need the 3: this write gives the server the stock that the draw is taken from,
    // and the push below tells the client, which would not learn of a direct write to the role
    // state.
    wallet().items[kRoadDrawItem] = 3;
    server.push(packetId(PktType::S2C_InventoryList),
                pkt::SC_InventoryList{"updateone", {{kRoadDrawItem, 3, 0}}});
    ASSERT_TRUE(waitFor(
        [] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, kRoadDrawItem) == 3; }));

    LuckyDrawActivityDataPool::get().sendGetLuckyDrawDataListEvent();
    // The open flag is used up by the next list that has an event, so it is the reply to the
    // request above that opens the window; no direct open call is made here.
    LuckyDrawActivityDataPool::get().setOpen(true);
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_LuckyDrawActivityMain); }));
    ASSERT_TRUE(idle());
    auto main = client.window<LuckyDrawActivityMainUI>(eUI::UI_LuckyDrawActivityMain);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->shownTabs(), 3);
    EXPECT_EQ(main->itemCountText(), "3");
    EXPECT_TRUE(main->tabMarked(1)) << "a held draw item lights the draw tab";

    ASSERT_TRUE(client.tap("//Button_get1"));
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_LuckyDrawActivityAction); }));
    ASSERT_TRUE(waitFor([] {
        return InventoryData::get().GetItemCount(ItemShowType::nomalcom, kRoadDrawItem) == 2;
    })) << "the server took one draw item";
    auto result = client.window<LuckyDrawActivityActionUI>(eUI::UI_LuckyDrawActivityAction);
    ASSERT_NE(result, nullptr);
    // A touch before the end sign is ignored, so the tap on the panel has to wait for it; a single
    // prize needs about 1.5 s, well within the limit of 3.
    ASSERT_TRUE(waitFor([&] { return result->ended(); }, 3));
    ASSERT_TRUE(client.tap("//Panel_back"));
    ASSERT_TRUE(waitFor([&] { return !client.isOpen(eUI::UI_LuckyDrawActivityAction); }));
    // Fetched again because the result window hands over to a newly opened main window; the
    // pointer taken before the draw belongs to the old one.
    main = client.window<LuckyDrawActivityMainUI>(eUI::UI_LuckyDrawActivityMain);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->shownPrizeCells(), (std::vector<int>{3})) << "the prize is shown again";

    main->checkBoxEvent(2);
    ASSERT_TRUE(main->shownTask(0).has_value());
    ASSERT_TRUE(main->shownTask(0)->get);
    main->pressRow(0);
    // The reply marks the row as claimed and the page is sorted again, which moves it from index 0
    // to the back. The null and empty checks come first because back() needs a page with rows.
    ASSERT_TRUE(waitFor([] {
        const auto* page = LuckyDrawActivityDataPool::get().getCurPage();
        return page != nullptr && !page->empty() &&
               page->back().item.avtlistitem.show == toInt(EncTabShowType::Already);
    })) << "the claimed row sorts last";
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_CommonAwardTips); }));
}

TEST_F(LuckyRoadTest, TheCarnivalStateFillsTheEggsAndAHitBreaksOne) {
    ASSERT_NE(logInToMainCity(), nullptr);
    ASSERT_TRUE(idle());
    // Sets the client's purse only; the server's role is left as it is.
    PlayerData::get().MoneyBag[RewardType::unbind] = 500;
    reqUpdateLuckyHappyData();
    client.open(eUI::UI_LUCKYHAPPY_MAINUI);
    auto window = client.window<LuckyHappyMainUI>(eUI::UI_LUCKYHAPPY_MAINUI);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return window->allHitPrice() == "80"; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(window->luckText(), "幸运值:90/100");
    client.runFor(1);
    window->hitEgg(2);
    ASSERT_TRUE(waitFor([&] { return window->prizeShown(2); }, 3));
    EXPECT_TRUE(window->eggBroken(2));
    // One hit lifts the luck from 90 to its top of 100, and that change reaches eggs which were
    // not hit, here egg 1.
    EXPECT_EQ(window->luckText(), "幸运值:100/100");
    EXPECT_TRUE(window->eggSpecial(1)) << "full luck turns the unbroken eggs special";
}

}  // namespace
