// The star-up, jewel temper and forging pages over the devserver: the stored account logs in, is given two
// red weapons and the materials, and opens the development window on a page as the jump table does. A
// star-up paid in soul coins, a multi-temper whose holes rise in order, a forge to the gold piece with its
// promotion window, and the forge button released by the waiting layer's time-out when the server refuses.

#include "devserver/DevServerEquipPages.h"
#include "game/login/LoginRoadFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/WaitingLayer.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/EquipDevUI.h"
#include "app/ui/bag/EquipForgePage.h"
#include "app/ui/bag/EquipJewelPage.h"
#include "app/ui/bag/EquipStarPage.h"
#include "app/ui/common/transition/PageEvents.h"
#include "support/FixtureIds.h"

#include <gtest/gtest.h>

namespace {

// Shared road for the tests below: login() first, then open() on a piece, then page() for the
// typed page. The two steps use ASSERT macros, which need a void function, so they return nothing
// and leave their results in the client and the server.
class EquipPagesRoadTest : public LoginRoadFixture {
  protected:
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        // The kit is pushed once the waiting layer is gone, so the replies to the login itself are
        // not mixed with the items the tests count on.
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
        ASSERT_TRUE(devserver::equipPages::pushKit(server));
        // The wait needs both signs, the forge piece in the inventory and at least 200000 soul
        // coins, since either one alone would not show that the whole kit has arrived.
        ASSERT_TRUE(waitFor([] {
            return piece(kFixtureForgePiece) != nullptr && PlayerData::get().getBind() >= 200000;
        })) << "the kit";
    }
    // The window on a piece and a page, as jump 33 opens it.
    void open(const std::string& uuid, int pageIndex) {
        // The window opens first and gets the piece's uuid, and the event then selects the page.
        // In the other order there would be no open window to turn to the page.
        client.open(eUI::UI_EquipmentDevelopUI, uuid);
        EventManager::sendEvent(evt::EQUIPMENTDEV_UPDATE_PAGE{pageIndex});
        ASSERT_TRUE(client.isShown(eUI::UI_EquipmentDevelopUI));
        ASSERT_EQ(window()->curPageIdx(), pageIndex);
    }
    // Looks the piece up again on each call, so a wait sees the record the inventory holds at that
    // moment. The result is null while the uuid is unknown, which login() uses to tell that the
    // kit is not there yet.
    static bag::EquipPtr piece(const std::string& uuid) {
        return InventoryData::get().GetEquipDataWithUUID(uuid);
    }
    std::shared_ptr<EquipmentDevelopUI> window() {
        return client.window<EquipmentDevelopUI>(eUI::UI_EquipmentDevelopUI);
    }
    // The cast gives null when the index holds a page of another type, so the tests assert the
    // pointer before they use it. The indices used here are 3 for the star-up, 4 for the jewels
    // and 5 for the forge.
    template <class Page>
    Page* page(int index) {
        return dynamic_cast<Page*>(window()->page(index));
    }
};

TEST_F(EquipPagesRoadTest, AStarUpPaidInSoulCoinsFillsTheBarFromTheServersRecord) {
    login();
    open(kFixtureStarPiece, 3);
    auto* star = page<EquipStarPage>(3);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->chosenWay(), 1) << "the first row is paid in soul coins or fragments";
    EXPECT_TRUE(star->paymentShown(1));
    EXPECT_FALSE(star->paymentShown(2)) << "a way the row prices at 0 is hidden";
    // Read before the tap, because the price is checked as a difference: the balance must end at
    // exactly this value less 5000.
    const double coins = PlayerData::get().getBind();

    ASSERT_TRUE(client.tap("//Panel_sx/Button_sx"));
    // The piece has no exdata before its first star-up, so the first entry marks the arrival of
    // the server's record.
    ASSERT_TRUE(waitFor([] { return !piece(kFixtureStarPiece)->data.exdata.empty(); }))
        << "the server's record";
    EXPECT_EQ(server.lastReceived<pkt::CS_EquipUpStar>(packetId(PktType::CS_EquipUpStar))->usetype, 1);
    // Waited for separately, so the test does not depend on the balance changing together with the
    // piece's record.
    EXPECT_TRUE(waitFor([coins] { return PlayerData::get().getBind() == coins - 5000; }));
    EXPECT_TRUE(star->animating()) << "the reply is being shown";
    // The data is already in the inventory while the page still plays the change. The text is
    // therefore read after the animation: one attempt gives 10 of the 100 experience the first
    // star needs.
    ASSERT_TRUE(client.runUntil(
        [&] { return !star->animating() && client.text("//Panel_sx/Text_exp") == "10/100"; }, 10))
        << client.text("//Panel_sx/Text_exp");
    // The partial star counts in proportion: 10 / 100 of 50 is 5.
    EXPECT_EQ(client.text("//Panel_sx/Text_cur"), "+5") << "10 of 100 experience toward a 50 star";
    EXPECT_FALSE(client.isOpen(eUI::UI_EQUIPMENT_SX_SUC_SHOW)) << "no star completed";
}

TEST_F(EquipPagesRoadTest, AtTheTopStarTheBarIsFullAndAttemptsAreRefused) {
    login();
    open(kFixtureForgePiece, 3);  // five stars, the top of its rows
    auto* star = page<EquipStarPage>(3);
    ASSERT_NE(star, nullptr);
    // The two panels exclude each other: the top one replaces the normal one when no further star
    // exists.
    EXPECT_TRUE(client.find("//Panel_sx/Panel_top")->isVisible());
    EXPECT_FALSE(client.find("//Panel_sx/Panel_normal")->isVisible());
    EXPECT_FLOAT_EQ(
        dynamic_cast<engine::ui::LoadingBar*>(client.find("//Panel_sx/LoadingBar_exp"))->getPercent(), 100);
    // The button still takes the tap at the top star. The page answers with a tip of its own, and
    // the half second afterwards gives a request, had one been sent, time to reach the server
    // before the count is read.
    ASSERT_TRUE(client.tap("//Panel_sx/Button_sx"));
    EXPECT_TRUE(tipShown("已达到最高星级")) << "text 110732";
    client.runFor(0.5);
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_EquipUpStar)), 0);
}

TEST_F(EquipPagesRoadTest, ShortSoulCoinsSendNothingAndOpenTheirSource) {
    login();
    open(kFixtureStarPiece, 3);
    // The real sources window, where the login fixture puts a probe.
    UiRow sources;
    sources.defineid = toInt(eUI::UI_DropinfoAcquire);
    sources.ClassName = "DropinfoAcquireUI";
    sources.UiType = 3;
    sources.IsClose = 1;
    // Must be set before the tap, since the row decides which class the window id opens. With the
    // probe's row the check below would not reach the real window.
    UiTable::setRow(sources);
    // Changes the client's balance alone. The attempt costs 5000, so 100 falls short, and the
    // count of 0 at the end shows that the page stops it before any packet leaves.
    PlayerData::get().MoneyBag[RewardType::bind] = 100;
    ASSERT_TRUE(client.tap("//Panel_sx/Button_sx"));
    EXPECT_TRUE(client.isOpen(eUI::UI_DropinfoAcquire)) << "the soul coins' sources";
    client.runFor(0.5);
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_EquipUpStar)), 0);
}

TEST_F(EquipPagesRoadTest, AMultiTemperRaisesItsHolesInOrderAndWrapsToTheFirst) {
    login();
    open(kFixtureForgePiece, 4);
    auto* jewel = page<EquipJewelPage>(4);
    ASSERT_NE(jewel, nullptr);
    // Read as a base of 2 with three holes already raised to 3, so the next hole to rise is the
    // fourth.
    EXPECT_EQ(jewel->shownLevels(), (std::vector<std::int64_t>{3, 3, 3, 2})) << "level 2, three holes above";

    ASSERT_TRUE(client.tap("//Panel_cl/Button_cl5"));
    // The server's answer carries the final level at once, while the page raises the holes one by
    // one. The record and the animation are therefore waited for separately.
    ASSERT_TRUE(waitFor([] { return piece(kFixtureForgePiece)->data.jewel.quenchlevel == 4; }))
        << "the server's record";
    EXPECT_EQ(
        server.lastReceived<pkt::C2S_EquipJewelImprove>(packetId(PktType::C2S_EquipJewelImprove))->times, 5u)
        << "min(5, (4 - 2) x 4 + 4 - 3)";
    ASSERT_TRUE(client.runUntil([&] { return jewel->raisedHoles().size() == 5; }, 10));
    // The fourth hole goes from 2 to 3 and completes that round. The other four steps start again
    // at the first hole and take holes 1 to 4 from 3 to 4, which uses up the five attempts.
    EXPECT_EQ(jewel->raisedHoles(), (std::vector<std::int64_t>{4, 1, 2, 3, 4}));
    ASSERT_TRUE(client.runUntil([&] { return !jewel->animating(); }, 10));
    EXPECT_EQ(jewel->shownLevels(), (std::vector<std::int64_t>{4, 4, 4, 4}));
    // Level 4 is still below 5, the level at which the page goes over to advance mode.
    EXPECT_EQ(jewel->mode(), EquipJewelRules::Mode::temper);
}

TEST_F(EquipPagesRoadTest, TheLastForgeTurnsThePieceGoldAndItsPromotionUnblocksThePage) {
    login();
    open(kFixtureForgePiece, 5);
    auto* forge = page<EquipForgePage>(5);
    ASSERT_NE(forge, nullptr);
    ASSERT_TRUE(forge->forgeEnabled());
    ASSERT_TRUE(client.tap("//Panel_dj/Button_skill"));
    EXPECT_TRUE(client.isOpen(eUI::UI_EquipmentDJSkill)) << "the forging skill list";
    client.close(eUI::UI_EquipmentDJSkill);
    // Called directly instead of through a tap on the picture, with the piece as the argument the
    // preview is to show.
    forge->pictureTapped(piece(kFixtureForgePiece));
    EXPECT_TRUE(client.isOpen(eUI::UI_EquipmentDJYulan)) << "the picture opens the preview";
    client.close(eUI::UI_EquipmentDJYulan);
    ASSERT_TRUE(client.tap("//Panel_dj/Panel_bottom/Button_dj"));
    EXPECT_FALSE(forge->forgeEnabled()) << "disabled while the request waits";
    // The definition changes but the uuid does not, so the same lookup finds the piece after it
    // has turned gold.
    ASSERT_TRUE(waitFor([] { return piece(kFixtureForgePiece)->data.defineid == 10101; }))
        << "the gold definition";
    // One step above the 24 the piece comes with in the kit, which is the last step before the
    // top.
    EXPECT_EQ(piece(kFixtureForgePiece)->data.djlevel, 25u);
    ASSERT_TRUE(client.runUntil([&] { return client.isOpen(eUI::UI_EquipmentDJShengPing); }, 10))
        << "the promotion window";
    // The blocker outlasts the forge's own animation. It is released by closing the promotion
    // window, so both states are checked around the tap that closes it.
    EXPECT_TRUE(window()->blockerTouchable()) << "touches are blocked until the promotion closes";
    ASSERT_TRUE(tapAway(eUI::UI_EquipmentDJShengPing, "Panel_Root"));
    EXPECT_FALSE(window()->blockerTouchable());
    EXPECT_TRUE(client.find("//Panel_dj/Text_topLabel")->isVisible()) << "the top-level state";
    EXPECT_FALSE(client.find("//Panel_dj/Panel_bottom")->isVisible()) << "no forge button at the top";
}

TEST_F(EquipPagesRoadTest, AForgeWithoutAnswerIsReleasedByTheWaitingLayersTimeOut) {
    login();
    open(kFixtureForgePiece, 5);
    auto* forge = page<EquipForgePage>(5);
    ASSERT_NE(forge, nullptr);
    // A server that never answers the forge.
    server.on(packetId(PktType::CS_EquipDuanJin), [](devserver::Session&, const engine::net::Frame&) {});
    ASSERT_TRUE(client.tap("//Panel_dj/Panel_bottom/Button_dj"));
    ASSERT_TRUE(waitFor([this] { return server.countReceived(packetId(PktType::CS_EquipDuanJin)) == 1; }));
    // The two runs lie on either side of the limit: the first ends 5 seconds before it, the second
    // 1 second after it. This shows that the button is neither released early nor kept disabled.
    client.runFor(WaitingLayer::kTimeoutSeconds - 5);
    EXPECT_FALSE(forge->forgeEnabled()) << "still waiting";
    client.runFor(6);
    EXPECT_TRUE(forge->forgeEnabled()) << "no list update came: the time-out gives the button back";
    EXPECT_FALSE(forge->waiting());
    // The time-out gives back the button without touching the piece, which stays at its level from
    // the kit.
    EXPECT_EQ(piece(kFixtureForgePiece)->data.djlevel, 24u);
}

TEST_F(EquipPagesRoadTest, ARefusedForgeEndsTheWaitAndReleasesTheButton) {
    login();
    open(kFixtureStarPiece, 5);
    auto* forge = page<EquipForgePage>(5);
    ASSERT_NE(forge, nullptr);
    ASSERT_TRUE(client.tap("//Panel_dj/Panel_bottom/Button_dj"));
    EXPECT_FALSE(forge->forgeEnabled());
    // The tip is the sign that the refusal has arrived, since the piece itself does not change.
    // The short run after it lets the page react before its button is checked.
    ASSERT_TRUE(waitFor([this] { return tipShown("该装备不能煅金"); }))
        << "the server refuses below five stars";
    client.runFor(0.2);
    EXPECT_TRUE(forge->forgeEnabled()) << "the refusal's tip ended the wait";
    EXPECT_EQ(piece(kFixtureStarPiece)->data.djlevel, 0u);
}

TEST_F(EquipPagesRoadTest, AutoStarUpRepeatsUntilTheStarIsCompleteAndShowsItsSuccess) {
    login();
    // Set on the client before the window opens, so the page already finds the function unlocked
    // when it is built.
    PlayerData::get().level = 90;  // function 63, the automatic star-up
    open(kFixtureStarPiece, 3);
    auto* star = page<EquipStarPage>(3);
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(client.tap("//Panel_sx/Button_auto"));
    EXPECT_TRUE(star->autoOn());
    // Each attempt adds 10 experience and the star needs 100, so the success window has to wait
    // for ten full rounds of request, reply and animation. That is why the limit is far larger
    // than in the single star-up.
    ASSERT_TRUE(client.runUntil([&] { return client.isOpen(eUI::UI_EQUIPMENT_SX_SUC_SHOW); }, 120))
        << "ten attempts of 10 experience complete the first star";
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_EquipUpStar)), 10) << "one attempt after another";
    EXPECT_FALSE(star->autoOn()) << "a completed star switches it off";
    EXPECT_EQ(piece(kFixtureStarPiece)->data.exdata.front().upstarlevel, 1);
    EXPECT_EQ(client.text("//Text_attrValueL"), "50") << "the star's value without its extra amount";
    EXPECT_EQ(client.text("//Text_attrValueR"), "70");
    EXPECT_FALSE(client.isOpen(eUI::UI_Empty)) << "the blocking layer gave way to the success window";
    // A further run after the success, because an attempt sent late would otherwise go unnoticed.
    // The count has to stay at 10.
    client.runFor(1);
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_EquipUpStar)), 10) << "nothing more is sent";
}

TEST_F(EquipPagesRoadTest, AutoStarUpEndsOnATabChangeWithTheRequestedReplyStillShown) {
    login();
    PlayerData::get().level = 90;
    open(kFixtureStarPiece, 3);
    auto* star = page<EquipStarPage>(3);
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(client.tap("//Panel_sx/Button_auto"));
    // The tab changes once the server has the first request, so that attempt can no longer be
    // taken back. The change must stop the next one and still let this reply reach the inventory.
    ASSERT_TRUE(waitFor([this] { return server.countReceived(packetId(PktType::CS_EquipUpStar)) == 1; }));
    window()->onFuncEvent(1);
    EXPECT_FALSE(star->autoOn());
    ASSERT_TRUE(waitFor([] { return !piece(kFixtureStarPiece)->data.exdata.empty(); }))
        << "the reply already asked for";
    // Long enough for the reply's animation to end, the point at which automatic star-up would
    // otherwise send its next attempt.
    client.runFor(5);
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_EquipUpStar)), 1)
        << "no attempt after the tab change";
}

TEST_F(EquipPagesRoadTest, ATemperReplyWithARetcodeChangesNothing) {
    login();
    open(kFixtureForgePiece, 4);
    auto* jewel = page<EquipJewelPage>(4);
    ASSERT_NE(jewel, nullptr);
    // A server that refuses every temper, with a jewel in the reply that the page must not take.
    server.on(packetId(PktType::C2S_EquipJewelImprove),
              [this](devserver::Session& session, const engine::net::Frame&) {
                  server.send(session, packetId(PktType::S2C_EquipJewelImprove),
                              pkt::S2C_EquipJewelImprove{kFixtureForgePiece, 3, 7, {1, 0, 4, 4}});
              });
    const std::vector<std::int64_t> before = jewel->shownLevels();
    ASSERT_TRUE(client.tap("//Panel_cl/Button_cl"));
    // Nothing in the inventory is meant to change, so the end of the waiting layer serves as the
    // sign that the reply was handled. The run after it gives a wrongly started animation time to
    // show.
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); })) << "the refusal came";
    client.runFor(2);
    EXPECT_TRUE(jewel->raisedHoles().empty()) << "no hole animated";
    EXPECT_FALSE(jewel->animating()) << "no lock left behind";
    EXPECT_EQ(jewel->shownLevels(), before);
    EXPECT_EQ(piece(kFixtureForgePiece)->data.jewel.quenchlevel, 2u);
}

TEST_F(EquipPagesRoadTest, AnAdvanceThatGainsNothingLeavesTheButtonsTakingTouches) {
    login();
    // Every hole at level 5: the page is in advance mode.
    piece(kFixtureForgePiece)->data.jewel = {0, 0, 5, 0};
    open(kFixtureForgePiece, 4);
    auto* jewel = page<EquipJewelPage>(4);
    ASSERT_NE(jewel, nullptr);
    ASSERT_EQ(jewel->mode(), EquipJewelRules::Mode::advance);
    // A server that accepts each attempt and advances nothing: no list update, the same jewel.
    server.on(packetId(PktType::C2S_EquipJewelImprove),
              [this](devserver::Session& session, const engine::net::Frame&) {
                  server.send(session, packetId(PktType::S2C_EquipJewelImprove),
                              pkt::S2C_EquipJewelImprove{kFixtureForgePiece, 1, 0, {0, 0, 5, 0}});
              });
    // The first attempt shows that the page does not stay locked when nothing rises. The second
    // tap proves it from outside, because a locked button would send no second request.
    ASSERT_TRUE(client.tap("//Panel_cl/Button_cl"));
    ASSERT_TRUE(
        waitFor([this] { return server.countReceived(packetId(PktType::C2S_EquipJewelImprove)) == 1; }));
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); })) << "the answer came";
    client.runFor(2);
    EXPECT_FALSE(jewel->animating()) << "no lock left behind";
    ASSERT_TRUE(client.tap("//Panel_cl/Button_cl"));
    EXPECT_TRUE(waitFor([this] {
        return server.countReceived(packetId(PktType::C2S_EquipJewelImprove)) == 2;
    })) << "the advance button takes the next attempt";

    // With auto advance on, an attempt that gains nothing ends it: nothing more is sent.
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    // Lets the page finish with the second answer, so the next tap starts from rest.
    client.runFor(1);
    // In advance mode this button switches on the automatic advance; in temper mode the same
    // button sends a multi-temper. The server's unchanged jewel must then end the run after one
    // request, so the count goes from 2 to 3 and stays there.
    ASSERT_TRUE(client.tap("//Panel_cl/Button_cl5"));
    ASSERT_TRUE(
        waitFor([this] { return server.countReceived(packetId(PktType::C2S_EquipJewelImprove)) == 3; }));
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    client.runFor(2);
    EXPECT_FALSE(jewel->autoOn());
    EXPECT_FALSE(jewel->animating());
    EXPECT_EQ(server.countReceived(packetId(PktType::C2S_EquipJewelImprove)), 3);
}

}  // namespace
