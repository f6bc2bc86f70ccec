// The faction pool: what a prayer press does by the free prayer, prayers left and diamonds; the oracle bar;
// a prayer from its request through the animation to its result; the merged ten-prayer cells; exchange
// answers of other windows.

#include "game/store/StoreFixture.h"

#include "app/global/CoreHooks.h"
#include "app/global/GlobaVar.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/WaitingLayer.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/shenjiang_shop/ShenYuWindows.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "support/ProbeWindow.h"

namespace {

// Builds a pool record whose prices, 50 for one prayer and 450 for ten, and one-hour countdown
// never change, so a test states only what it varies. freecnt counts free prayers already used: 0
// means the free one is still there, 1 means it is spent. Prayers left are max minus cur.
pkt::XBBaseInfo faction(std::uint8_t freecnt, std::uint8_t cur, std::uint8_t max, std::uint32_t lucky = 0) {
    pkt::XBBaseInfo pool;
    pool.pooltype = 1;
    pool.freecnt = freecnt;
    pool.curcnt = cur;
    pool.maxcnt = max;
    pool.num1 = 50;
    pool.num10 = 450;
    pool.cd = 3600;
    pool.lucky = lucky;
    return pool;
}

TEST(FactionPrayer, TheFreePrayerTheCountAndThePrice) {
    using P = ShenYu::Press;
    struct Case {
        const char* name;
        pkt::XBBaseInfo pool;
        int count;
        double diamonds;
        P press;
    };
    // The free prayer waives both the price and the daily count, but only for a single prayer.
    // With cur 10 of 10, one prayer is still sent, while ten is refused even with 1000 diamonds.
    // Once the free prayer is used, 50 diamonds are exactly enough and 49 are not.
    const Case cases[] = {
        {"free and no prayers left: the single still goes", faction(0, 10, 10), 1, 0, P::Send},
        {"free, no prayers left: ten", faction(0, 10, 10), 10, 1000, P::NoPrayersLeft},
        {"free and no diamonds: single", faction(0, 0, 10), 1, 0, P::Send},
        {"free and no diamonds: ten", faction(0, 0, 10), 10, 0, P::TooFewDiamonds},
        {"used free prayer, one left, enough", faction(1, 9, 10), 1, 50, P::Send},
        {"used free prayer, short by one diamond", faction(1, 9, 10), 1, 49, P::TooFewDiamonds},
        {"nine left for ten", faction(1, 1, 10), 10, 1000, P::NoPrayersLeft},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShenYu::check(c.pool, c.count, c.diamonds), c.press) << c.name;
    }
    // The bar moves 142 units over 1000 points: 0 gives -70, 500 gives -70 + 71 = 1, and 1000
    // would give 72. Points above 1000 are clamped, otherwise 1500 would push the bar out to 143.
    EXPECT_FLOAT_EQ(ShenYu::barTop(0), -70);
    EXPECT_FLOAT_EQ(ShenYu::barTop(500), 1);
    EXPECT_FLOAT_EQ(ShenYu::barTop(1500), 72) << "full and no further";
}

TEST(FactionPrayer, TenPrayerCellsMergeOneFragmentInThePlaceOfItsFirst) {
    // The three entries of 40001 are not adjacent, so merging must search the whole list and not
    // just the previous cell. Their counts add up to 2 + 3 + 1 = 6, and the cell keeps the first
    // position, ahead of 40002.
    const std::vector<pkt::OneZhenyingGet> cells =
        ShenYuResult::merged({{40001, 2, 5}, {40002, 1, 5}, {40001, 3, 5}, {40001, 1, 5}});
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].spid, 40001u);
    EXPECT_EQ(cells[0].spcount, 6);
    EXPECT_EQ(cells[1].spid, 40002u);
}

class FactionPoolTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        CoreHooks::get().isGuideLoaded = [] { return true; };
        // Covers the 450 of a ten prayer as well as the 50 of a single one, so in the window tests
        // a prayer is not held back by its price.
        PlayerData::get().MoneyBag[RewardType::liquan] = 1000;
        probeWindow(eUI::UI_AttrTips);
        probeWindow(eUI::UI_CommonUIShowTips);
    }
    // Sends the record in the last of three slots and leaves the first two at their defaults. The
    // slot matters: a prayer from the window goes out with pooltype 3, although the record itself
    // carries pooltype 1.
    void pools(const pkt::XBBaseInfo& record) {
        pkt::SC_XBBaseInfo message;
        message.xblist.resize(3);
        message.xblist[2] = record;
        push(PktType::SC_XBBaseInfo, message);
        client_.step();
    }
    // The record has to arrive before the window opens, because the window draws its first texts
    // from it. ASSERT macros cannot be used in a function that returns a value, so a failed open
    // is only recorded here, and callers must check the returned pointer themselves.
    std::shared_ptr<ShenYu> open(const pkt::XBBaseInfo& record) {
        pools(record);
        EXPECT_TRUE(client_.open(eUI::UI_ShenYu));
        client_.step();
        return client_.window<ShenYu>(eUI::UI_ShenYu);
    }
};

TEST_F(FactionPoolTest, APrayerWaitsForItsAnimationAndARefreshMeanwhileLeavesItAlone) {
    const auto pool = open(faction(0, 0, 10, 990));
    ASSERT_TRUE(pool);
    EXPECT_EQ(client_.text("//Text_lucky"), "990/1000");
    EXPECT_EQ(client_.text("//Text_left"), "10次");
    ASSERT_TRUE(client_.tap("//Button_one"));
    const auto sent = client_.lastSent<pkt::CS_ZhaoJiang>(PktType::CS_ZhaoJiang);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->zjtype, 1);
    EXPECT_EQ(sent->pooltype, 3);
    EXPECT_TRUE(pool->praying());
    client_.tap("//Button_one");  // the waiting layer may take it; either way no second prayer goes
    EXPECT_EQ(client_.sentCount(PktType::CS_ZhaoJiang), 1u) << "prayers do not overlap";

    // A pool refresh while the prayer is out changes nothing on screen.
    pools(faction(0, 0, 10, 500));
    EXPECT_EQ(client_.text("//Text_lucky"), "990/1000");
    push(PktType::SC_ZhaoJiang_zhenying, pkt::SC_ZhaoJiang_zhenying{{{40001, 2, 15}}});
    client_.step();
    EXPECT_FALSE(client_.isOpen(eUI::UI_AttrTips)) << "the result waits for the animation";
    client_.runFor(2);
    EXPECT_FALSE(pool->praying());
    ASSERT_TRUE(client_.isOpen(eUI::UI_AttrTips)) << "a single prayer floats its result";
    const auto* temp = ItemTempMgr::get().tempAs<knight::AttrTipsPurchase>();
    ASSERT_NE(temp, nullptr);
    ASSERT_EQ(temp->gains.size(), 2u);
    EXPECT_EQ(temp->gains[1].text, "神谕值X15");
    // 500 from the refresh plus 15 from the reply. A result of 1005 would mean the refresh during
    // the prayer had been lost.
    EXPECT_EQ(client_.text("//Text_lucky"), "515/1000") << "redrawn from the record the reply updated";
}

TEST_F(FactionPoolTest, APrayerTheServerNeverAnswersReleasesTheButtonsWhenTheWaitEnds) {
    const auto pool = open(faction(1, 0, 10));
    ASSERT_TRUE(pool);
    ASSERT_TRUE(client_.tap("//Button_one"));
    // Stops two seconds short of the timeout; the three seconds that follow pass it by one, so the
    // release is tied to the timeout itself and not to some earlier event.
    client_.runFor(WaitingLayer::kTimeoutSeconds - 2);
    EXPECT_TRUE(pool->praying()) << "still waiting for the answer";
    client_.runFor(3);
    EXPECT_FALSE(pool->praying()) << "the wait gave up: the prayer buttons must not stay dead";
    // The reconnect box and its own wait stand in front; once they are gone the window takes a prayer.
    ASSERT_TRUE(client_.isOpen(eUI::UI_CommonReconnectMsgBox));
    client_.close(eUI::UI_CommonReconnectMsgBox);
    client_.hide(eUI::UI_WAITINGLAYER);
    client_.step();
    ASSERT_TRUE(client_.tap("//Button_one"));
    // The count includes the prayer that timed out, so two means that exactly one new request went
    // out after the release.
    EXPECT_EQ(client_.sentCount(PktType::CS_ZhaoJiang), 2u);

    // An answer that ends the wait is the prayer's result: the animation keeps the buttons until it ends.
    push(PktType::SC_ZhaoJiang_zhenying, pkt::SC_ZhaoJiang_zhenying{{{40001, 2, 15}}});
    // The answer closes the wait, and the end of a wait is also what frees the buttons after a
    // timeout. The extra step gives a mistaken release time to show before praying() is checked.
    client_.step();
    client_.step();
    EXPECT_TRUE(pool->praying());
    client_.runFor(2);
    EXPECT_FALSE(pool->praying());
}

TEST_F(FactionPoolTest, ATenPrayerShowsItsMergedCells) {
    const auto pool = open(faction(1, 0, 10));
    ASSERT_TRUE(pool);
    ASSERT_TRUE(client_.tap("//Button_ten"));
    EXPECT_EQ(client_.lastSent<pkt::CS_ZhaoJiang>(PktType::CS_ZhaoJiang)->zjtype, 2);
    pkt::SC_ZhaoJiang_zhenying reply;
    // Prayers 0 to 2 give 40001 and 3 to 9 give 40002, so ten entries become two cells with counts
    // of 3 and 7.
    for (int prayer = 0; prayer < 10; ++prayer) {
        reply.retlist.push_back({prayer < 3 ? 40001u : 40002u, 1, 5});
    }
    push(PktType::SC_ZhaoJiang_zhenying, reply);
    client_.runFor(2);
    ASSERT_TRUE(client_.isOpen(eUI::UI_ShenYuResult));
    EXPECT_EQ(client_.text("//Panel_cell1//Text_count"), "X3");
    EXPECT_EQ(client_.text("//Panel_cell2//Text_count"), "X7");
    // The unused cell still exists in the layout and is only hidden, so the test must find it
    // first and then check its visibility. A missing node would be a different failure.
    engine::Node* third = client_.find("//Panel_cell3");
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->isVisible());
}

TEST_F(FactionPoolTest, ExchangeAnswersOfOtherWindowsAndTooFewPointsSendNothing) {
    const auto pool = open(faction(1, 0, 10, 999));
    ASSERT_TRUE(pool);
    // Both events carry the same answer value and differ only in the window id, so the id alone
    // decides whether this window reacts. With 999 points the window's own answer is one short of
    // 1000: it shows the tip and sends no purchase.
    EventManager::sendEvent(evt::SEVEN_CHOISERESULT{eUI::UI_SevenDayUI, 1});
    client_.step();
    EXPECT_FALSE(client_.isOpen(eUI::UI_CommonUIShowTips)) << "another window's answer is ignored";
    EventManager::sendEvent(evt::SEVEN_CHOISERESULT{eUI::UI_ShenYu, 1});
    client_.step();
    EXPECT_TRUE(client_.isOpen(eUI::UI_CommonUIShowTips)) << "999 points buy nothing";
    EXPECT_EQ(client_.sentCount(PktType::CS_ZYZJ_buy), 0u);
}

TEST_F(FactionPoolTest, TheRotationWindowMarksTheFactionOnDutyAndCountsDown) {
    pools(faction(1, 0, 10));
    ASSERT_TRUE(client_.open(eUI::UI_TimeTurningUI));
    client_.step();
    // The pool's cd of 3600 seconds is shown as one hour on the first camp, while the second is
    // marked as next. Running 1.2 seconds crosses one whole second but not two, so the clock must
    // read exactly one second less.
    EXPECT_EQ(client_.text("//Panel_camp1//Text_time"), "01:00:00");
    engine::Node* next = client_.find("//Panel_camp2//Text_next");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
    client_.runFor(1.2);
    EXPECT_EQ(client_.text("//Panel_camp1//Text_time"), "00:59:59");
}

TEST_F(FactionPoolTest, APrayersPopupNamesItsItemAndColoursTheOracleValueByItsBand) {
    const struct {
        // The values sit on both sides of each boundary: up to 10 is quality 3, 11 to 30 is 4, 31
        // to 100 is 5, and above 100 is 6. Moving a boundary by one point makes a row fail.
        std::uint32_t lucky;
        int quality;
    } bands[] = {{10, 3}, {11, 4}, {30, 4}, {31, 5}, {100, 5}, {101, 6}};
    for (const auto& band : bands) {
        SCOPED_TRACE(band.lucky);
        // Item, count and oracle value all come from the first entry; the second is there to show
        // that it is left out and not added in.
        const auto shown = ShenYu::prayerTips({{49501, 3, band.lucky}, {40001, 1, 1}});
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->gains.size(), 2u);
        EXPECT_EQ(shown->gains[0].text, "青云剑客碎片X3") << "the first entry is the one shown";
        EXPECT_EQ(shown->gains[1].text, "神谕值X" + std::to_string(band.lucky));
        EXPECT_EQ(shown->gains[1].colour, GlobaVar::qualityColor(band.quality));
    }
    // With nothing to show, the result is null and not a popup without lines, so a caller has to
    // check it before use.
    EXPECT_FALSE(ShenYu::prayerTips({}));
    EXPECT_FALSE(ShenYu::prayerTips({{999999, 1, 1}})) << "an item without a row shows nothing";
}

}  // namespace
