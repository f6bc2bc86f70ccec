// The currency shops' pool beyond the purchase check: the GM shop's VIP multiplier, the awakening marks, the
// private-shop red points, what survives leaving the main scene, and the recruit preview's rows.

#include "game/msgs/MsgsFixture.h"

#include "app/global/EVT.h"
#include "app/public/BagPacket.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shopscore/RecruitPreviewUI.h"
#include "app/ui/shopscore/ShopMarket.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"
#include "support/DataFolder.h"

#include <deque>

namespace {

// Feeds server packets and hand-built goods rows into the shop pool, then reads back its purchase
// verdicts, marks and red-point events. The pool is reached through a global get(), so a test
// first pushes the records it relies on and, for the purchase checks, sets the player's money and,
// where it matters, the VIP level. CanBuyByDefined answers with a flag and a reason, 0 when the
// purchase is allowed. Event checks need listen() before the action, and redPoints() empties the
// recorder so that the next call sees newer events alone.
class ShopScorePoolTest : public MsgsTest {
  protected:
    ShopScoreDataMgr& pool() { return ShopScoreDataMgr::get(); }
    // A GM-shop good 1 of tab 1 priced 1 bind, alone in its tab; the rows outlive the pool's pointers to
    // them.
    gamedata::ShopGoodsRow& gmGood() {
        // Static, so a row is still there after its test ends, and a deque because emplace_back
        // leaves references to earlier rows valid, where a growing vector would move them.
        static std::deque<gamedata::ShopGoodsRow> rows;
        gamedata::ShopGoodsRow& goods = rows.emplace_back();
        goods.defineid = 1;
        goods.tabno = 1;
        goods.mtype1 = RewardType::bind;
        goods.mnum1 = 1;
        // The pool is given the row's address, so a test can go on changing the returned row and
        // the next check sees the new values without another replaceTab.
        pool().replaceTab(ShopType::GMSHOP, 1, {&goods});
        return goods;
    }
    // The keys of the red-point events raised since the last call, with whether each was lit.
    std::vector<std::pair<RedPoint::Key, bool>> redPoints() {
        std::vector<std::pair<RedPoint::Key, bool>> seen;
        for (const auto& lit : events_.payloads<evt::UI_RED_POINT_OPEN>()) {
            seen.emplace_back(keyOf(lit.key), true);
        }
        for (const auto& off : events_.payloads<evt::UI_RED_POINT_CLOSE>()) {
            seen.emplace_back(keyOf(off.key), false);
        }
        events_.clear();
        return seen;
    }
    // An event names its red point either by window alone or by a full key; both become a
    // RedPoint::Key so that they compare with one another.
    static RedPoint::Key keyOf(const evt::RedPointKey& key) {
        return std::holds_alternative<WindowId>(key) ? RedPoint::key(std::get<WindowId>(key))
                                                     : std::get<RedPoint::Key>(key);
    }
};

TEST_F(ShopScorePoolTest, TheGmShopMultipliesItsDailyLimitByTheVipColumn) {
    DataFolder data(client_.tempDir() / "gm-data");
    data.table("viptimes",
               R"({"13": {"defineid": 13, "gmtimes1": 0}, "14": {"defineid": 14, "gmtimes1": 3}})");
    push(PktType::SC_ShopDataInit, pkt::SC_ShopDataInit{{{toInt(ShopType::GMSHOP), 0, {{1, 99}}, {}}}});
    // The good costs 1 bind and the player gets 10, so money never decides the cases below.
    gamedata::ShopGoodsRow& goods = gmGood();
    goods.maxbuy = 99;
    goods.cond = gamedata::VIPGMFIRST + 1;
    PlayerData::get().MoneyBag[MoneyType::bind] = 10;

    struct Case {
        std::int64_t vip;
        ShopBuyCheck expected;
    };
    // VIP 12 fails the condition and gets reason 1, although the 99 bought would also meet the
    // limit: the condition is reported first. VIP 13 passes it, but a column of 0 grants nothing
    // extra, hence reason 4. VIP 14 raises the limit to 99 × 3 = 297, so one more is allowed.
    const Case cases[] = {{12, {false, 1}}, {13, {false, 4}}, {14, {true, 0}}};
    for (const Case& c : cases) {
        VipRecord vip;
        vip.level = c.vip;
        PlayerData::get().vip = vip;
        const ShopBuyCheck got = pool().CanBuyByDefined(ShopType::GMSHOP, 1, 1);
        EXPECT_EQ(got.ok, c.expected.ok) << "VIP " << c.vip << ": 99 bought, limit 99 or 297";
        EXPECT_EQ(got.reason, c.expected.reason) << "VIP " << c.vip;
    }
}

TEST_F(ShopScorePoolTest, AFractionalVipColumnRaisesTheDailyLimitAsTheWindowCountsIt) {
    DataFolder data(client_.tempDir() / "gm-data");
    data.table("viptimes", R"({"14": {"defineid": 14, "gmtimes1": 1.5}})");
    push(PktType::SC_ShopDataInit, pkt::SC_ShopDataInit{{{toInt(ShopType::GMSHOP), 0, {{1, 2}}, {}}}});
    gamedata::ShopGoodsRow& goods = gmGood();
    goods.maxbuy = 2;
    goods.cond = gamedata::VIPGMFIRST + 1;
    PlayerData::get().MoneyBag[MoneyType::bind] = 10;
    VipRecord vip;
    vip.level = 14;
    PlayerData::get().vip = vip;
    // The limit is 2 × 1.5 = 3, so a third piece just fits; a multiplier cut to 1 would leave the
    // limit at 2 and refuse it.
    const ShopBuyCheck got = pool().CanBuyByDefined(ShopType::GMSHOP, 1, 1);
    EXPECT_TRUE(got.ok) << "2 bought of 2 × 1.5, refused with reason " << got.reason;
    // Now the limit is 1.5, already passed by the 2 bought, so the answer is reason 4.
    goods.maxbuy = 1;
    EXPECT_EQ(pool().CanBuyByDefined(ShopType::GMSHOP, 1, 1).reason, 4) << "2 bought of 1 × 1.5";
}

TEST_F(ShopScorePoolTest, OnlyTheGmShopJudgesItsConditionByTheVipLevel) {
    push(PktType::SC_ShopDataInit,
         pkt::SC_ShopDataInit{{{toInt(ShopType::GMSHOP), 0, {}, {}}, {toInt(ShopType::HORSE), 13, {}, {}}}});
    gamedata::ShopGoodsRow& goods = gmGood();
    goods.cond = gamedata::VIPGMFIRST + 1;
    // The same row is put in both shops, so the differing answers at VIP 12 come from the shop
    // type and not from the good.
    pool().replaceTab(ShopType::HORSE, 1, {&goods});
    PlayerData::get().MoneyBag[MoneyType::bind] = 10;
    VipRecord vip;
    vip.level = 12;
    PlayerData::get().vip = vip;
    EXPECT_EQ(pool().CanBuyByDefined(ShopType::GMSHOP, 1, 1).reason, 1);
    EXPECT_TRUE(pool().CanBuyByDefined(ShopType::HORSE, 1, 1).ok) << "another shop judges its own condition";
}

// The third price is a price of its own: a row that names none second still asks for it.
TEST_F(ShopScorePoolTest, AThirdPriceCountsWithoutASecondOne) {
    // The bag holds 2 of item 40043, the amount the third price is measured against.
    pkt::SC_InventoryList bag;
    bag.operate = "updateall";
    bag.items = {{40043, 2, 0}};
    push(PktType::S2C_InventoryList, bag);
    push(PktType::SC_ShopDataInit, pkt::SC_ShopDataInit{{{toInt(ShopType::GMSHOP), 0, {}, {}}}});
    gamedata::ShopGoodsRow& goods = gmGood();
    goods.mtype3 = RewardType::commodity;
    goods.mid3 = 40043;
    PlayerData::get().MoneyBag[MoneyType::bind] = 10;

    struct Case {
        std::int64_t third;
        ShopBuyCheck expected;
    };
    // Asking 3 with 2 held gives reason 7; asking exactly the 2 held is enough.
    const Case cases[] = {{3, {false, 7}}, {2, {true, 0}}};
    for (const Case& c : cases) {
        goods.mnum3 = c.third;
        const ShopBuyCheck got = pool().CanBuyByDefined(ShopType::GMSHOP, 1, 1);
        EXPECT_EQ(got.ok, c.expected.ok) << c.third << " of item 40043 asked, 2 held";
        EXPECT_EQ(got.reason, c.expected.reason) << c.third << " asked";
    }
}

TEST_F(ShopScorePoolTest, AMarkIsKeptOnceAtTheEndAndAnUnmarkRemovesEveryCopy) {
    events_.listen(EVT::TIANQIMARK_NOTICE);
    EXPECT_FALSE(pool().tianqiIsSelected(5)) << "no list yet";
    EXPECT_TRUE(pool().getTQMarkInfo().empty());
    push(PktType::SC_MarkItemList, pkt::SC_MarkItemList{{5, 7, 5}});
    // The list 5, 7, 5 loses both copies of 5 and gains one at the end, giving 7, 5. Repeating the
    // mark leaves the same result.
    push(PktType::SC_MarkItem, pkt::SC_MarkItem{1, 5});
    push(PktType::SC_MarkItem, pkt::SC_MarkItem{1, 5});
    EXPECT_EQ(pool().getTQMarkInfo(), (std::vector<std::uint32_t>{7, 5}));
    std::vector<std::uint32_t> copy = pool().getTQMarkInfo();
    copy.clear();
    EXPECT_TRUE(pool().tianqiIsSelected(5)) << "the copy is the caller's";
    push(PktType::SC_MarkItem, pkt::SC_MarkItem{0, 5});
    EXPECT_EQ(pool().getTQMarkInfo(), (std::vector<std::uint32_t>{7}));
    const std::vector<EventArgs>& notices = events_.calls(EVT::TIANQIMARK_NOTICE);
    // Three notices for three single-mark packets: the whole list raised none, and the repeated
    // mark still raised one. The last carries false and 5, from the unmark.
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_FALSE(notices.back().get<bool>(0));
    EXPECT_EQ(notices.back().get<std::int64_t>(1), 5);
}

TEST_F(ShopScorePoolTest, ThePrivateShopFlagsDriveTheShopButtonTogether) {
    events_.listen({EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE});
    const RedPoint::Key normal = RedPoint::key(eUI::UI_SHENJINAG, RedPoint::kPrivateShop);
    const RedPoint::Key awakening = RedPoint::key(eUI::UI_SHENJINAG, RedPoint::kAwakeningPrivateShop);
    const RedPoint::Key button = RedPoint::key(eUI::UI_MainShop);
    pool().setTqShopRedPointState(true);
    // Called for its clearing alone, so the events of the first flag don't show up in the next
    // comparison.
    redPoints();
    pool().setHdShopRedPointState(false);
    // Turning the normal flag off closes its own point, but the button is lit again because the
    // awakening flag is still on.
    EXPECT_EQ(redPoints(), (std::vector<std::pair<RedPoint::Key, bool>>{{button, true}, {normal, false}}));
    // With both flags off, the button closes along with the awakening point.
    pool().setTqShopRedPointState(false);
    EXPECT_EQ(redPoints(),
              (std::vector<std::pair<RedPoint::Key, bool>>{{awakening, false}, {button, false}}));
    push(PktType::SC_ShopDataInit, pkt::SC_ShopDataInit{});
    EXPECT_TRUE(redPoints().empty()) << "the counts arrive without a red point";
    // Raises the button's event alone; the flag's own key is not among the events.
    pool().showRedPoint();
    EXPECT_EQ(redPoints(), (std::vector<std::pair<RedPoint::Key, bool>>{{button, true}}))
        << "the normal flag is set";
}

TEST_F(ShopScorePoolTest, TheShopStateOutlivesTheMainSceneButNotAnotherAccount) {
    push(PktType::SC_ShopDataInit, pkt::SC_ShopDataInit{{{toInt(ShopType::Arena), 3, {}, {}}}});
    push(PktType::SC_MarkItemList, pkt::SC_MarkItemList{{41004}});
    ShopMarket::get().marketLeftList[ShopType::Arena][1] = 4;
    // Leaving the scene comes first, so the account change is then tried on state already shown to
    // have survived: the purchase record, the mark and the remaining count.
    MainSceneExit::run(client_.scene());
    EXPECT_NE(pool().record(ShopType::Arena), nullptr);
    EXPECT_TRUE(pool().tianqiIsSelected(41004));
    EXPECT_NE(ShopMarket::get().leftOf(ShopType::Arena, 1), nullptr);
    MainSceneExit::accountChanged();
    // record() and leftOf() answer null once there is nothing stored, so callers must test the
    // pointer before reading through it.
    EXPECT_EQ(pool().record(ShopType::Arena), nullptr);
    EXPECT_FALSE(pool().tianqiIsSelected(41004));
    EXPECT_EQ(ShopMarket::get().leftOf(ShopType::Arena, 1), nullptr);
}

TEST_F(ShopScorePoolTest, TheRecruitPreviewListsACampFourToARow) {
    client_.open(eUI::UI_RecruitPreviewUI);
    const auto preview = client_.window<RecruitPreviewUI>(eUI::UI_RecruitPreviewUI);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->rows(),
              (std::vector<std::vector<std::int64_t>>{{21001, 21002, 21003, 21004}, {21005}}))
        << "five heroes: a full row and a row of one";
    ASSERT_TRUE(client_.tap("//CheckBox_camp2"));
    EXPECT_EQ(preview->camp(), 2);
    EXPECT_EQ(preview->rows(), (std::vector<std::vector<std::int64_t>>{{20001, 20002}}));
    // A second tap on the selected box is the case that could leave no camp chosen.
    ASSERT_TRUE(client_.tap("//CheckBox_camp2"));
    EXPECT_EQ(preview->camp(), 2) << "the selected camp cannot be deselected";
    // Sent while camp 2 is selected, so the camp 1 read next shows that changing the pool resets
    // the choice, even for a pool with nothing to list.
    EventManager::sendEvent(EVT::SHOP_REVRUITPREVIEW, std::int64_t{7});
    EXPECT_EQ(preview->camp(), 1);
    EXPECT_TRUE(preview->rows().empty()) << "a pool without a row lists nothing";
    // The window recovers from the empty pool: three heroes make one short row, with no padding up
    // to four.
    EventManager::sendEvent(EVT::SHOP_REVRUITPREVIEW, std::int64_t{2});
    EXPECT_EQ(preview->rows(), (std::vector<std::vector<std::int64_t>>{{21001, 21002, 21003}}));
}

}  // namespace
