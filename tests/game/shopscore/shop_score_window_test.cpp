// The currency shop window over pushed replies: the buy-count forms of the arena prestige shop and the guild
// shop's timed tab with its stock, countdown and one-piece purchase.

#include "game/msgs/MsgsFixture.h"

#include "app/public/FactionShopPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shopscore/ShopMarket.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"
#include "app/ui/shopscore/ShopScoreUI.h"

namespace {

// Drives the shop window from pushed replies and reads back what a player would see: the listed
// goods, the line under each one and whether its button works. A test first sets the server
// records, balances and conditions, then opens the shop through `open`, because the cells are
// drawn from the state held at that time. Later changes show after a tab press, a purchase reply
// or a new opening.
class ShopScoreWindowTest : public MsgsTest {
  protected:
    void SetUp() override {
        MsgsTest::SetUp();
        PlayerData::get().level = 60;
    }
    // Plays both halves of opening: the request notes the wanted tab, then the reply brings the
    // remaining purchases and the window is fetched. Goods missing from `left` are not sold out;
    // they show their full limit.
    std::shared_ptr<ShopScoreUI> open(ShopType type, int tab, std::vector<pkt::OneBuyItem> left = {}) {
        openMarket(toInt(type), tab);
        push(PktType::SC_OpenMarket, pkt::SC_OpenMarket{toInt(type), std::move(left)});
        return client_.window<ShopScoreUI>(eUI::UI_SHOPSCORE);
    }
};

TEST_F(ShopScoreWindowTest, TheArenaRewardTabShowsTheRankLockEvenWithPurchasesLeft) {
    push(PktType::SC_ShopDataInit, pkt::SC_ShopDataInit{{{toInt(ShopType::Arena), 0, {}, {}}}});
    PlayerData::get().MoneyBag[MoneyType::sw] = 5000;
    ShopScore::condSources().arenaBestRank = [] { return std::int64_t{600}; };
    // Goods 3 has one purchase left and goods 4 none. That separates the two locks: goods 3 is
    // held back by the rank alone, while goods 4 reports its used-up count.
    const auto shop = open(ShopType::Arena, 2, {{3, 1}, {4, 0}});
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->subType(), 2);
    EXPECT_EQ(shop->shownGoods(), (std::vector<std::int64_t>{3, 4})) << "the sold-out goods goes last";
    EXPECT_EQ(shop->buyLineOf(3), "竞技场最高排名500名可购买") << "best rank 600 misses cond 500";
    EXPECT_FALSE(shop->canPress(3));
    EXPECT_EQ(shop->buyLineOf(4), "今日购买次数已用完") << "sold out, whatever its condition";

    ShopScore::condSources().arenaBestRank = [] { return std::int64_t{500}; };
    // Changing the rank source does not redraw anything by itself. Pressing the tab already shown
    // makes the cells ask for the condition again.
    shop->onClickBtn(2);
    EXPECT_EQ(shop->buyLineOf(3), "剩余购买次数：1") << "one-time goods leave out the day";
    EXPECT_TRUE(shop->canPress(3));
}

TEST_F(ShopScoreWindowTest, TheGuildTimedTabSellsTheStockThePlayerMayStillBuy) {
    push(PktType::SC_ShopDataInit, pkt::SC_ShopDataInit{{{toInt(ShopType::JTSD), 0, {}, {}}}});
    // Guild level 2 is one short of what goods 9 needs, so that goods stays locked although it has
    // stock.
    g_getLegionActor().setLv(2);
    PlayerData::get().MoneyBag[MoneyType::unbind] = 1000;
    // Each entry is goods, guild stock and purchases left to the player. Goods 5 has stock 0 but
    // one purchase left, so its button is off while its line still says 1.
    push(PktType::SC_FactionShopOpenRet, pkt::SC_FactionShopOpenRet{0, 0, {{1, 3, 1}, {5, 0, 1}, {9, 2, 1}}});
    const auto shop = open(ShopType::JTSD, 3);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->subType(), 3);
    EXPECT_EQ(shop->shownGoods().size(), 3u) << "the rows the stock names";
    EXPECT_TRUE(shop->canPress(1));
    EXPECT_FALSE(shop->canPress(5)) << "the guild's stock is gone";
    EXPECT_EQ(shop->buyLineOf(5), "可购买次数：1");
    EXPECT_FALSE(shop->canPress(9));
    EXPECT_EQ(shop->buyLineOf(9), "公会等级3级可购买");
    EXPECT_FALSE(shop->refreshLine().empty()) << "the refresh countdown runs";

    shop->ActionCallback(1);
    EXPECT_TRUE(client_.isShown(eUI::UI_ShopUnbindPurchase));
    shop->purchase(1, {});
    const auto buy = client_.lastSent<pkt::CS_FactionShopBuy>(PktType::CS_FactionShopBuy);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->itemid, 1u);
    // The guild stock drops from 3 to 2 and the player's own count from 1 to 0. Pieces remain in
    // the guild, so it is the player's count that disables the button.
    push(PktType::SC_FactionShopBuyRet, pkt::SC_FactionShopBuyRet{0, 1, 2, 0});
    EXPECT_FALSE(shop->canPress(1)) << "the cell is redrawn from the new stock";
    EXPECT_EQ(shop->buyLineOf(1), "已无购买次数");
    EXPECT_TRUE(ShopMarket::get().marketLeftList[ShopType::JTSD].empty())
        << "the timed tab leaves the counts alone";
}

TEST_F(ShopScoreWindowTest, TheGuildNewGoodsMarkShowsUntilTheTimedTabIsVisited) {
    push(PktType::SC_ShopDataInit, pkt::SC_ShopDataInit{{{toInt(ShopType::JTSD), 0, {}, {}}}});
    pkt::SC_FactionBaseInfo info;
    info.redpoint_shop = 1;
    g_getLegionActor().setBaseInfo(info);
    // Opening on tab 1 must leave the mark standing; the press on tab 3 below is what removes it.
    ASSERT_TRUE(open(ShopType::JTSD, 1));
    EXPECT_TRUE(client_.find("//Image_xstips")->isVisible()) << "new timed goods reported";
    EXPECT_FALSE(client_.find("//Image_sztips")->isVisible()) << "no outfit mark in this client";
    client_.window<ShopScoreUI>(eUI::UI_SHOPSCORE)->onClickBtn(3);
    EXPECT_FALSE(client_.find("//Image_xstips")->isVisible());
    EXPECT_FALSE(g_getLegionActor().getShopXinShi()) << "the guild learns the shop was visited";
    // Going back to tab 1 shows that the mark stays away and is not merely hidden while the timed
    // tab is open.
    client_.window<ShopScoreUI>(eUI::UI_SHOPSCORE)->onClickBtn(1);
    EXPECT_FALSE(client_.find("//Image_xstips")->isVisible());

    client_.close(eUI::UI_SHOPSCORE);
    ASSERT_TRUE(open(ShopType::Arena, 1));
    EXPECT_FALSE(client_.find("//Image_xstips")->isVisible()) << "the guild shop's mark only";
}

TEST_F(ShopScoreWindowTest, ShopsWithTheirOwnRuleDrawTheirCellsByIt) {
    push(PktType::SC_ShopDataInit, pkt::SC_ShopDataInit{{{toInt(ShopType::RongYu), 0, {}, {}},
                                                         {toInt(ShopType::SOULWP), 0, {}, {}},
                                                         {toInt(ShopType::TEAMPVPSD), 0, {}, {}}}});
    PlayerData::get().MoneyBag[MoneyType::rongyubi] = 1000;
    PlayerData::get().MoneyBag[MoneyType::teampvpjf] = 1000;

    // Only goods 1 is listed, with nothing left. Goods 2 is not in the list and so shows its whole
    // limit of 10.
    auto shop = open(ShopType::RongYu, 1, {{1, 0}});
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->canPress(1)) << "nothing left also disables the honour shop's button";
    EXPECT_EQ(shop->buyLineOf(1), "今日已售完");
    EXPECT_FALSE(shop->canPress(2)) << "its second price is 10 of item 40049, none held";
    EXPECT_EQ(shop->buyLineOf(2), "今日剩余购买次数：10");

    // Set before opening, so that the cells are drawn for this level.
    PlayerData::get().level = 80;
    shop = open(ShopType::SOULWP, 1, {{2, 0}});
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->shopType(), ShopType::SOULWP);
    EXPECT_FALSE(shop->buyShown(2)) << "a sold-out soul-weapon goods has no button";
    EXPECT_EQ(shop->buyLineOf(2), "");
    EXPECT_TRUE(shop->buyShown(1));
    EXPECT_EQ(shop->buyLineOf(1), "今日剩余购买次数：5");

    // Level 70 lies below the 80 that goods 2 asks for, so goods 2 is listed but locked, while
    // goods 1 can be bought.
    PlayerData::get().level = 70;
    shop = open(ShopType::TEAMPVPSD, 1);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->shownGoods(), (std::vector<std::int64_t>{1, 2})) << "goods above the level stay listed";
    EXPECT_EQ(shop->buyLineOf(2), "到达80级可购买");
    EXPECT_FALSE(shop->canPress(2));
    EXPECT_TRUE(shop->canPress(1));
}

}  // namespace
