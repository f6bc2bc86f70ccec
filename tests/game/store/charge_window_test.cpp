/*
 * Drives the recharge window through the pushed goods list and the data pools that its cells, card
 * panels and VIP block are drawn from. SetUp pushes four goods and opens the window; relist pushes
 * another list, so a test first sets the card or privilege state and then relists to see it drawn.
 * Purchases are followed through the pending order in chargeMsg and the order text last sent.
 * Tests that fill shared pools or change the VIP maximum put them back at the end, since that
 * state outlives the window.
 */
#include "game/store/StoreFixture.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/StoreChargePacket.h"
#include "app/public/config/ShopTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/MonthCard.h"
#include "app/ui/shenjiang_shop/ChargeUI.h"
#include "app/ui/tequan/TeQuanActiveDataPool.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/velkaris/VelkarisEvents.h"
#include "app/ui/xinfaSystem/XinfaDataPool.h"
#include "support/ProbeWindow.h"

#include "engine/platform/Native.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

namespace {

class ChargeWindowTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The order card, p6, hidden, p648 matters: the tests rely on p6 at chargelist[1] and on
        // the captions of positions 2 and 4. Only p6 and p648 become cells, with indexes 0 and 1.
        pkt::SC_ChargeQueryGoods list;
        pkt::ChargeGoods card = goods("card30", 30);
        card.service = "zhouka";
        pkt::ChargeGoods hidden = goods("hidden", 128);
        hidden.display = 0;
        pkt::ChargeGoods limited = goods("p648", 648);
        limited.first_charge = 2;
        pkt::ChargeGoods six = goods("p6", 6);
        six.first_desc = "<font color='FFFF00'>\\首充双倍</font>";
        six.goodslist = {pkt::OneReward{RewardType::liquan, 0, 60}};
        list.goodslist = {card, six, hidden, limited};
        push(PktType::SC_ChargeQueryGoods, list);
        // Read between the push and the opening, so that queries sent earlier do not count as the
        // window's own.
        queriesBefore_ = client_.sentCount(PktType::CS_ChargeQueryGoods);
        ASSERT_TRUE(client_.open(eUI::UI_CHARGE));
        client_.step();
    }
    // Replaces the whole list while the window is open and steps once so that it is redrawn. Cells
    // fetched before the call should be looked up again. State the rows depend on has to be set
    // first.
    void relist(std::vector<pkt::ChargeGoods> goods) {
        pkt::SC_ChargeQueryGoods list;
        list.goodslist = std::move(goods);
        push(PktType::SC_ChargeQueryGoods, list);
        client_.step();
    }
    // The service decides whether goods are a card: the tests use zhouka for the week card and
    // zhongshenka for the lifelong one, while the ubind set by goods() makes a diamond cell.
    static pkt::ChargeGoods card(std::string product, std::uint32_t price, std::string service) {
        pkt::ChargeGoods one = goods(std::move(product), price);
        one.service = std::move(service);
        return one;
    }
    // Panels are numbered from 1, unlike the cells. The result is null when the panel or the part
    // is not found.
    engine::Node* cardPart(int panel, std::string_view name) {
        return client_.find("//Panel_card" + std::to_string(panel) + "//" + std::string(name));
    }
    // A button answers with its normal picture and an image with the one it renders. Any other
    // node, null included, gives a marker text, so a wrong name fails the comparison instead of
    // crashing the test.
    std::string textureOf(engine::Node* node) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
            return button->getNormalFile();
        }
        auto* image = dynamic_cast<engine::ui::ImageView*>(node);
        return image != nullptr ? image->getRenderFile() : std::string("(no image)");
    }
    std::string textOf(engine::Node* node) {
        auto* text = dynamic_cast<engine::ui::Text*>(node);
        return text != nullptr ? text->getString() : std::string("(no text)");
    }
    std::size_t queriesBefore_ = 0;
    engine::ui::ListView* list() {
        return dynamic_cast<engine::ui::ListView*>(client_.find("//ListView_goods"));
    }
    // Needs an open window with at least index + 1 cells; list() is not checked here, so the tests
    // assert the count or rely on the list they pushed.
    engine::Node* cellPart(std::size_t index, std::string_view name) {
        return engine::ui::findByName(list()->getItem(index), "//" + std::string(name));
    }
};

TEST_F(ChargeWindowTest, ListsTheShownDiamondGoodsWithTheirListCaptionsAndMarks) {
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->getItemCount(), 2U) << "the card and the display-0 goods are not cells";
    auto* caption = dynamic_cast<engine::ui::Text*>(cellPart(0, "Label_caption"));
    ASSERT_NE(caption, nullptr);
    // p6 is cell 0 but second in the pushed list. p648 is cell 1 and fourth, which gives it the
    // caption of position 4: goods without a cell still use up a position.
    EXPECT_EQ(caption->getString(), "300000钻石") << "the caption of list position 2";
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(cellPart(1, "Label_caption"))->getString(), "1280000钻石");
    EXPECT_TRUE(cellPart(0, "Image_first")->isVisible());
    EXPECT_FALSE(cellPart(1, "Image_first")->isVisible());
    EXPECT_EQ(shop().getChargeDataById(0)->goods, "card30");
    EXPECT_EQ(shop().chargelist[1].first_desc, "<font color='FFFF00'>首充双倍</font>")
        << "the cleaned text replaces the record's";
    EXPECT_EQ(client_.sentCount(PktType::CS_ChargeQueryGoods) - queriesBefore_, 1U)
        << "every show asks for the goods";
}

TEST_F(ChargeWindowTest, BuyingOnTheDesktopAsksForAnOrderAndTheDailyLimitStopsIt) {
    // The refused purchase comes first because lastOrderText looks at the latest order: once p6
    // has been ordered, a null result could no longer be seen.
    ASSERT_TRUE(engine::ui::tap(*cellPart(1, "Button_buy")));
    EXPECT_TRUE(lastOrderText().is_null()) << "first_charge 2: the daily-limit tip, no order";
    ASSERT_TRUE(engine::ui::tap(*cellPart(0, "Button_buy")));
    EXPECT_EQ(lastOrderText().at("goods"), "p6");
}

// Outside the desktop build the buy button makes its goods the pending order. An order another feature
// started and the player walked away from (its official window closed unused) is replaced on the
// official-window road as on the App Store road, and its late answer pays nothing.
TEST_F(ChargeWindowTest, ABuyOutsideTheDesktopReplacesAnOrderStillAwaitingItsAnswer) {
    probeWindow(eUI::UI_OfficialCharge);
    // Together with the platform this selects the official-window road. Both settings last until
    // the next StoreTest::SetUp resets the configuration.
    Config::get().USEOFFICIAL = true;
    const pkt::ChargeGoods other = goods("p30", 30);
    // Starts an order for p30 and closes its window without paying. The nonce returned is that of
    // the order still pending, and a late answer has to carry it to be matched.
    const auto leaveAnOrderBehind = [&] {
        Config::get().platform = TargetPlatform::Android;
        reCharge(&other);
        client_.close(eUI::UI_OfficialCharge);
        client_.step();
        return chargeMsg::pendingNonce();
    };

    const std::string stale = leaveAnOrderBehind();
    ASSERT_FALSE(stale.empty());
    ASSERT_TRUE(engine::ui::tap(*cellPart(0, "Button_buy")));
    EXPECT_TRUE(client_.isOpen(eUI::UI_OfficialCharge));
    ASSERT_TRUE(chargeMsg::pendingGoods());
    EXPECT_EQ(chargeMsg::pendingGoods()->goods, "p6") << "the order of p30 still held the slot";
    EXPECT_NE(chargeMsg::pendingNonce(), stale);
    // The answer names the replaced order, so it must not use up the pending one, which belongs to
    // p6 and has another nonce.
    push(PktType::SC_ApplyMkOrderReq, answer(stale));
    EXPECT_TRUE(chargeMsg::pendingGoods()) << "the abandoned order's late answer was taken";
    // Empties the slot so that the second half starts with no order of p6 left from the first.
    chargeMsg::clearPending();
    client_.close(eUI::UI_OfficialCharge);

    const std::string older = leaveAnOrderBehind();
    Config::get().platform = TargetPlatform::IPhone;
    ASSERT_TRUE(engine::ui::tap(*cellPart(0, "Button_buy")));
    ASSERT_TRUE(chargeMsg::pendingGoods());
    EXPECT_EQ(chargeMsg::pendingGoods()->goods, "p6") << "an App Store purchase replaces the order too";
    // The lambda had set Android and the purchase needed IPhone; the platform is set back before
    // the late answer comes in. The native calls are counted after the tap, so a difference can
    // only come from that answer.
    Config::get().platform = TargetPlatform::Android;
    SdkMgr::clearDesktopPayments();
    const std::size_t calls = engine::Native::get().calls().size();
    push(PktType::SC_ApplyMkOrderReq, answer(older));
    EXPECT_EQ(engine::Native::get().calls().size(), calls) << "the abandoned order's late answer paid it";
}

TEST_F(ChargeWindowTest, AChargeSuccessRedrawsTheCellFromTheNewRecord) {
    pkt::SC_ChargeOk ok;
    ok.productname = "p6";
    // This record has first_charge 1 and no goodslist. The hidden mark therefore shows that the
    // cell uses the new record, and the award window that the rewards were taken from the old one.
    ok.goods = goods("p6", 6);
    ok.goods.first_charge = 1;
    push(PktType::SC_ChargeOk, ok);
    EXPECT_FALSE(cellPart(0, "Image_first")->isVisible());
    EXPECT_EQ(shop().chargelist[1].first_charge, 1) << "the list itself holds the new record";
    EXPECT_TRUE(client_.isOpen(eUI::UI_CommonAwardTips)) << "the old record's rewards pop up";

    // A product that is not in the list leaves the cells as they are and adds none.
    ok.productname = "unlisted";
    push(PktType::SC_ChargeOk, ok);
    EXPECT_EQ(list()->getItemCount(), 2U);
}

TEST_F(ChargeWindowTest, CardsGoToTheirPanelsAndOneOrNoRewardHidesTheSlots) {
    // The price picks the panel: 30 goes to the first and 98 to the second. With no card of 98 in
    // the first list, the second panel stays hidden.
    EXPECT_TRUE(client_.find("//Panel_card1")->isVisible()) << "the card priced 30";
    EXPECT_FALSE(client_.find("//Panel_card2")->isVisible());
    EXPECT_FALSE(client_.find("//Button_restore")->isVisible());
    EXPECT_EQ(textureOf(cardPart(1, "Image_status")), "vip/dijigoumai.png") << "not held";
    EXPECT_EQ(textureOf(cardPart(1, "Button_buy")), "vip/30yuanyueka.png");
    EXPECT_TRUE(cellPart(0, "Panel_reward1")->isVisible());
    EXPECT_EQ(textOf(cellPart(0, "Panel_reward1//Label_count")), "x60");
    EXPECT_FALSE(cellPart(0, "Panel_reward2")->isVisible()) << "one reward";
    EXPECT_FALSE(cellPart(1, "Panel_reward1")->isVisible()) << "no reward";
    EXPECT_FALSE(cellPart(0, "Image_status")->isVisible()) << "diamond goods have no card status";

    // Lifelong cards are drawn before week cards: of two cards priced 30 the week card stays.
    relist({card("week30", 30, "zhouka"), card("life30", 30, "zhongshenka"),
            card("life98", 98, "zhongshenka"), goods("p6", 6)});
    EXPECT_EQ(textOf(cardPart(1, "Label_caption")), ChargeUI::captionOf(1)) << "week30 at position 1";
    EXPECT_TRUE(client_.find("//Panel_card2")->isVisible());
    EXPECT_EQ(textOf(cardPart(2, "Label_price")), "98");
    EXPECT_EQ(list()->getItemCount(), 1U);
    relist({card("life30", 30, "zhongshenka")});
    EXPECT_EQ(textureOf(cardPart(1, "Button_buy")), "common/btn_blue.png") << "only the week card's picture";
}

TEST_F(ChargeWindowTest, AHeldCardClaimsItsDailyRewardInsteadOfPaying) {
    // get is the card's claimed flag for today, claimSent tells whether the tap may send a claim,
    // and status is the picture after the tap. With get 0 the picture changes from dianjilingqu to
    // yilingqu; with get 1 it is yilingqu from the start.
    struct Case {
        std::uint8_t get;
        bool claimSent;
        const char* status;
    };
    for (const Case& c : {Case{0, true, "vip/yilingqu.png"}, Case{1, false, "vip/yilingqu.png"}}) {
        SCOPED_TRACE(static_cast<int>(c.get));
        // The held cards must be in place before relist, because the panel is drawn from them at
        // that moment.
        MonthCardData::get().cards = std::vector<pkt::YueKaZhouKa>{pkt::YueKaZhouKa{5, c.get, 2}};
        relist({card("card30", 30, "zhouka"), goods("p6", 6)});
        EXPECT_EQ(textureOf(cardPart(1, "Image_status")),
                  c.get == 0 ? "vip/dianjilingqu.png" : "vip/yilingqu.png");
        // Claims are compared with a count taken in the same round, as the second case runs after
        // the first has already sent one.
        const std::size_t claims = client_.sentCount(PktType::CS_ActivityYueKaGetEnc);
        ASSERT_TRUE(engine::ui::tap(*cardPart(1, "Button_buy")));
        EXPECT_EQ(client_.sentCount(PktType::CS_ActivityYueKaGetEnc) - claims, c.claimSent ? 1U : 0U);
        EXPECT_EQ(textureOf(cardPart(1, "Image_status")), c.status) << "at once, before the reply";
        EXPECT_TRUE(lastOrderText().is_null()) << "a held card is never paid again";
    }
    // With no card record the same button goes back to buying. This comes last because the null
    // order checks above hold only while no order has been sent.
    MonthCardData::get().cards.reset();
    relist({card("card30", 30, "zhouka")});
    ASSERT_TRUE(engine::ui::tap(*cardPart(1, "Button_buy")));
    EXPECT_EQ(lastOrderText().at("goods"), "card30") << "a card not held is bought";
}

TEST_F(ChargeWindowTest, AnAcademyBadgeAwaitingPaymentNeverMarksARow) {
    // The pass never reports a badge as awaiting activation, so its price's row keeps its description and
    // coupons, and the pass's notices change nothing.
    VelkarisDataPool::get().updateSeniorData({{1, 0, 0}});
    pkt::ChargeGoods used = goods("p30", 30);
    used.first_charge = 1;
    used.goodslist = {pkt::OneReward{RewardType::unbind, 0, 300}};
    relist({used});
    ChargeUI* window = client_.window<ChargeUI>(eUI::UI_CHARGE).get();
    ASSERT_NE(window, nullptr);
    // The price 30 in two of the notices equals the price of the row, so a window that matched
    // notices by price would mark it. The empty notice covers an update that names no price.
    for (const evt::VELKARIS_JIHUO& notice :
         {evt::VELKARIS_JIHUO{std::nullopt, std::nullopt}, evt::VELKARIS_JIHUO{30, true},
          evt::VELKARIS_JIHUO{30, false}}) {
        EventManager::sendEvent(notice);
        EXPECT_FALSE(cellPart(0, "Label_academy")->isVisible());
        EXPECT_TRUE(cellPart(0, "Panel_desc")->isVisible());
        EXPECT_EQ(textOf(cellPart(0, "Panel_reward1//Label_count")), "x300");
        EXPECT_FALSE(window->academyShown());
    }
}

TEST_F(ChargeWindowTest, AHeartMethodPrivilegeAwaitingItsPaymentMarksTheRowOfItsPrice) {
    pkt::SC_HeartSystemMainRet heart;
    heart.buytype = {pkt::HeartsystemOnetype{tequanType::ZZType, 0, 0}};
    XinfaDataPool::get().setInfoData(heart);
    // Two rows are needed to show that the price chooses the mark: 30 gets the label in place of
    // its description, while 6 keeps the description.
    relist({goods("p6", 6), goods("p30", 30)});
    EXPECT_FALSE(cellPart(0, "Label_xinfa")->isVisible());
    EXPECT_TRUE(cellPart(0, "Panel_desc")->isVisible());
    EXPECT_TRUE(cellPart(1, "Label_xinfa")->isVisible()) << "the supreme privilege waits for 30";
    EXPECT_FALSE(cellPart(1, "Panel_desc")->isVisible());
    EXPECT_FALSE(cellPart(1, "Label_academy")->isVisible());
    // The pool is shared, so an empty record is stored to keep later tests from finding a waiting
    // privilege.
    XinfaDataPool::get().setInfoData(pkt::SC_HeartSystemMainRet{});
}

TEST_F(ChargeWindowTest, APrivilegeAwaitingItsPaymentMarksTheRowOfItsPriceWhileItsChoiceHolds) {
    // 4001 (the auto-sweep) costs 68 and 4002 costs 128; only a chosen, unpaid one within its window marks.
    const auto chosen = [](std::uint32_t id, std::uint8_t state, std::int64_t endtime) {
        return pkt::TeQuanActiveItem{id, state, static_cast<std::uint32_t>(endtime), 0};
    };
    const std::int64_t now = GlobalFun::getServerTime();
    struct Case {
        const char* name;
        std::vector<pkt::TeQuanActiveItem> list;
        bool marks68;
        bool marks128;
    };
    const Case cases[] = {
        {"68 chosen", {chosen(4001, tequanState::SelNoBuy, now + 60)}, true, false},
        {"68 chosen, its window over", {chosen(4001, tequanState::SelNoBuy, now)}, false, false},
        {"68 bought", {chosen(4001, tequanState::SelAndBuy, now + 60)}, false, false},
        {"128 chosen", {chosen(4002, tequanState::SelNoBuy, now + 60)}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pkt::SC_TeQuanActiveData reply;
        reply.buylist = c.list;
        // The privilege data goes in before the goods, since the rows take their marks from it
        // when they are drawn. Each round replaces the list of the round before.
        push(PktType::SC_TeQuanActiveData, reply);
        relist({goods("p6", 6), goods("p68", 68), goods("p128", 128)});
        EXPECT_FALSE(cellPart(0, "Label_tequan")->isVisible());
        EXPECT_EQ(cellPart(1, "Label_tequan")->isVisible(), c.marks68);
        EXPECT_EQ(cellPart(2, "Label_tequan")->isVisible(), c.marks128);
        EXPECT_EQ(cellPart(1, "Panel_desc")->isVisible(), !c.marks68);
    }
    // An empty list takes the last chosen privilege away again.
    push(PktType::SC_TeQuanActiveData, pkt::SC_TeQuanActiveData{});
}

TEST_F(ChargeWindowTest, TheVipBlockShowsTheProgressOrTheTopAndGmLevels) {
    struct Case {
        std::int64_t level;
        std::int64_t allnum;
        const char* image;
        const char* number;
        bool top;
        const char* figure;
        float percent;
        const char* text;
    };
    // The sample viptimes rows: levels 0 to 4 at 0, 60, 120, 200 and 300; the last, GM3, at 160000.
    const int topBefore = GlobaVar::kGlobalVar_MaxVipLevel();
    // Raising the top level to 20 keeps levels 1 to 3 below it, so they show progress. The second
    // maximum is passed back unchanged.
    GlobaVar::setCountedMaxima(20, GlobaVar::kGlobalVar_MaxDjLevel());
    for (const Case& c : {
             // The target is the next level's row: level 1 with 30 gives 30/120, 25 percent and
             // 120 - 30 = 90 to go. At level 2, 121/200 is 60.5 percent and shows as 61. Level 3
             // with 150 lies below its own row of 200, so the level is taken from the record and
             // not worked out from the amount. At the last row the amount is cut from 170000 to
             // 160000.
             Case{1, 30, "common_text/VIP.png", "1", false, "30/120", 25, "再充值90即可成为VIP2"},
             Case{2, 121, "common_text/VIP.png", "2", false, "121/200", 61, "再充值79即可成为VIP3"},
             Case{3, 150, "common_text/VIP.png", "3", false, "150/300", 50, "再充值150即可成为VIP4"},
             Case{gamedata::VIPGMFIRST + 3, 170000, "common_text/SVIP.png", "3", true, "160000/160000", 100,
                  ""},
         }) {
        SCOPED_TRACE(c.level);
        PlayerData::get().vip = VipRecord{};
        PlayerData::get().vip->level = c.level;
        PlayerData::get().vip->allnum = c.allnum;
        // The block is checked on a fresh opening, so the record must be complete before the
        // window is opened again.
        client_.close(eUI::UI_CHARGE);
        ASSERT_TRUE(client_.open(eUI::UI_CHARGE));
        EXPECT_EQ(textureOf(client_.find("//Image_vip")), c.image);
        EXPECT_EQ(client_.text("//Label_vipNum"), c.number);
        EXPECT_EQ(client_.find("//Label_max")->isVisible(), c.top);
        EXPECT_EQ(client_.find("//Label_recharge")->isVisible(), !c.top);
        EXPECT_EQ(client_.text("//Label_progress"), c.figure);
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(client_.find("//LoadingBar_vip"));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.percent);
        if (!c.top) {
            EXPECT_EQ(client_.text("//RichText_recharge"), c.text);
        }
    }
    // Level 2 is now the top. The amount is still 170000 from the last case, and the figure is cut
    // to the level's own row, 120, although a row of 200 follows.
    GlobaVar::setCountedMaxima(2, GlobaVar::kGlobalVar_MaxDjLevel());
    PlayerData::get().vip->level = 2;
    client_.close(eUI::UI_CHARGE);
    ASSERT_TRUE(client_.open(eUI::UI_CHARGE));
    EXPECT_TRUE(client_.find("//Label_max")->isVisible()) << "at the top level even with a next row";
    EXPECT_EQ(client_.text("//Label_progress"), "120/120");
    // The maxima are shared state, so the value read before the loop is put back.
    GlobaVar::setCountedMaxima(topBefore, GlobaVar::kGlobalVar_MaxDjLevel());
    // GM names count from VIPGMFIRST: two above it is GM2, while VIPGMFIRST itself is still the
    // ordinary VIP12.
    EXPECT_EQ(ChargeUI::vipName(gamedata::VIPGMFIRST + 2), "GM2");
    EXPECT_EQ(ChargeUI::vipName(gamedata::VIPGMFIRST), "VIP12");
}

TEST_F(ChargeWindowTest, ThePrivilegeButtonBringsTheVipPageUpOverTheWindow) {
    PlayerData::get().vip = VipRecord{};
    ASSERT_TRUE(client_.tap("//Button_privilege"));
    client_.step();
    ASSERT_TRUE(client_.isShown(eUI::UI_VIPUI));
    ASSERT_FALSE(client_.order().empty());
    EXPECT_EQ(client_.order().front(), eUI::UI_VIPUI) << "drawn over the recharge window";
    // The page takes the touch: its own back button closes it and leaves the recharge window.
    ASSERT_TRUE(client_.tap("//Button_back"));
    // Closing is allowed to take some steps, so the test waits for it and then checks that the
    // recharge window below is still shown.
    EXPECT_TRUE(client_.runUntil([this] { return !client_.isOpen(eUI::UI_VIPUI); }, 2));
    EXPECT_TRUE(client_.isShown(eUI::UI_CHARGE));
}

// captionOf needs no window, so this runs without the fixture. Positions 1 and 12 are the ends of
// the table; 0 and 13 fall just outside it and give an empty text.
TEST(ChargeCaptions, ByListPositionAndEmptyPastTheTable) {
    EXPECT_EQ(ChargeUI::captionOf(1), "100000钻石");
    EXPECT_EQ(ChargeUI::captionOf(12), "25");
    EXPECT_EQ(ChargeUI::captionOf(13), "");
    EXPECT_EQ(ChargeUI::captionOf(0), "");
}

}  // namespace
