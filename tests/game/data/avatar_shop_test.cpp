/*
 * Exercises the avatar, badge and shop rules against small tables written for each case. The two
 * fixtures first run the base setup, which creates the folder and resets the loader, and then
 * write their JSON there for the loader to read. Avatar cases check list order, captions and
 * picture paths, and badge cases check how a title's share is chosen. Shop cases change one buyer
 * step by step to show which refusal wins when several apply, then check limits, texts and the
 * listing of a tab.
 */
#include "DataFixture.h"

#include "app/public/config/AvatarTables.h"
#include "app/public/config/ShopTables.h"

namespace gamedata::testing {
namespace {

class AvatarTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // The tables are JSON arrays, and the cases fetch rows by position counted from 1: row 1
        // is defineid 2001 and row 3 is 3001. Reordering the entries changes which row a case
        // gets.
        table("avatar", R"([{"defineid": 2001, "art": 60001, "avatype": 2, "viplevel": 2},
                            {"defineid": 2002, "art": 60002, "avatype": 2, "viplevel": 4},
                            {"defineid": 3001, "art": 61001, "avatype": 3}])");
        table("badge", R"([{"defineid": 1, "icon": 1, "Attr": 0.1, "CommodityID": 46001},
                           {"defineid": 2, "icon": 2, "Attr": 0.15, "CommodityID": 46002}])");
    }
};

TEST_F(AvatarTest, CaptionsAndListOrder) {
    // The argument names 3001 before 2002, yet the result follows the table. 2001 is not in the
    // argument, so it comes last as NotOwned.
    const auto listed = avatarList({{3001, 1, 0}, {2002, 0, 1}});
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].row->defineid, 2002) << "the server's pictures first, in table order";
    EXPECT_EQ(listed[1].row->defineid, 3001);
    EXPECT_EQ(listed[2].row->defineid, 2001);
    EXPECT_EQ(listed[2].state, AvatarState::NotOwned);
    const AvatarRow* vip = loader().row<AvatarRow>(1);
    EXPECT_EQ(avatarCaption(*vip, 3, 0).text, "当VIP等级达到2级时可以使用");
    const AvatarRow* event = loader().row<AvatarRow>(3);
    const AvatarCaption timed = avatarCaption(*event, AvatarState::Owned, 1);
    EXPECT_EQ(timed.text, "剩余使用时间：1天");
    EXPECT_TRUE(timed.red);
    EXPECT_EQ(avatarCaption(*event, AvatarState::NotOwned, 0).text, "在特定活动中可获得");
    // The file name comes from the art column, 61001, not from the defineid 3001.
    EXPECT_EQ(avatarPicture(*event), "icon/knight/61001.png");
}

TEST_F(AvatarTest, BadgesAndTitleShares) {
    // The lookup goes by CommodityID, so item 46002 finds badge 2, while 1, which is a defineid,
    // finds nothing.
    const BadgeRow* badge = badgeForItem(46002);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->defineid, 2);
    EXPECT_EQ(badgeForItem(1), nullptr);
    EXPECT_DOUBLE_EQ(titleShare(1, nullptr), 1.0) << "the main hero takes the whole title";
    EXPECT_DOUBLE_EQ(titleShare(3, nullptr), 0.0);
    // Any position but the main hero's depends on the badge: none gives 0, and badge 2 gives its
    // Attr of 0.15.
    EXPECT_DOUBLE_EQ(titleShare(3, badge), 0.15);
    EXPECT_EQ(badgeListIcon(*badge), "icon/badge/2.png");
    EXPECT_EQ(badgeWornIcon(*badge), "icon/item/2.png");
}

class ShopTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // Row 2 leaves its second price at type 0 but fills the third, which separates the
        // purchase check from the dialog's price list. Row 3 fills all three and adds a level and
        // a total limit.
        table("GMshop", R"([
          {"defineid": 1, "tabno": 1, "sortweight": 3, "mtype1": 51, "mnum1": 100, "cond": 13, "maxbuy": 2, "rebate": "85"},
          {"defineid": 2, "tabno": 1, "sortweight": 1, "mtype1": 51, "mnum1": 100, "mtype2": 0, "mtype3": 4, "mid3": 40043, "mnum3": 9},
          {"defineid": 3, "tabno": 1, "sortweight": 2, "mtype1": 51, "mnum1": 100, "mtype2": 4, "mid2": 40063, "mnum2": 5,
           "mtype3": 4, "mid3": 40043, "mnum3": 3, "needlevel": 30, "totalmaxbuy": 1, "rebate": "0"},
          {"defineid": 4, "tabno": 2, "sortweight": 1, "mtype1": 51, "mnum1": 1}
        ])");
    }

    // Row 3's second price needs 5 of item 40063 and is met exactly. Its third needs 3 of item
    // 40043, where this buyer holds 2.
    static ShopBuyer buyer() {
        ShopBuyer player;
        player.level = 40;
        player.money = [](std::int64_t type) -> std::optional<double> {
            return type == 51 ? std::optional<double>(1000) : std::nullopt;
        };
        player.itemCount = [](std::int64_t id) -> std::int64_t { return id == 40063 ? 5 : 2; };
        return player;
    }
};

TEST_F(ShopTest, BuyChecksInOrder) {
    auto& goods = loader().table<ShopGoodsRow>(kGMShopTable);
    ShopBuyer player = buyer();
    EXPECT_EQ(CanBuyByDefined(*goods.find(1), player), 0);
    player.privilegeFactor = 3;
    player.boughtToday = 5;
    EXPECT_EQ(CanBuyByDefined(*goods.find(1), player), 0) << "2 a day times factor 3";
    player.boughtToday = 6;
    EXPECT_EQ(CanBuyByDefined(*goods.find(1), player), 4);
    player.conditionMet = false;
    // The daily limit is still used up here, so the result 1 shows that the condition is checked
    // before the limit.
    EXPECT_EQ(CanBuyByDefined(*goods.find(1), player), 1);
    // Row 4 has no maxbuy either, so the 6 bought today do not refuse it.
    EXPECT_EQ(CanBuyByDefined(*goods.find(4), player), 0) << "a row without cond has no condition to miss";
    player = buyer();
    EXPECT_EQ(CanBuyByDefined(*goods.find(2), player), 7) << "a third price counts without a second";
    EXPECT_EQ(shopPrices(*goods.find(2)).size(), 1u) << "the dialog's prices stop at the first absent one";
    EXPECT_EQ(shopPrices(*goods.find(3)).size(), 3u);
    EXPECT_EQ(CanBuyByDefined(*goods.find(3), player), 7) << "third price item short, second covered";
    player.level = 20;
    // The third price is still short, so 2 shows the level being checked before the prices. The
    // total limit below outranks them in the same way.
    EXPECT_EQ(CanBuyByDefined(*goods.find(3), player), 2);
    player = buyer();
    player.boughtTotal = 1;
    EXPECT_EQ(CanBuyByDefined(*goods.find(3), player), 3);
    player = buyer();
    player.money = [](std::int64_t) -> std::optional<double> { return 10; };
    EXPECT_EQ(CanBuyByDefined(*goods.find(4), player), 0);
    // Both the money and the item of row 2 are short now, and the money is reported first.
    EXPECT_EQ(CanBuyByDefined(*goods.find(2), player), 5);
    player.money = [](std::int64_t) -> std::optional<double> { return 99.5; };
    EXPECT_EQ(CanBuyByDefined(*goods.find(2), player), 5) << "a balance short by a fraction does not pay";
}

TEST_F(ShopTest, LimitsTextsAndListing) {
    auto& goods = loader().table<ShopGoodsRow>(kGMShopTable);
    EXPECT_FALSE(purchasesLeft(*goods.find(2), std::nullopt).has_value()) << "no limit, no count";
    EXPECT_EQ(purchasesLeft(*goods.find(1), std::nullopt, 3), 6);
    EXPECT_EQ(purchasesLeft(*goods.find(1), 1, 3), 1) << "the server's count wins";
    EXPECT_EQ(purchasesLeft(*goods.find(3), std::nullopt), 1);
    EXPECT_DOUBLE_EQ(privilegeFactor(0), 1);
    EXPECT_DOUBLE_EQ(privilegeFactor(3), 3);
    EXPECT_EQ(privilegeFactorColumn(*goods.find(1)), "gmtimes1");
    EXPECT_EQ(rebateText("85"), "8.5折");
    EXPECT_EQ(rebateText("80"), "8折");
    EXPECT_EQ(rebateText("0"), "");
    EXPECT_EQ(shopLimitWord(*goods.find(3)), "");
    EXPECT_EQ(shopLimitWord(*goods.find(1)), "今日");
    EXPECT_EQ(gmShopConditionText(13), "GM1可购买");
    EXPECT_EQ(gmShopConditionText(8), "VIP8可购买");
    // The missing amount is 500 - 128 = 372.
    EXPECT_EQ(infiniteShopRefusal(1, 500, 128), "需再充值372元可购买！");
    EXPECT_EQ(infiniteShopRefusal(6, 0, 0), "货币不足够！");

    const auto soldOut = [](const ShopGoodsRow& row) { return row.defineid == 2; };
    // At level 20 row 3 drops out because it needs 30, and row 4 belongs to tab 2, which leaves
    // rows 1 and 2.
    const auto tab = shopTabRows(kGMShopTable, 1, 20, soldOut);
    ASSERT_EQ(tab.size(), 2u) << "rows above the player's level are not listed";
    EXPECT_EQ(tab[0]->defineid, 1);
    EXPECT_EQ(tab[1]->defineid, 2) << "sold-out rows last";
}

}  // namespace
}  // namespace gamedata::testing
