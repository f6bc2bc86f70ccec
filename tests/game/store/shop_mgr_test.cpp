/*
 * Tests the store's held data without its windows. Each test pushes server replies, then reads the
 * records through shop() and the events through the fixture's recorder. The order of the pushes is
 * often the point, as several replies act differently before the record they belong to has
 * arrived. The last two tests leave the fixture aside and check the countdown text and the
 * purchase price rule as plain functions.
 */
#include "game/store/StoreFixture.h"

#include "app/global/EVT.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/StoreVipPacket.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShenjiangShopEvents.h"

#include <vector>

namespace {

// A pool with its wait, the free draws used and their cap. The free draw is ready when cd is 0 and
// curcnt is still below maxcnt.
pkt::XBBaseInfo poolRecord(std::uint32_t cd, std::uint8_t curcnt, std::uint8_t maxcnt) {
    pkt::XBBaseInfo one;
    one.cd = cd;
    one.curcnt = curcnt;
    one.maxcnt = maxcnt;
    return one;
}

// A shop with a single item at position 3, so a purchase reply can either match it or miss it.
pkt::SC_OpenShop privateShop(std::uint8_t shoptype, std::uint8_t freetimes) {
    pkt::SC_OpenShop shop;
    shop.shoptype = shoptype;
    shop.freetimes = freetimes;
    shop.isrefresh = 1;
    pkt::ShopItem item;
    item.pos = 3;
    shop.item = {item};
    return shop;
}

// Price and total are the same in all entries. The tests tell entries apart by id and defineid and
// follow the change in buytimes.
pkt::StoreItem storeEntry(std::uint32_t id, std::uint32_t defineid, std::int16_t buytimes) {
    pkt::StoreItem one;
    one.id = id;
    one.defineid = defineid;
    one.price = 30;
    one.total = 5;
    one.buytimes = buytimes;
    return one;
}

TEST_F(StoreTest, ADrawReplyOpensTheResultThatItsCountCallsFor) {
    events_.listen({EVT::TENRESULT_OPEN, EVT::RECV_ZHAOJIANGRESULT});

    StoreUI::setIsZhaoJiang(true);
    // An empty hero list is a valid reply. It must lower the flag itself, because no result window
    // opens that could do so on closing.
    push(PktType::SC_ZhaoJiang, pkt::SC_ZhaoJiang{{}});
    EXPECT_FALSE(StoreUI::isZhaoJiang()) << "the daily limit frees the recruitment entries";
    EXPECT_EQ(events_.count(EVT::TENRESULT_OPEN) + events_.count(EVT::RECV_ZHAOJIANGRESULT), 0U);

    StoreUI::setIsZhaoJiang(true);
    push(PktType::SC_ZhaoJiang, pkt::SC_ZhaoJiang{{24531}});
    const auto single = events_.payloads<evt::RECV_ZHAOJIANGRESULT>();
    ASSERT_EQ(single.size(), 1U);
    EXPECT_EQ(single.front().defineid, 24531);
    // Kind 0 marks the result of a draw, as opposed to the composed hero that the same window can
    // show.
    EXPECT_EQ(single.front().kind, 0);
    EXPECT_TRUE(StoreUI::isZhaoJiang()) << "the single-result window clears it, not the reply";

    push(PktType::SC_ZhaoJiang, pkt::SC_ZhaoJiang{{11, 12}});
    const auto board = events_.payloads<evt::TENRESULT_OPEN>();
    ASSERT_EQ(board.size(), 1U) << "two ids already go to the board";
    EXPECT_EQ(board.front().heroes, (std::vector<std::uint32_t>{11, 12}));
}

TEST_F(StoreTest, FactionPrayersCountTheFreeOneApart) {
    struct Case {
        const char* name;
        std::uint8_t freecnt;
        std::size_t results;
        std::uint8_t curcnt;
        std::uint8_t freecntAfter;
    };
    // The faction pool starts with 2 prayers counted, and a freecnt of 0 means that the free one
    // is unused. A single prayer then spends it: freecnt goes to 1 and the count stays at 2. Ten
    // prayers are all paid, so the count rises to 12 and the free one is kept. With the free one
    // gone, a single prayer counts as the third.
    const Case cases[] = {
        {"free single prayer", 0, 1, 2, 1},
        {"ten prayers while the free one is ready", 0, 10, 12, 0},
        {"paid single prayer", 1, 1, 3, 1},
    };
    for (const Case& c : cases) {
        pkt::SC_XBBaseInfo pools;
        pools.xblist = {poolRecord(0, 0, 5), poolRecord(0, 0, 5), poolRecord(0, 2, 20)};
        pools.xblist[2].freecnt = c.freecnt;
        pools.xblist[2].lucky = 100;
        push(PktType::SC_XBBaseInfo, pools);
        pkt::SC_ZhaoJiang_zhenying prayer;
        // Each result brings 10 luck on top of the 100 held, whether free or paid, so ten prayers
        // end at 200.
        prayer.retlist.assign(c.results, pkt::OneZhenyingGet{1, 1, 10});
        push(PktType::SC_ZhaoJiang_zhenying, prayer);
        const pkt::XBBaseInfo* faction = shop().pool(PoolType::Shan);
        ASSERT_NE(faction, nullptr);
        EXPECT_EQ(faction->curcnt, c.curcnt) << c.name;
        EXPECT_EQ(faction->freecnt, c.freecntAfter) << c.name;
        EXPECT_EQ(faction->lucky, 100 + 10 * c.results) << c.name;
    }
}

TEST_F(StoreTest, FreeRefreshesChangeOnlyTheRecordOfTheirOwnShop) {
    push(PktType::S2C_OpenShop, privateShop(PrivateShopType::Normal, 2));
    events_.listen(EVT::SHOP_FREETIME_REFRESH);

    // The held record belongs to the ordinary shop, so this count must not be written into it. The
    // event is still sent.
    push(PktType::SC_ShopUpdate, pkt::SC_ShopUpdate{PrivateShopType::JueXing, 7});
    ASSERT_TRUE(shop().shopdata);
    EXPECT_EQ(shop().shopdata->freetimes, 2) << "the awakening shop's count is not the ordinary shop's";

    push(PktType::SC_ShopUpdate, pkt::SC_ShopUpdate{PrivateShopType::Normal, 4});
    EXPECT_EQ(shop().shopdata->freetimes, 4);
    EXPECT_EQ(events_.count(EVT::SHOP_FREETIME_REFRESH), 2U) << "the shop window hears both";

    // Drops the records, so the next update finds no shop to compare itself with and has to create
    // one.
    shop().reset();
    push(PktType::SC_ShopUpdate, pkt::SC_ShopUpdate{PrivateShopType::JueXing, 3});
    ASSERT_TRUE(shop().shopdata) << "an update before any record starts one";
    EXPECT_EQ(shop().shopdata->shoptype, PrivateShopType::JueXing);
    EXPECT_EQ(shop().shopdata->freetimes, 3);
}

TEST_F(StoreTest, APrivateShopPurchaseMarksItsPositionAndKeepsTheBalanceEvenWithoutIt) {
    push(PktType::S2C_OpenShop, privateShop(PrivateShopType::Normal, 0));
    events_.listen(EVT::REFRESH_ONE);
    push(PktType::SC_ShopBuyGoodsOk, pkt::SC_ShopBuyGoodsOk{PrivateShopType::Normal, 3, 90});
    // No item is held at position 5, so there is nothing to mark, but the balance of 80 is newer
    // than 90 and must still be stored. The event goes out for both replies.
    push(PktType::SC_ShopBuyGoodsOk, pkt::SC_ShopBuyGoodsOk{PrivateShopType::Normal, 5, 80});
    EXPECT_EQ(shop().shopdata->item.front().buycd, 1);
    EXPECT_EQ(shop().shopdata->mymoney, 80U);
    const auto refreshed = events_.payloads<evt::REFRESH_ONE>();
    ASSERT_EQ(refreshed.size(), 2U);
    EXPECT_EQ(refreshed.back().pos, 5);
}

TEST_F(StoreTest, AStorePurchaseReplyUpdatesTheIndexesAndTheListEntry) {
    events_.listen(EVT::REFRESH_STOREONE);
    // Without a store list there is nothing to bring up to date. The reply must neither create a
    // list nor announce a change.
    push(PktType::SC_StoreBuyOk, pkt::SC_StoreBuyOk{storeEntry(1, 100, 2)});
    EXPECT_FALSE(shop().storeHeld);
    EXPECT_EQ(events_.count(EVT::REFRESH_STOREONE), 0U) << "ignored before the store list";

    pkt::SC_StoreItem store;
    store.item = {storeEntry(1, 100, 3), storeEntry(2, 200, -1)};
    store.priceoff = 0.8F;
    push(PktType::SC_StoreItem, store);
    ASSERT_NE(shop().storedata.itemById(2), nullptr);
    EXPECT_EQ(shop().storedata.itemByDefineid(200)->id, 2);

    push(PktType::SC_StoreBuyOk, pkt::SC_StoreBuyOk{storeEntry(1, 100, 2)});
    // The list and the index are read separately, because a purchase has to update both. If one
    // were missed, the two would disagree on how often the item was bought.
    EXPECT_EQ(shop().storedata.item.front().buytimes, 2);
    EXPECT_EQ(shop().storedata.itemById(1)->buytimes, 2);

    // An unknown id is entered in both indexes while the list keeps its two entries, so a lookup
    // can find an item that a walk over the list does not.
    push(PktType::SC_StoreBuyOk, pkt::SC_StoreBuyOk{storeEntry(9, 900, 0)});
    EXPECT_EQ(shop().storedata.item.size(), 2U) << "an id the list lacks is not added to it";
    ASSERT_NE(shop().storedata.itemById(9), nullptr);
    ASSERT_NE(shop().storedata.itemByDefineid(900), nullptr);
    const auto refreshed = events_.payloads<evt::REFRESH_STOREONE>();
    ASSERT_EQ(refreshed.size(), 2U);
    EXPECT_EQ(refreshed.back().id, 9);
}

TEST_F(StoreTest, ClearKeepsTheGoodsListAndTheLastPoolAndTheGiftPartRunsOnlyOnceABoughtListCame) {
    events_.listen(EVT::SHOP_TOPREDSTATE);
    shop().updateStoreRedState();
    EXPECT_EQ(events_.count(EVT::SHOP_TOPREDSTATE), 0U) << "no pools, no bought list: both parts skipped";

    pkt::SC_ChargeQueryGoods list;
    list.goodslist = {goods("a", 6, 17), goods("b", 30, 35)};
    push(PktType::SC_ChargeQueryGoods, list);
    shop().zhaojiangtype = PoolType::JiPin;
    // Marks the gift of VIP 0 as bought, so the clear that follows has something to undo. It also
    // counts as the arrival of the bought list, which the gift part waits for.
    push(PktType::SC_StoreBuyVipData, pkt::SC_StoreBuyVipData{{0}});
    shop().clear();

    // The goods list outlives clear: id 35 still finds its entry, and an id that was never in it
    // gives null.
    ASSERT_NE(shop().getChargeDataById(35), nullptr);
    EXPECT_EQ(shop().getChargeDataById(35)->goods, "b");
    EXPECT_EQ(shop().getChargeDataById(99), nullptr);
    EXPECT_EQ(shop().zhaojiangtype, PoolType::JiPin);
    EXPECT_EQ(shop().pool(1), nullptr);

    shop().updateStoreRedState();
    const auto states = events_.payloads<evt::SHOP_TOPREDSTATE>();
    ASSERT_EQ(states.size(), 1U) << "only the gift part: the emptied pools count as absent";
    EXPECT_EQ(states.front().tab, 3);
    EXPECT_TRUE(states.front().on) << "after clear VIP 0 counts as unbought";
}

TEST_F(StoreTest, TheGoodPoolLightsTheRecruitmentMarkOnlyWithAFreeDrawLeft) {
    struct Case {
        std::uint32_t cd;
        std::uint8_t curcnt;
        bool on;
    };
    // Both conditions are needed. The first row has no wait and 0 of 5 used; the second has used
    // all 5, and the third still waits 10.
    const Case cases[] = {{0, 0, true}, {0, 5, false}, {10, 0, false}};
    events_.listen(EVT::SHOP_TOPREDSTATE);
    for (const Case& c : cases) {
        pkt::SC_XBBaseInfo pools;
        // The second pool waits 100, so it can't light the mark in place of the pool under test.
        // No bought list is pushed, so the gift part adds no state of its own.
        pools.xblist = {poolRecord(c.cd, c.curcnt, 5), poolRecord(100, 0, 5)};
        push(PktType::SC_XBBaseInfo, pools);
        shop().updateStoreRedState();
        const auto states = events_.payloads<evt::SHOP_TOPREDSTATE>();
        // The recorder keeps the events of earlier rows, which is why the last one is read and not
        // the first.
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back().on, c.on) << "cd " << c.cd << " curcnt " << c.curcnt;
    }
}

TEST_F(StoreTest, TheDayTimerLowersEachRunningCountdownOnce) {
    shop().updateCD();  // nothing held: no harm
    pkt::SC_XBBaseInfo pools;
    // The first pool is already at 0 and has to stay there, as 0 is what marks a ready free draw.
    // The second goes from 5 to 4. pool() counts from 1, so pool(1) is the first list entry.
    pools.xblist = {poolRecord(0, 0, 5), poolRecord(5, 0, 5)};
    push(PktType::SC_XBBaseInfo, pools);
    shop().updateCD();
    EXPECT_EQ(shop().pool(1)->cd, 0U);
    EXPECT_EQ(shop().pool(2)->cd, 4U);
}

TEST(StoreTimeText, CountdownsShowHoursUnwrapped) {
    // 90000 s is 25 hours and stays "25", with no days split off. A negative time is held at zero.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"}, {3661, "01:01:01"}, {90000, "25:00:00"}, {59, "00:00:59"}, {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(gettimestr(seconds), text) << seconds;
    }
}

TEST(StorePriceRule, TheLadderWalksWithinTheDiscountedBudgetAndTheFlatPriceDoesNot) {
    using Ladder = std::optional<std::vector<double>>;
    struct Case {
        const char* name;
        Ladder ladder;
        double price;
        double priceoff;
        double diamonds;
        std::int64_t wanted;
        std::int64_t first;
        std::int64_t count;
        std::int64_t total;
    };
    const Ladder ladder = std::vector<double>{10, 20, 30};
    // In the first row, 50 diamonds at 0.8 are worth 62.5, which covers 10 + 20 + 30, and 60 × 0.8
    // gives a total of 48. With 40 the worth is 50, so the third step, which would make 60, is out
    // of reach and two cost 24. The flat price ignores the 0.8: 100 pays three at 30, 90 in all.
    // The ladder is entered at the first purchase number, counted from 1, so 3 starts at the price
    // of 30 and 4 is past its end.
    const Case cases[] = {
        {"discounted budget pays all three", ladder, 0, 0.8, 50, 3, 1, 3, 48},
        {"budget of 50 pays two", ladder, 0, 0.8, 40, 3, 1, 2, 24},
        {"flat price, no discount", std::nullopt, 30, 0.8, 100, 5, 1, 3, 90},
        {"flat price capped at the wanted count", std::nullopt, 30, 1, 1000, 5, 1, 5, 150},
        {"ladder from the third purchase", ladder, 0, 1, 100, 3, 3, 1, 30},
        {"ladder used up", ladder, 0, 1, 100, 2, 4, 0, 0},
        {"no discount read as 0 is none", ladder, 0, 0, 30, 3, 1, 2, 30},
        {"nothing affordable", ladder, 0, 1, 5, 3, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const StoreUI::PurchaseNumber answer =
            StoreUI::priceRule(c.ladder, c.price, c.priceoff, c.diamonds, c.wanted, c.first);
        EXPECT_EQ(answer.count, c.count) << c.name;
        EXPECT_EQ(answer.total, c.total) << c.name;
    }
}

}  // namespace
