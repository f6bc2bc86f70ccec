// The trial shop and the pass-record tips over the devserver: the order of the goods, the prices and the
// sale tag, a purchase refused on the client for a short balance and one that goes through, and the tips
// window the server's record note opens.

#include "TrialsWindowFixture.h"

#include "app/public/SeaTrialsPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/train/TrainShopUI.h"
#include "app/ui/train/TrainTipsUI.h"
#include "app/ui/train/TrainWindowIds.h"

#include <gtest/gtest.h>

namespace trialswindows {
namespace {

// Checks the trial shop from its sorting rule up to a purchase through the window, and then the
// record tips. The first test hands rows made by good() to the static functions of TrainShopUI and
// puts the buy records straight into TrainDataPool, which it empties again because the pool is
// shared. The window tests open the shop by chapter id and read its table cells by row and widget
// name. good() writes the id to both spellings of the field, so code that reads either one finds
// the same good.
gamedata::SeaTrialsShopRow good(std::int64_t id, std::int64_t count, double disCount) {
    gamedata::SeaTrialsShopRow row;
    row.defineid = id;
    row.DefineID = id;
    row.Count = count;
    row.DisCount = disCount;
    return row;
}

TEST(TrialsShopOrder, GoodsOnSaleComeFirstByDiscountAndIdAndTheSaleTagIsInWholeHundredths) {
    // Good 1 is bought out, good 2 has one of two left, goods 3 and 4 are untouched.
    pkt::S2C_SeaTrialsBuyRecord bought;
    bought.List = {{1, 1}, {2, 1}};
    TrainDataPool::get().setCountList(bought);
    const std::vector<gamedata::SeaTrialsShopRow> rows{good(1, 1, 0.3), good(2, 2, 0.5), good(3, 1, 0.3),
                                                       good(4, 5, 0.3)};
    std::vector<const gamedata::SeaTrialsShopRow*> goods;
    // The rows go in backwards as 4, 3, 2, 1, so a sort that left equal discounts in input order
    // would put 4 before 3 and fail. The pointers refer into rows, which must outlive goods.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        goods.push_back(&*it);
    }
    // Good 1 has the same 0.3 discount as 3 and 4 but nothing left, so it drops behind even good 2
    // at 0.5.
    TrainShopUI::sortGoods(goods);
    std::vector<std::int64_t> order;
    for (const auto* row : goods) {
        order.push_back(row->defineid);
    }
    EXPECT_EQ(order, (std::vector<std::int64_t>{3, 4, 2, 1}))
        << "4 has more left than 3 but both are on sale";
    TrainDataPool::get().setCountList({});

    // 0.29 * 100 is slightly below 29 in a double, so cutting off the fraction would give 28; this
    // case holds the tag to rounding.
    for (const auto& [factor, tag] : std::vector<std::pair<double, std::int64_t>>{
             {0.3, 30}, {0.29, 29}, {0.75, 75}, {0.1, 10}, {1.0, 100}}) {
        EXPECT_EQ(TrainShopUI::saleTag(factor), tag) << factor;
    }
}

class TrialsShopTest : public TrialsWindowTest {
  protected:
    // A missing window is only a soft failure here and comes back as null, so callers assert the
    // pointer before they use it.
    std::shared_ptr<TrainShopUI> openShop(std::int64_t chapterId) {
        client.open(eUI::UI_Train_Shop, TrainShopUI::Args{.chapterId = chapterId});
        client.step();
        auto shop = client.window<TrainShopUI>(eUI::UI_Train_Shop);
        EXPECT_TRUE(shop);
        return shop;
    }
    // The widget of the row at `place` (from 1); null when the row is not built.
    engine::Node* widgetOf(TrainShopUI& shop, int place, const std::string& name) {
        // Table cells count from 0, so place 3 reads cell 2.
        engine::ui::TableViewCell* cell = shop.table()->cellAtIndex(static_cast<std::size_t>(place - 1));
        return cell == nullptr ? nullptr : LoginRoadFixture::under(*cell, name);
    }
    std::string text(TrainShopUI& shop, int place, const std::string& name) {
        auto* label = dynamic_cast<engine::ui::Text*>(widgetOf(shop, place, name));
        // The marker keeps a missing label apart from one that is there with no text.
        return label == nullptr ? std::string("(none)") : label->getString();
    }
    // A row that is not built also gives false, so the tests pair a hidden widget with a visible
    // one of the same row.
    bool shown(TrainShopUI& shop, int place, const std::string& name) {
        engine::Node* node = widgetOf(shop, place, name);
        return node != nullptr && node->isVisible();
    }
};

TEST_F(TrialsShopTest, ARowShowsBothPricesTheSaleTagAndThePurchasesLeft) {
    std::shared_ptr<TrainShopUI> shop = openShop(17005);
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->goods().size(), 3U);
    ASSERT_EQ(shop->goods()[2]->defineid, 13) << "equal discounts: by id";
    EXPECT_EQ(text(*shop, 3, "Text_oldprice"), "12000");
    // 12000 at a factor of 0.3 is 3600, and the same factor gives the 30 in the tag's picture
    // name.
    EXPECT_EQ(text(*shop, 3, "Text_price"), "3600");
    auto* tag = dynamic_cast<engine::ui::ImageView*>(widgetOf(*shop, 3, "Image_sale"));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->getRenderFile(), "activity/30.png");
    EXPECT_EQ(text(*shop, 3, "Text_left"), "限购1次");
    EXPECT_TRUE(shown(*shop, 3, "Button_buy"));
    EXPECT_FALSE(shown(*shop, 3, "Image_soldout"));
}

TEST_F(TrialsShopTest, AShortBalanceOpensTheNotEnoughWindowAndAnExactOneBuys) {
    std::shared_ptr<TrainShopUI> shop = openShop(17001);
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->goods().size(), 2U);
    ASSERT_EQ(shop->goods()[0]->defineid, 1);
    // 149 is one short of the price. An ASSERT inside setUnbind leaves only that helper, so the
    // wrapper is what stops the test.
    ASSERT_NO_FATAL_FAILURE(setUnbind(149));
    engine::Node* buy = widgetOf(*shop, 1, "Button_buy");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(engine::ui::tap(*buy));
    EXPECT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_ShopGoldNotEnough); }));
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER)) << "nothing was sent";
    ASSERT_TRUE(idle());
    EXPECT_DOUBLE_EQ(roleState().money[kUnbind], 149);
    client.close(eUI::UI_ShopGoldNotEnough);
    client.step();

    // The balance now equals the price, so the purchase must pass and leave exactly zero on the
    // server.
    ASSERT_NO_FATAL_FAILURE(setUnbind(150));
    ASSERT_TRUE(engine::ui::tap(*widgetOf(*shop, 1, "Button_buy")));
    ASSERT_TRUE(idle());
    EXPECT_EQ(TrainDataPool::get().getCountByList(1), 1);
    EXPECT_DOUBLE_EQ(roleState().money[kUnbind], 0);
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonAwardTips));
    EXPECT_TRUE(shown(*shop, 1, "Image_soldout")) << "the row is redrawn at its limit";
    EXPECT_FALSE(shown(*shop, 1, "Button_buy"));
    EXPECT_EQ(shop->goods()[0]->defineid, 1) << "no new order while the shop stays open";

    client.close(eUI::UI_Train_Shop);
    client.step();
    // Only a newly opened shop sorts again: good 1, just bought to its limit, moves from the first
    // row to the second.
    shop = openShop(17001);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->goods()[0]->defineid, 2) << "the sold-out good goes last";
    EXPECT_TRUE(shown(*shop, 2, "Image_soldout"));
}

TEST_F(TrialsShopTest, TheRecordNoteOpensTheTipsOfItsKindAndATapClosesThem) {
    pkt::SeaTrialsPassRecord record;
    record.CheckPointID = kFirstStage;
    struct Case {
        std::uint32_t updateType;
        const char* title;
        std::int64_t text;
    };
    // Types 0 and 1 share the strongest title and text, while 2 and 7 both give the extreme one,
    // so the second kind is not tied to the single value 2.
    for (const Case& c : {Case{0, TrainTipsUI::kStrongestTitle, TrainTipsUI::kTextStrongest},
                          Case{1, TrainTipsUI::kStrongestTitle, TrainTipsUI::kTextStrongest},
                          Case{2, TrainTipsUI::kExtremeTitle, TrainTipsUI::kTextExtreme},
                          Case{7, TrainTipsUI::kExtremeTitle, TrainTipsUI::kTextExtreme}}) {
        ASSERT_TRUE(devserver::trials::pushRecordSet(server, c.updateType, record));
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_Train_Tips); })) << c.updateType;
        auto* title = dynamic_cast<engine::ui::ImageView*>(client.find("//Image_title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getRenderFile(), c.title) << c.updateType;
        EXPECT_EQ(client.text("//Text_desc"), GlobalFun::getConsStr(c.text)) << c.updateType;
        // The window has to be gone before the next case, or its wait would be met by the tips
        // already on screen.
        ASSERT_TRUE(client.tap("//Panel_Bg"));
        client.step();
        EXPECT_FALSE(client.isOpen(eUI::UI_Train_Tips)) << c.updateType;
    }
}

}  // namespace
}  // namespace trialswindows
