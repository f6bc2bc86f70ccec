// The tower's box window on a connected client: the offer's prices at each rate, the diamonds checked before
// any opening is sent, giving up held boxes, the opened page's last opening, the first-clear title and a
// bought award arriving during the opening animation.

#include "game/towerdialogs/TowerDialogFixture.h"

#include "app/public/LayerTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/SjzdBoxUI.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using towerdialogs::TowerDialogFixture;

// Drives the box window by pushing server packets straight into the client and tapping the
// window's buttons, then reads what was sent, shown or called back. A case sets the held boxes and
// the diamonds, opens the window on one page through `open`, and follows it from there. The
// requests are counted over the whole case and no server answers them, so the box state changes
// just when the case pushes a new one.
class TowerBoxWindowTest : public TowerDialogFixture {
  protected:
    // The window is fetched right after it opens, so a case can check its state before the opening
    // animation has run any further.
    std::shared_ptr<SjzdJSBoxUI> open(SjzdJSBoxUI::Args args) {
        client.step();
        client.open(eUI::UI_SJZDNEW_JSBOX, std::move(args));
        return client.window<SjzdJSBoxUI>(eUI::UI_SJZDNEW_JSBOX);
    }
    // `bought` is how many openings are already paid for: 5 minus it is the number the offer shows
    // as left, and it also picks the price of the next one. `held` decides what cancelling does:
    // two boxes are given up, a single one is kept.
    void holdBox(std::uint8_t bought, std::uint8_t held, std::uint8_t id = 1) {
        client.push(PktType::SC_Sjzd_BoxAwardInfo, pkt::SC_Sjzd_BoxAwardInfo{bought, held, id});
    }
    std::size_t buys() { return client.sentCount(PktType::CS_Sjzd_BuyBoxAward); }
    std::size_t giveUps() { return client.sentCount(PktType::CS_Sjzd_CancelBoxAward); }
    // Collects what the window hands back. It captures the test itself, and a second window opened
    // in the same case appends to the same list.
    SjzdJSBoxUI::Callback record() {
        return [this](std::optional<std::int64_t> count, bool kept) { calls.push_back({count, kept}); };
    }
    std::vector<std::pair<std::optional<std::int64_t>, bool>> calls;
};

TEST_F(TowerBoxWindowTest, TheFirstOpeningCosts3000DiamondsAndIsSentOnlyWhenTheyAreHeld) {
    holdBox(0, 1);
    setMoney(MoneyType::liquan, 2999);
    const auto window = open({.page = LocBox::LOCBOX_FX, .layer = 1, .callback = record()});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(client.text("//Label_offerPrice"), "3000钻");
    EXPECT_EQ(client.text("//Label_offerLeft"), "剩余次数:5");
    EXPECT_FALSE(client.find("//Image_offerBadge")->isVisible()) << "no badge at full price";
    EXPECT_EQ(window->page(), LocBox::LOCBOX_FX);

    ASSERT_TRUE(client.tap("//Button_offerOpen"));
    EXPECT_EQ(buys(), 0u) << "2999 diamonds do not cover 3000";
    const CommonUIMsBox::Args box = msgBox();
    EXPECT_EQ(box.text, SjzdJSBoxUI::kShortText);
    ASSERT_TRUE(box.confirm);
    // The message box is a probe, so the confirm action is run directly from the arguments it was
    // opened with.
    box.confirm();
    EXPECT_TRUE(client.isShown(eUI::UI_WUXIANZIYUAN_UI));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JSBOX)) << "going to get diamonds closes the box window";

    client.close(eUI::UI_CommonUIMsgBox);
    setMoney(MoneyType::liquan, 3000);
    // The box state pushed at the start still applies, so the reopened window offers the first
    // opening at 3000 again, now exactly covered.
    open({.page = LocBox::LOCBOX_FX, .layer = 1, .callback = record()});
    ASSERT_TRUE(client.tap("//Button_offerOpen"));
    EXPECT_EQ(buys(), 1u);
    // Buying must leave the give-up mark unset; cancelling with two boxes is what sets it.
    EXPECT_FALSE(tower().isFangqiBox);
}

TEST_F(TowerBoxWindowTest, ADiscountPricesTheOpeningByTheRateAndTheBalanceIsComparedWithThat) {
    ASSERT_TRUE(tower().setZhekou("0.8"));
    // With two openings bought the third is on offer at 7000, and 7000 * 0.8 = 5600. The balance
    // of 5599 is one short of that, while 5600 is still far below the full price, so the two taps
    // pin the compared amount exactly.
    holdBox(2, 1);
    setMoney(MoneyType::liquan, 5599);
    open({.page = LocBox::LOCBOX_FX, .layer = 1, .callback = record()});
    EXPECT_EQ(client.text("//Label_offerPrice"), "7000钻") << "the label keeps the full price";
    EXPECT_TRUE(client.find("//Image_offerBadge")->isVisible());
    EXPECT_EQ(client.text("//Label_offerBadge"), "5600");
    ASSERT_TRUE(client.tap("//Button_offerOpen"));
    EXPECT_EQ(buys(), 0u);
    EXPECT_EQ(msgBox().text, SjzdJSBoxUI::kShortText);

    client.close(eUI::UI_CommonUIMsgBox);
    setMoney(MoneyType::liquan, 5600);
    ASSERT_TRUE(client.tap("//Button_offerOpen"));
    EXPECT_EQ(buys(), 1u) << "5600 suffices at rate 0.8";
}

TEST_F(TowerBoxWindowTest, NothingIsSoldOnceEveryOpeningIsBought) {
    holdBox(5, 1);
    // Far more than any opening costs here, so a missing purchase can't be put down to the
    // balance. The tap must end without the shortage box too.
    setMoney(MoneyType::liquan, 100000);
    open({.page = LocBox::LOCBOX_FX, .layer = 1, .callback = record()});
    EXPECT_EQ(client.text("//Label_offerLeft"), "剩余次数:0");
    ASSERT_TRUE(client.tap("//Button_offerOpen"));
    EXPECT_EQ(buys(), 0u);
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonUIMsgBox));
}

TEST_F(TowerBoxWindowTest, TwoHeldBoxesAreGivenUpFromTheOfferAndTheWindowClosesOrShowsTheContents) {
    holdBox(0, 2);
    auto window = open({.page = LocBox::LOCBOX_FX, .layer = 1, .afterFight = 0, .callback = record()});
    EXPECT_TRUE(client.find("//Image_giveUp")->isVisible());
    EXPECT_FALSE(client.find("//Image_keep")->isVisible());
    ASSERT_TRUE(client.tap("//Button_offerCancel"));
    // The request goes out before any answer, and the give-up mark is set on the client at the
    // same moment.
    EXPECT_EQ(giveUps(), 1u);
    EXPECT_TRUE(tower().isFangqiBox);
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JSBOX)) << "opened from the held-box icon it closes";

    // Nothing has changed the held count since the first give-up, so the reopened window again
    // offers to give up two boxes.
    window = open({.page = LocBox::LOCBOX_FX, .layer = 1, .afterFight = 3, .callback = record()});
    ASSERT_TRUE(client.tap("//Button_offerCancel"));
    EXPECT_EQ(giveUps(), 2u);
    ASSERT_TRUE(client.isOpen(eUI::UI_SJZDNEW_JSBOX)) << "after a fight it moves on to the contents";
    EXPECT_EQ(window->page(), LocBox::LOCBOX_GET);
    // The box state that follows the give-up moves nothing.
    holdBox(5, 0);
    EXPECT_EQ(window->page(), LocBox::LOCBOX_GET);
    EXPECT_EQ(window->openCount(), 1);
    client.runFor(1.5);
    EXPECT_TRUE(client.find("//Panel_contents")->isVisible());
    EXPECT_EQ(client.text("//Label_contentsNote"), "今天还可以开启宝箱");
    // Giving boxes up goes through the request alone; the callback belongs to keeping a box and to
    // running out of openings.
    EXPECT_TRUE(calls.empty());
}

TEST_F(TowerBoxWindowTest, KeepingOneHeldBoxCallsBackWithTheOpeningsLeftAtOnceOrAfterTheShrink) {
    holdBox(2, 1);
    open({.page = LocBox::LOCBOX_FX, .layer = 1, .afterFight = 0, .callback = record()});
    EXPECT_TRUE(client.find("//Image_keep")->isVisible());
    ASSERT_TRUE(client.tap("//Button_offerCancel"));
    EXPECT_EQ(giveUps(), 0u) << "one held box is kept, not given up";
    ASSERT_EQ(calls.size(), 1u);
    // 5 openings minus the 2 bought leaves 3. The flag is false when the window closes at once and
    // true when it closes after the shrink.
    EXPECT_EQ(calls[0], std::make_pair(std::optional<std::int64_t>(3), false));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JSBOX));

    open({.page = LocBox::LOCBOX_FX, .layer = 1, .afterFight = 3, .callback = record()});
    ASSERT_TRUE(client.tap("//Button_offerCancel"));
    EXPECT_EQ(calls.size(), 1u) << "after a fight the panel shrinks first";
    // Long enough for the shrink to end; the callback and the closing both wait for it.
    client.runFor(0.7);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], std::make_pair(std::optional<std::int64_t>(3), true));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JSBOX));
}

TEST_F(TowerBoxWindowTest, OpenAgainAfterTheFifthOpeningCallsBackWithFiveAndSendsNothing) {
    holdBox(0, 1);
    setMoney(MoneyType::liquan, 100000);
    const auto window = open({.page = LocBox::LOCBOX_FX, .layer = 1, .callback = record()});
    // The window was opened with nothing bought, so this push is seen as a change and moves it
    // from the offer to the opened page.
    holdBox(5, 1);
    ASSERT_EQ(window->page(), LocBox::LOCBOX_JXBX);
    EXPECT_EQ(window->openCount(), 5);
    // Lets the opening animation finish before asking for another.
    client.runFor(1.5);
    window->openAgain();
    EXPECT_EQ(buys(), 0u);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, 5);
    EXPECT_FALSE(calls[0].second);
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JSBOX));
}

TEST_F(TowerBoxWindowTest, TheFirstClearPageNamesTheLayerWithNumeralsUpToFifteen) {
    // 12 checks a numeral of two characters, 20 the cap at fifteen and 1 the lowest layer.
    for (const auto& [layer, title] : std::vector<std::pair<std::uint8_t, std::string>>{
             {12, "首通十二层禁地"}, {20, "首通十五层禁地"}, {1, "首通一层禁地"}}) {
        open({.page = LocBox::LOCBOX_FIRST, .layer = layer, .callback = record()});
        EXPECT_EQ(client.text("//Label_firstTitle"), title);
        // Each title must come from a fresh opening, so the window is closed and a frame run
        // before the next layer.
        client.close(eUI::UI_SJZDNEW_JSBOX);
        client.step();
    }
}

TEST_F(TowerBoxWindowTest, ABoughtAwardDuringTheOpeningRestartsItAndFillsThePanelOnce) {
    holdBox(0, 1);
    const auto window = open({.page = LocBox::LOCBOX_GET, .layer = 1, .afterFight = 3, .callback = record()});
    ASSERT_TRUE(window->playing());
    // Stops partway through the animation, so the award lands while the contents page is still
    // playing.
    client.runFor(0.5);
    client.push(PktType::SC_Sjzd_BuyBoxAward,
                pkt::SC_Sjzd_BuyBoxAward{{{52, 0, 1000}, {RewardType::unbind, 0, 10}}, false});
    EXPECT_EQ(window->page(), LocBox::LOCBOX_JXBX);
    // That makes 1.2 seconds since the window opened but 0.7 since the award. A first animation
    // left running to its end would show up here as a fill, or later as a second one.
    client.runFor(0.7);
    EXPECT_TRUE(window->playing()) << "the animation started again";
    EXPECT_EQ(window->filledTimes(), 0);
    client.runFor(1);
    EXPECT_FALSE(window->playing());
    EXPECT_EQ(window->filledTimes(), 1) << "only the last page shown is filled";
    auto* list = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_opened"));
    ASSERT_NE(list, nullptr);
    // One row for each of the two entries in the pushed award, which the tower state keeps as
    // well.
    EXPECT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(tower().OpenSdList.size(), 2u);
    EXPECT_TRUE(client.find("//Panel_opened")->isVisible());
}

}  // namespace
