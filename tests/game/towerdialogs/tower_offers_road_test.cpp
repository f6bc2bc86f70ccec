// The tower's offers over the devserver: an attribute purchase the server refuses leaves its slot to buy
// again, the secret offer is bought through the confirm dialog into the record both towers read, and
// a three-star sweep runs stage by stage with its automatic boxes and bonuses.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerCharge.h"
#include "devserver/DevServerTower.h"
#include "devserver/DevServerTowerOffers.h"

#include "app/public/LayerTowerPacket.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/Shen_JZDMsg.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdSelectShuxingUI.h"
#include "app/ui/Shen_JZDnew/SjzdSweepUI.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Clock.h"
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

namespace {

// Plays the tower's offers and sweep against the devserver, so each request makes the full trip
// and the server's own record can be compared with what the window shows. A case logs in, writes
// the role's tower state directly on the server, has the client load it, then opens a window and
// waits for the replies. The order matters: the client works from what it last loaded, so a later
// change on the server stays unknown to it. The clock is pinned to this time before the login.
constexpr std::int64_t kNow = 1798606800;

class TowerOffersRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override { engine::Clock::setFixed(static_cast<double>(kNow)); }
    static Shen_JZDProtocol& tower() { return Shen_JZDProtocol::get(); }
    bool tapBackground() { return client.tapAt({20, 900}); }
    // A missing node counts as not visible, so a false result alone doesn't prove that the node
    // exists.
    bool visible(std::string_view path) {
        engine::Node* node = client.find(path);
        return node != nullptr && node->isVisible();
    }
};

TEST_F(TowerOffersRoadTest, APurchaseTheServerRefusesLeavesTheSlotToBuyAgain) {
    const devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    // A reference into the server's own state: writing to it changes what the server will answer,
    // and reading it later shows what a request really did.
    devserver::TowerRole& held = devserver::tower::roleOf(server, role->guid);
    held.curlayer = 1;
    held.score = 5;
    pkt::SC_Sjzd_BattleEnd record;
    record.score = 5;
    record.curlayer = 1;
    // Gives the client the same layer and stars as the server, since this case fills its battle
    // record by hand instead of fighting.
    tower().setBattleInfo(record);

    std::vector<int> handedBack;
    client.open(
        eUI::UI_SJZDNEW_SELECTSHUXING,
        SJZDSelcectShuxing::Args{
            .layer = 1, .callback = [&handedBack](const auto&, const auto& bought) { handedBack = bought; }});
    // Asked for after the window is open, so the reply finds it there and fills the slots.
    Msg_GetChoosePropInfo(1);
    ASSERT_TRUE(idle());
    const auto window = client.window<SJZDSelcectShuxing>(eUI::UI_SJZDNEW_SELECTSHUXING);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(client.text("//Panel_slot1//Label_cost"), "2");

    // While this is on the server answers a purchase without granting it. The reply still clears
    // the pending choice, which is what the wait below relies on.
    devserver::toweroffers::refuseChoices(server, role->guid, true);
    ASSERT_TRUE(client.tap("//Panel_slot1"));
    ASSERT_TRUE(waitFor([&] { return !window->pending(); })) << "the refusal is answered";
    EXPECT_FALSE(visible("//Panel_slot1//Image_check")) << "the refused purchase is not marked";
    EXPECT_EQ(window->remaining(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(window->pending().has_value());
    EXPECT_EQ(held.score, 5u);

    devserver::toweroffers::refuseChoices(server, role->guid, false);
    ASSERT_TRUE(client.tap("//Panel_slot1")) << "the slot is still touchable";
    ASSERT_TRUE(waitFor([&] { return !window->pending(); }));
    EXPECT_TRUE(visible("//Panel_slot1//Image_check"));
    EXPECT_EQ(window->bought(), (std::vector<int>{1}));
    // The option costs 2 of the 5 stars, leaving 3 on both the label and the server.
    EXPECT_EQ(client.text("//Label_stars"), "3");
    EXPECT_EQ(held.score, 3u);
    ASSERT_EQ(held.attrlist.size(), 1u);

    // Option 3 costs 4 of the 3 stars left: the tip, nothing sent.
    ASSERT_TRUE(client.tap("//Panel_slot3"));
    // No waiting layer means no request is under way: the client turned the purchase down by
    // itself.
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER));
    EXPECT_NE(std::find(tips.begin(), tips.end(), "星星不足，无法购买该属性"), tips.end());
    EXPECT_EQ(held.score, 3u);

    // Option 2 costs exactly the 3 stars left.
    ASSERT_TRUE(client.tap("//Panel_slot2"));
    ASSERT_TRUE(waitFor([&] { return !window->pending(); }));
    EXPECT_EQ(window->bought(), (std::vector<int>{1, 2}));
    EXPECT_EQ(held.score, 0u);

    // Option 3 remains and 0 stars are below 9: it closes at once.
    ASSERT_TRUE(tapBackground());
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_SELECTSHUXING));
    // The callback hands over the bought slots when the window closes, in the order they were
    // bought.
    EXPECT_EQ(handedBack, (std::vector<int>{1, 2}));
}

TEST_F(TowerOffersRoadTest, TheSecretOfferIsBoughtForItsDiscountedPriceInTheRecordBothTowersRead) {
    const devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    devserver::TowerRole& held = devserver::tower::roleOf(server, role->guid);
    // The offer is placed on the server first and reaches the client with the request below; 120
    // is the price the window shows and compares with.
    held.secret = pkt::SjzdSecret{300, 120, 53, 0, 5, 0};
    Msg_getAllInfo();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(SjzdState::get().sjzd.has_value())
        << "the layer list writes the offer into the shared record";

    client.open(eUI::UI_SJZDSecret);
    EXPECT_TRUE(visible("//Button_buy"));
    EXPECT_EQ(client.text("//Label_priceoff"), "120");
    // Short coupons: the confirmation leads to the not-enough window and nothing is sent.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 119;
    ASSERT_TRUE(client.tap("//Button_buy"));
    ASSERT_TRUE(client.isShown(eUI::UI_ShopUnbindPurchase));
    ASSERT_TRUE(client.tap("//Button_ok"));
    EXPECT_TRUE(client.isShown(eUI::UI_ShopGoldNotEnough));
    client.close(eUI::UI_ShopGoldNotEnough);
    client.close(eUI::UI_ShopUnbindPurchase);
    // Gives a request sent by mistake time to reach the server before the count is read.
    client.runFor(0.2);
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_SjzdBuySecret)), 0);

    PlayerData::get().MoneyBag[MoneyType::unbind] = 120;
    ASSERT_TRUE(client.tap("//Button_buy"));
    ASSERT_TRUE(client.isShown(eUI::UI_ShopUnbindPurchase));
    ASSERT_TRUE(client.tap("//Button_ok"));
    // The server's record changes first and the window follows with the reply, so the two are
    // awaited one after the other.
    ASSERT_TRUE(waitFor([&] { return held.secret.buyalready == 1; }));
    ASSERT_TRUE(waitFor([&] { return visible("//Image_bought"); }));
    EXPECT_FALSE(visible("//Button_buy"));
    EXPECT_EQ(SjzdState::get().sjzd->secret.buyalready, 1u) << "both towers read the one record";
}

TEST_F(TowerOffersRoadTest, ASweepRunsToTheLeadingThreeStarStagesWithTheBoxesBoughtAtEachBoxStage) {
    const devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    struct Case {
        std::int64_t boxes;
        std::size_t boxEntries;
        std::uint32_t gold;
    };
    // Both cases run on one login. With two boxes bought the gold is 5000, the free 3000 plus 2000
    // from the purchases, and there is one entry more than with the free box alone.
    for (const Case c : {Case{2, 3, 5000}, Case{0, 2, 3000}}) {
        devserver::TowerRole& held = devserver::tower::roleOf(server, role->guid);
        held.curlayer = 1;
        // The first case leaves four swept stages and a bonus behind; without the reset the second
        // would not start at stage 1.
        held.runStars.clear();
        held.score = 0;
        held.attrlist.clear();
        held.everStars[1] = {3, 3, 3, 3, 2};
        // Loads the stars just written on the server, from which the window works out how far it
        // may sweep.
        Msg_GetLayerDetailInfo(1);
        ASSERT_TRUE(idle());
        // An empty record, so the sweep starts without stars or a layer left over from the case
        // before.
        tower().setBattleInfo(pkt::SC_Sjzd_BattleEnd{});

        std::optional<std::int64_t> closedAt;
        std::optional<pkt::SC_Sjzd_ChooseProp> bonuses;
        client.open(eUI::UI_SJZDNEW_SHAODANGUI,
                    SjzdShaodangUI::Args{.layer = 1,
                                         .autoOpen = c.boxes > 0,
                                         .boxes = c.boxes,
                                         .callback = [&](std::int64_t stage, const auto& reply) {
                                             closedAt = stage;
                                             bonuses = reply;
                                         }});
        const auto window = client.window<SjzdShaodangUI>(eUI::UI_SJZDNEW_SHAODANGUI);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(tower().IsShaoDang);
        // Counting stops at the first stage below three stars, so the fifth stage with 2 is left
        // out.
        EXPECT_EQ(window->lvMaxLevel, 4) << "3, 3, 3, 3, 2: four stages";
        ASSERT_TRUE(waitFor([&] { return window->over(); }));
        // Time for a request too many to arrive, which would show as a fifth entry in the server's
        // list.
        client.runFor(1);
        EXPECT_EQ(held.runStars.size(), 4u) << "no request past the target";
        // Stages 1-3, the box row, the bonus row, stage 4.
        EXPECT_EQ(window->list()->getItemCount(), 6u) << c.boxes << " boxes";
        ASSERT_EQ(tower().OpenSdList.size(), c.boxEntries);
        EXPECT_EQ(tower().OpenSdList[0].num, c.gold) << "the first bought entry adds into the free gold";
        ASSERT_TRUE(client.tap("//Button_close"));
        // The mark is set for as long as the window is in use and is cleared by the close button,
        // not by the end of the sweep.
        EXPECT_FALSE(tower().IsShaoDang);
        EXPECT_EQ(closedAt, 4);
        ASSERT_TRUE(bonuses.has_value());
        EXPECT_EQ(bonuses->attrlist.size(), 1u);
        // The window may take a moment to go away, though the callback has already run by now.
        client.runFor(0.5);
        EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_SHAODANGUI));
        // Adding bought gold into the configured row itself would raise the free amount for the
        // next sweep, and the second case would no longer read 3000.
        EXPECT_EQ(gamedata::loader().row<gamedata::SjzdBoxAwardRow>(3)->enclist[0].num, 3000)
            << "the sweep never changes the box row";
    }
    // Read once after both cases; the one without bought boxes spends nothing, so 100 - 80 + 20
    // leaves 40 coupons.
    const devserver::RoleState* wallet = server.roleState(*server.latestSession(devserver::Side::Game));
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->money.at(devserver::charge::kCoupons), 100 - 80 + 2 * 10)
        << "two boxes at one box stage: 30 + 50, and the 10 coupons each box holds";
}

TEST_F(TowerOffersRoadTest, ASweepStopsWhenTheServerAnswersAStageWithoutMovingOn) {
    const devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    devserver::TowerRole& held = devserver::tower::roleOf(server, role->guid);
    held.curlayer = 1;
    held.everStars[1] = {3, 3, 3, 3};
    Msg_GetLayerDetailInfo(1);
    ASSERT_TRUE(idle());
    // The server now sweeps two stages only; the window still aims at four.
    held.everStars[1] = {3, 3, 2, 3};
    client.open(eUI::UI_SJZDNEW_SHAODANGUI, SjzdShaodangUI::Args{.layer = 1});
    const auto window = client.window<SjzdShaodangUI>(eUI::UI_SJZDNEW_SHAODANGUI);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->lvMaxLevel, 4);
    // The sweep must end on the reply to stage 3, which brings no progress, though the target of
    // four is not reached.
    ASSERT_TRUE(waitFor([&] { return window->over(); }));
    // Long enough for a repeated request to show as another row or as the waiting layer.
    client.runFor(2);
    EXPECT_EQ(held.runStars.size(), 2u);
    EXPECT_EQ(window->list()->getItemCount(), 2u) << "the refused stage adds no row";
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER)) << "nothing more is asked";
    ASSERT_TRUE(client.tap("//Button_close"));
    // Closing clears the mark after a sweep cut short, just as after a complete one.
    EXPECT_FALSE(tower().IsShaoDang);
}

}  // namespace
