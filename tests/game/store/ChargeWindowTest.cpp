/*
 * Checks the recharge window from the goods list the server pushes to the cells, the order sent by
 * a buy button and the redraw after a successful charge. SetUp pushes four goods before opening
 * the window, and the tests then reach the cells by index through list() and cellPart. Cell
 * indexes and positions in the pushed list differ, because some goods get no cell: p6 is cell 0
 * but chargelist[1].
 */
#include "game/store/StoreFixture.h"

#include "app/ui/shenjiang_shop/ChargeUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

namespace {

class ChargeWindowTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The four goods cover one case each: a card, which is no diamond cell; p6 with a reward
        // and a description to clean; one with display 0; and p648 at its daily limit.
        pkt::SC_ChargeQueryGoods list;
        pkt::ChargeGoods card = goods("card30", 30);
        card.service = "zhouka";
        pkt::ChargeGoods hidden = goods("hidden", 128);
        hidden.display = 0;
        pkt::ChargeGoods limited = goods("p648", 648);
        limited.first_charge = 2;
        pkt::ChargeGoods six = goods("p6", 6);
        six.first_desc = "<font color='FFFF00'>\\首充双倍</font>";
        six.goodslist = {pkt::OneReward{54, 0, 60}};
        list.goodslist = {card, six, hidden, limited};
        push(PktType::SC_ChargeQueryGoods, list);
        // Taken after the push and before the window opens, so the difference counted later holds
        // just the queries that opening caused.
        queriesBefore_ = client_.sentCount(PktType::CS_ChargeQueryGoods);
        ASSERT_TRUE(client_.open(eUI::UI_CHARGE));
        client_.step();
    }
    std::size_t queriesBefore_ = 0;
    engine::ui::ListView* list() {
        return dynamic_cast<engine::ui::ListView*>(client_.find("//ListView_goods"));
    }
    engine::Node* cellPart(std::size_t index, std::string_view name) {
        return engine::ui::findByName(list()->getItem(index), "//" + std::string(name));
    }
};

TEST_F(ChargeWindowTest, ListsTheShownDiamondGoodsWithTheirListCaptionsAndMarks) {
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->getItemCount(), 2U) << "the card and the display-0 goods are not cells";
    auto* caption = dynamic_cast<engine::ui::Text*>(cellPart(0, "Label_caption"));
    ASSERT_NE(caption, nullptr);
    // Captions follow the 1-based position in the pushed list and not the cell: p6 is second and
    // p648 fourth, as the card and the hidden goods still take up positions.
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
    // The limited goods must be tapped first: lastOrderText reports the latest order, so its null
    // result means something only before the order for p6 is sent.
    ASSERT_TRUE(engine::ui::tap(*cellPart(1, "Button_buy")));
    EXPECT_TRUE(lastOrderText().is_null()) << "first_charge 2: the daily-limit tip, no order";
    ASSERT_TRUE(engine::ui::tap(*cellPart(0, "Button_buy")));
    EXPECT_EQ(lastOrderText().at("goods"), "p6");
}

TEST_F(ChargeWindowTest, AChargeSuccessRedrawsTheCellFromTheNewRecord) {
    pkt::SC_ChargeOk ok;
    ok.productname = "p6";
    // The new record carries no goodslist, so the award window checked below can only be fed by
    // the rewards of the record being replaced.
    ok.goods = goods("p6", 6);
    ok.goods.first_charge = 1;
    push(PktType::SC_ChargeOk, ok);
    EXPECT_FALSE(cellPart(0, "Image_first")->isVisible());
    EXPECT_EQ(shop().chargelist[1].first_charge, 1) << "the list itself holds the new record";
    EXPECT_TRUE(client_.isOpen(eUI::UI_CommonAwardTips)) << "the old record's rewards pop up";

    ok.productname = "unlisted";
    push(PktType::SC_ChargeOk, ok);
    EXPECT_EQ(list()->getItemCount(), 2U);
}

TEST(ChargeCaptions, ByListPositionAndEmptyPastTheTable) {
    // Positions start at 1 and the table ends at 12; both sides of that range give an empty
    // caption.
    EXPECT_EQ(ChargeUI::captionOf(1), "100000钻石");
    EXPECT_EQ(ChargeUI::captionOf(12), "25");
    EXPECT_EQ(ChargeUI::captionOf(13), "");
    EXPECT_EQ(ChargeUI::captionOf(0), "");
}

}  // namespace
