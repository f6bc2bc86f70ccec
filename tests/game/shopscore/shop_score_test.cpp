// The currency shops on the in-memory connection: the purchase check's seven reasons across shop kinds, the
// guild timed tab's refresh, the registry's open road and the prepaid card entry.

#include "game/msgs/MsgsFixture.h"

#include "app/public/FactionShopPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/StoreVipPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"
#include "app/ui/shopscore/OfficialCharge.h"
#include "app/ui/shopscore/ShopMarket.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"
#include "app/ui/shopscore/ShopScoreRules.h"
#include "app/ui/shopscore/ShopscoreWindowIds.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <deque>

namespace {

// Checks the shop rules mostly without a window: a test pushes server replies through the
// inherited connection or fills the data pools directly, then asks the shop manager, the price
// helpers or the list of sent packets. The pools, the player record and the condition sources are
// shared singletons, so a test first sets the values its expectation rests on. The awaited charge
// order is shared in the same way and is cleared before and after each test, because the card
// tests end with one still open. OfficialCardTest builds on this fixture and drives the card
// window down to the JSON order it sends.
class ShopScoreTest : public MsgsTest {
  protected:
    void SetUp() override {
        MsgsTest::SetUp();
        chargeMsg::clearPending();
    }
    void TearDown() override {
        chargeMsg::clearPending();
        MsgsTest::TearDown();
    }
    // Fills one shop's record in field order: shop type, cond, goods bought today, goods bought in
    // all. A pair is goods and count, so {{1, 10}} as the third argument means that goods 1 was
    // bought ten times today.
    static pkt::ShopDataInitOneShop shop(ShopType type, std::uint32_t cond,
                                         std::vector<pkt::ShopDataInitOneItem> today,
                                         std::vector<pkt::ShopDataInitOneItem> total) {
        return {toInt(type), cond, std::move(today), std::move(total)};
    }
    ShopScoreDataMgr& pool() { return ShopScoreDataMgr::get(); }
    // The mine's pool as the mine data leaves it, which the shops read directly.
    static void mineAtLayer(std::uint32_t layer) {
        pkt::SC_SMMine mine;
        mine.CurrLayer = layer;
        KuangDongDataPoll::get().setSMKDData(mine);
    }
};

// The cases share one pushed record list and one table of expectations. A case must pass the
// earlier checks to reach the reason it names, which is why many of them arrange more than the one
// value that fails.
TEST_F(ShopScoreTest, ThePurchaseCheckGivesTheFirstFailingReasonByShopKind) {
    // JFSD goods 1 has one purchase in all and none today, which leads to reason 3. SZRQ goods 1
    // has ten in both lists, which leads to reason 4. Liuli and HORSE get no record, yet their
    // cases reach the price checks, so a missing record does not refuse a purchase by itself.
    push(PktType::SC_ShopDataInit,
         pkt::SC_ShopDataInit{{shop(ShopType::Arena, 0, {}, {}), shop(ShopType::JFSD, 0, {}, {{1, 1}}),
                               shop(ShopType::SZRQ, 0, {{1, 10}}, {{1, 10}}),
                               shop(ShopType::SMKD, 0, {}, {})}});
    ASSERT_TRUE(pool().ServerDataList.has_value());
    // A goods whose third price is an item (no sample table has one).
    static std::deque<gamedata::ShopGoodsRow> extra;
    gamedata::ShopGoodsRow& third = extra.emplace_back();
    third.defineid = 1;
    third.tabno = 1;
    // The first two prices are 1 bind each, which the case's balance of 10 covers, so the check
    // gets as far as the third price. That one asks for 100 of item 40049, none is held, and the
    // answer is reason 7.
    third.mtype1 = RewardType::bind;
    third.mnum1 = 1;
    third.mtype2 = RewardType::bind;
    third.mnum2 = 1;
    third.mtype3 = RewardType::commodity;
    third.mid3 = 40049;
    third.mnum3 = 100;
    pool().replaceTab(ShopType::HORSE, 1, {&third});

    // One purchase question. `arrange` runs after the loop has restored the defaults, so it states
    // only what differs from them. `expected` holds the verdict and the reason, with reason 0 for
    // a purchase that is allowed.
    struct Case {
        const char* what;
        ShopType shop;
        std::int64_t tab;
        std::int64_t goods;
        std::function<void()> arrange;
        ShopBuyCheck expected;
    };
    PlayerData& player = PlayerData::get();
    // For the arena a smaller rank is better: 500 meets cond 500 and 501 misses it with reason 1.
    // Rank 0 stands for a rank not yet received and passes, so it must not be compared as if it
    // were the best rank.
    const std::vector<Case> cases{
        {"arena rank 500 meets cond 500",
         ShopType::Arena,
         2,
         3,
         [&] { ShopScore::condSources().arenaBestRank = [] { return std::int64_t{500}; }; },
         {true, 0}},
        {"arena rank 501 misses cond 500",
         ShopType::Arena,
         2,
         3,
         [&] { ShopScore::condSources().arenaBestRank = [] { return std::int64_t{501}; }; },
         {false, 1}},
        {"arena rank 0 (not received) passes",
         ShopType::Arena,
         2,
         3,
         [&] { ShopScore::condSources().arenaBestRank = [] { return std::int64_t{0}; }; },
         {true, 0}},
        {"mine needlevel reads the VIP level",
         ShopType::SMKD,
         1,
         1,
         [&] {
             // Layer 10 gets past the layer check that layer 9 fails in the next case, so the
             // refusal here comes from the VIP level.
             mineAtLayer(10);
             // A character level of 80 with no VIP record is still refused with reason 2. Reading
             // the character level for the mine's needlevel would break this case.
             player.level = 80;
         },
         {false, 2}},
        {"mine layer below cond", ShopType::SMKD, 1, 1, [&] { mineAtLayer(9); }, {false, 1}},
        {"one-time goods bought once in all", ShopType::JFSD, 1, 1, [] {}, {false, 3}},
        {"daily limit used up", ShopType::SZRQ, 1, 1, [] {}, {false, 4}},
        {"first price short",
         ShopType::SZRQ,
         1,
         2,
         [&] { player.MoneyBag[MoneyType::zg] = 299; },
         {false, 5}},
        {"second price short",
         ShopType::SMKD,
         1,
         8,
         [&] {
             // The layer must be high enough for goods 8, or reason 1 would come before the prices
             // are looked at.
             mineAtLayer(30);
             // This balance covers the first price, since the expected reason is 6 and not 5. The
             // empty unbind balance below is what makes the second price fail.
             player.MoneyBag[MoneyType::jinli] = 18050;
             player.MoneyBag[MoneyType::unbind] = 0;
         },
         {false, 6}},
        {"free second price passes at balance 0",
         ShopType::Liuli,
         1,
         1,
         [&] {
             // Five liulibi pay the first price. The second price is free, so an unbind balance of
             // 0 must not count as short.
             player.MoneyBag[MoneyType::liulibi] = 5;
             player.MoneyBag[MoneyType::unbind] = 0;
         },
         {true, 0}},
        {"third price judged by its own item",
         ShopType::HORSE,
         1,
         1,
         [&] { player.MoneyBag[MoneyType::bind] = 10; },
         {false, 7}},
    };
    for (const Case& c : cases) {
        // Rank 0 lets the arena condition pass unless a case sets its own rank. Sources, mine data
        // and player values outlive an iteration, so without these resets layer 30 or a changed
        // balance would reach the next case.
        ShopScore::condSources().arenaBestRank = [] { return std::int64_t{0}; };
        KuangDongDataPoll::get().reset();
        // The whole bag is replaced, not topped up. Currencies not listed here, such as unbind,
        // liulibi and bind, are therefore gone until a case adds them.
        player.MoneyBag = {{MoneyType::sw, 5000},
                           {MoneyType::zg, 5000},
                           {MoneyType::jf, 100000},
                           {MoneyType::jinli, 100000}};
        player.level = 50;
        player.vip.reset();
        // Must come after the defaults above, which would otherwise overwrite what the case sets.
        c.arrange();
        const ShopBuyCheck got = pool().CanBuyByDefined(c.shop, c.tab, c.goods);
        EXPECT_EQ(got.ok, c.expected.ok) << c.what;
        EXPECT_EQ(got.reason, c.expected.reason) << c.what;
    }
}

// The two empty answers are checked before anything is stored, so the order of steps matters.
// EXPECT_FALSE on an optional asks whether a value is present; a stored 0 would count as present.
TEST_F(ShopScoreTest, TheThresholdSourcesReadTheTowerAndMinePoolsOnceTheirDataArrived) {
    // The shops read the tower's and the mine's pools directly.
    EXPECT_FALSE(ShopScore::towerStars()) << "before the tower's layer data the shop record's cond decides";
    EXPECT_FALSE(ShopScore::mineLayer()) << "before the mine data no layer is reached";
    pkt::SC_Sjzd_GetAllLayerInfo tower;
    tower.maxstar = 42;
    Shen_JZDProtocol::get().SJZDinitData(tower);
    pkt::SC_SMMine mine;
    mine.CurrLayer = 7;
    KuangDongDataPoll::get().setSMKDData(mine);
    // Comparing with a filled optional makes a missing value a plain test failure, where
    // dereferencing an empty one would be undefined.
    EXPECT_EQ(ShopScore::towerStars(), std::optional<std::int64_t>(42));
    EXPECT_EQ(ShopScore::mineLayer(), std::optional<std::int64_t>(7));
    EXPECT_EQ(ShopScore::teamHonour(), 0) << "no pool holds it yet";
    EXPECT_EQ(ShopScore::condSources().infiniteRecharge(), 0);
}

TEST_F(ShopScoreTest, TheAwardAskReadsTheHighestTabAndNeverTheWarMeritShop) {
    push(PktType::SC_ShopDataInit,
         pkt::SC_ShopDataInit{{shop(ShopType::SZRQ, 0, {}, {}), shop(ShopType::JTSD, 0, {}, {})}});
    // Ample balances keep the prices from being the cause of a refusal, which leaves the guild
    // level and the shop's own rule to decide.
    PlayerData::get().MoneyBag = {
        {MoneyType::zg, 100000}, {MoneyType::jtgx, 100000}, {MoneyType::unbind, 100000}};
    ShopScore::condSources().guildLevel = [] { return std::int64_t{1}; };
    // The control for the next line: the goods can be bought, so the missing mark comes from the
    // shop and not from a failed purchase check.
    EXPECT_TRUE(pool().CanBuyByDefined(ShopType::SZRQ, 1, 1));
    EXPECT_FALSE(pool().CanGetAward(Enum_Shop::moshen)) << "buyable goods, still no mark";
    EXPECT_FALSE(pool().CanGetAward(Enum_Shop::juntuan)) << "tab 4 needs guild level 2; tab 1 is not asked";
    // Only the guild level changes between the two juntuan questions, so the answer turning true
    // is due to it alone.
    ShopScore::condSources().guildLevel = [] { return std::int64_t{2}; };
    EXPECT_TRUE(pool().CanGetAward(Enum_Shop::juntuan));
    EXPECT_FALSE(pool().CanGetAward(Enum_Shop::zhengba)) << "no server record";
}

TEST_F(ShopScoreTest, TheGuildTimedTabCountsDownToTheNextRefreshHour) {
    // Builds a moment on 28 December 2026: tm_year counts from 1900 and tm_mon from 0. mktime
    // reads the fields as local time, and tm_isdst of -1 leaves the choice of daylight saving to
    // the library.
    const auto at = [](int hour, int minute) {
        std::tm day{};
        day.tm_year = 126;
        day.tm_mon = 11;
        day.tm_mday = 28;
        day.tm_hour = hour;
        day.tm_min = minute;
        day.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&day));
    };
    struct Case {
        int hour;
        int minute;
        std::int64_t seconds;
    };
    // The waits show 9:00, 12:00 and 21:00 among the refresh hours. A time exactly on one counts
    // to the next: 9:00 gives three hours, not 0. After 21:00 the count crosses midnight, so 23:30
    // gives nine and a half hours to 9:00.
    const Case cases[] = {{8, 30, 1800},      {9, 0, 3 * 3600},          {20, 59, 60},
                          {21, 0, 12 * 3600}, {23, 30, 9 * 3600 + 1800}, {0, 0, 9 * 3600}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShopScore::secondsToGuildRefresh(at(c.hour, c.minute)), c.seconds)
            << c.hour << ":" << c.minute;
    }
}

TEST_F(ShopScoreTest, TheQuantityDialogIsLoweredToWhatTheHoldingsPay) {
    // One piece costs 100 sw and 3 of item 40049. Holdings of 750 and 21 pay for 7 pieces by
    // either price (750 / 100 rounded down, 21 / 3), so the 50 asked for become 7 and the totals
    // 700 and 21.
    const std::vector<ShopScore::PriceEntry> prices{{MoneyType::sw, 0, 100},
                                                    {RewardType::commodity, 40049, 3}};
    const auto quote = ShopScore::calPrice(prices, 50, [](const ShopScore::PriceEntry& one) {
        return one.type == RewardType::commodity ? 21.0 : 750.0;
    });
    EXPECT_EQ(quote.count, 7);
    EXPECT_EQ(quote.totals, (std::vector<double>{700, 21}));
    // The short form divides by 10,000 and keeps the decimals, so 1,234,567 reads 123.4567万. It
    // does not start at 10,000, as 999,999 is still written out in full.
    EXPECT_EQ(ShopScore::bundleCountText(1'500'000), "150万");
    EXPECT_EQ(ShopScore::bundleCountText(1'234'567), "123.4567万");
    EXPECT_EQ(ShopScore::bundleCountText(999'999), "999999");
}

TEST_F(ShopScoreTest, TheArenaShopAsksForTheRankFirstAndTheGmShopReplyAfterABuyAllOpensNothing) {
    // Packets sent before this point are counted first, so the indexes below point at what
    // openMarket sends.
    const std::size_t before = sentSinceStart().size();
    openMarket(toInt(Enum_Shop::shengwang));
    const std::vector<std::uint16_t> sent = sentSinceStart();
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(sent[before], packetId(PktType::C2S_ArenaRank));
    EXPECT_EQ(sent[before + 1], packetId(PktType::CS_OpenMarket));

    // The listener must be in place before the reply is pushed, because the event fires while the
    // reply is handled.
    events_.listen(EVT::GMSHIP_BUYALL_SUCC);
    GmShopData::get().isBuyAll = true;
    push(PktType::SC_OpenMarket, pkt::SC_OpenMarket{toInt(ShopType::GMSHOP), {{1, 2}}});
    EXPECT_EQ(events_.count(EVT::GMSHIP_BUYALL_SUCC), 1u);
    EXPECT_FALSE(client_.isOpen(eUI::UI_GMSHOP_MIANUI));
    ASSERT_EQ(GmShopData::get().buylist.size(), 1u);
    EXPECT_EQ(GmShopData::get().buylist.front().left, 2u);
}

TEST_F(ShopScoreTest, OpeningSetsTheTabAndTheReplyReplacesTheRemainingPurchases) {
    // Old counts are planted so that the empty reply further down has something to clear.
    ShopMarket::get().marketLeftList[ShopType::KFSD] = {{1, 1}, {3, 0}};
    openMarket(toInt(Enum_Shop::zhengba));
    EXPECT_EQ(ShopMarket::get().pendingMarketTab, 1);
    ASSERT_TRUE(client_.lastSent<pkt::CS_OpenMarket>(PktType::CS_OpenMarket));
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionShopOpen), 0u);
    openMarket(toInt(Enum_Shop::juntuan), 3);
    EXPECT_EQ(ShopMarket::get().pendingMarketTab, 3);
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionShopOpen), 1u)
        << "the guild shop also asks for its timed stock";

    push(PktType::SC_OpenMarket, pkt::SC_OpenMarket{toInt(ShopType::KFSD), {}});
    EXPECT_TRUE(ShopMarket::get().marketLeftList[ShopType::KFSD].empty()) << "an empty list clears the shop";

    // In field order: result 4, goods 9, guild stock 0, and 1 purchase left to the player. The
    // nonzero result does not stop the record from being stored.
    push(PktType::SC_FactionShopBuyRet, pkt::SC_FactionShopBuyRet{4, 9, 0, 1});
    // Asked before the lookup below, since operator[] would insert a default entry for a missing
    // goods.
    ASSERT_EQ(ShopMarket::get().factionShopStock.count(9), 1u);
    EXPECT_EQ(ShopMarket::get().factionShopStock[9].myleftnum, 1u) << "sold out still updates the record";
    push(PktType::SC_FactionShopOpenRet, pkt::SC_FactionShopOpenRet{1, 0, {}});
    EXPECT_EQ(ShopMarket::get().factionShopStock.count(9), 1u) << "a refused open keeps the stock";
}

class OfficialCardTest : public ShopScoreTest {
  protected:
    // Opens the card window for pay way 3. The code passed here comes back in the sent order as
    // frpId.
    std::shared_ptr<OfficialChargeCard> openCard(const std::string& code) {
        pkt::ChargeGoods goods;
        goods.goods = "dev.product.600";
        goods.worth_money = 6;
        client_.open(eUI::UI_OfficialChargeCard, OfficialChargeCard::Args{goods, 3, code});
        return client_.window<OfficialChargeCard>(eUI::UI_OfficialChargeCard);
    }
    // Orders travel as JSON messages under this packet id, so they are counted by id. Tests
    // compare the count with an earlier one.
    std::size_t ordersSent() {
        std::size_t count = 0;
        for (const std::uint16_t id : client_.sentIds()) {
            count += id == packetId(EScriptPacketType::EPacket_CS_Login) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(OfficialCardTest, ACardEntryWithAnEmptyFieldSendsNothing) {
    const auto card = openCard("HVCARD");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->passwordBox()->isPassword()) << "the password is masked";
    struct Case {
        const char* amount;
        const char* serial;
        const char* password;
    };
    // Each case leaves out a different one of the three fields. The card is reused, so the loop
    // sets the fields anew each time and nothing typed for one case fills a gap in the next.
    const Case cases[] = {{"", "123", "456"}, {"50", "", "456"}, {"50", "123", ""}};
    const std::size_t before = ordersSent();
    for (const Case& c : cases) {
        card->amountBox()->setText(c.amount);
        card->serialBox()->setText(c.serial);
        card->passwordBox()->setText(c.password);
        card->confirm();
    }
    EXPECT_EQ(ordersSent(), before);
    EXPECT_FALSE(chargeMsg::pendingGoods().has_value());
}

TEST_F(OfficialCardTest, TheFifthCardSendsItsFieldsAsTypedAndKeepsNoneOfThem) {
    const auto card = openCard("HVCARD");
    ASSERT_TRUE(card);
    card->amountBox()->setText("50");
    // A quote here and a backslash in the password are characters JSON must escape. Parsing the
    // message back to the same text shows that the fields are escaped and not pasted in raw.
    card->serialBox()->setText("1234\"5678");
    card->passwordBox()->setText("pw\\1");
    card->confirm();
    const auto sent =
        client_.lastSent<pkt::CS_PacketJsonMessage>(packetId(EScriptPacketType::EPacket_CS_Login));
    ASSERT_TRUE(sent);
    const nlohmann::json order = nlohmann::json::parse(sent->jsonstr);
    EXPECT_EQ(order["payWay"], 3);
    EXPECT_EQ(order["dataJson"]["ext"],
              (nlohmann::json{
                  {"cardAmt", "50"}, {"cardNo", "1234\"5678"}, {"cardPwd", "pw\\1"}, {"frpId", "HVCARD"}}));
    EXPECT_EQ(order["nonce"], chargeMsg::pendingNonce()) << "the answer must match this request";
    EXPECT_EQ(card->serialBox()->getText(), "");
    EXPECT_EQ(card->passwordBox()->getText(), "");
}

TEST_F(OfficialCardTest, WaysOneTwoAndFourSendTheirOwnDataOnly) {
    pkt::ChargeGoods goods;
    goods.goods = "dev.product.600";
    for (const int way : {1, 2, 4}) {
        // Clears the order of the previous way, so each way is tried with nothing pending.
        chargeMsg::clearPending();
        chargeMsg::requestOfficialOrder(
            goods, way,
            way == 4 ? std::optional<nlohmann::json>(nlohmann::json{{"ext", {{"openid", ""}}}})
                     : std::nullopt);
        const auto sent =
            client_.lastSent<pkt::CS_PacketJsonMessage>(packetId(EScriptPacketType::EPacket_CS_Login));
        ASSERT_TRUE(sent);
        const nlohmann::json order = nlohmann::json::parse(sent->jsonstr);
        EXPECT_EQ(order["payWay"], way);
        EXPECT_EQ(order.contains("dataJson"), way == 4) << way;
    }
    pkt::ChargeGoods other;
    other.goods = "dev.product.3000";
    // A way pressed for other goods than the one awaiting its order pays those goods: the older order's late
    // answer pays nothing.
    const std::string older = chargeMsg::pendingNonce();
    chargeMsg::requestOfficialOrder(other, 1, std::nullopt);
    const auto sent =
        client_.lastSent<pkt::CS_PacketJsonMessage>(packetId(EScriptPacketType::EPacket_CS_Login));
    ASSERT_TRUE(sent);
    const nlohmann::json order = nlohmann::json::parse(sent->jsonstr);
    EXPECT_EQ(order["goods"], "dev.product.3000") << "the way was refused: another goods awaited its order";
    ASSERT_TRUE(chargeMsg::pendingGoods());
    EXPECT_EQ(chargeMsg::pendingGoods()->goods, "dev.product.3000");
    EXPECT_NE(chargeMsg::pendingNonce(), older);
}

}  // namespace
