/*
 * Checks the helper functions that answer yes-or-no and how-many questions about the player:
 * opened functions, held goods, full bags, pending offers, rank rewards and the server list. Each
 * case writes the tables it relies on, sets player, inventory or feature pool state, and then asks
 * the helper. Tables have to be written before the first read, because the loader keeps what it
 * has read. Cases that reach into features load those modules first, since the helpers ask through
 * ports.
 */
#include "CommonFixture.h"

#include "app/global/CoreHooks.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/public/FirstRechargePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/LoginModule/LoginState.h"
#include "app/ui/firstRecharge/FirstRechargeDataPool.h"
#include "app/ui/tequan/TeQuanActiveDataPool.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/xinfaSystem/XinfaDataPool.h"

#include <string>
#include <vector>

namespace {

using namespace common_testing;
using namespace GlobalFun;

// A function opens at OpenLevel or at VipLevel, whichever the player reaches; des is the name put
// into the tip.
constexpr std::string_view kLevelLimit = R"({
  "12": {"defineid": 12, "OpenLevel": 16, "VipLevel": 2, "des": "扫荡"},
  "36": {"defineid": 36, "OpenLevel": 40, "VipLevel": 4, "des": "斗武场扫荡"},
  "50": {"defineid": 50, "OpenLevel": 0, "VipLevel": 3, "des": "转换"}
})";

// The first text names both routes, the second the level route alone.
constexpr std::string_view kOpenTexts = R"({
  "110770": {"defineid": 110770, "CH": "%d级或VIP%d开放%s"},
  "110771": {"defineid": 110771, "CH": "%d级开放%s"}
})";

class ChecksTest : public CommonTest {
  protected:
    void SetUp() override {
        // The base has to run first: it creates the folder that table writes into, and its reset
        // of CoreHooks would drop a showTips set earlier.
        CommonTest::SetUp();
        table("level_limit", kLevelLimit);
        table("String", kOpenTexts);
        CoreHooks::get().showTips = [this](const std::string& text) { tips.push_back(text); };
    }

    void TearDown() override {
        // The base fixture does not reset the feature pools, so offers set by one case would
        // otherwise reach the next.
        PoolRegistry::resetAll();
        // The hook captures this fixture, so it is released while the fixture still exists.
        CoreHooks::reset();
        CommonTest::TearDown();
    }

    // A vip of 0 means no VIP record at all, not a record of level 0.
    void player(int level, int vip) {
        PlayerData::get().level = level;
        if (vip > 0) {
            VipRecord record;
            record.level = vip;
            PlayerData::get().vip = record;
        } else {
            PlayerData::get().vip.reset();
        }
    }

    std::vector<std::string> tips;
};

TEST_F(ChecksTest, FunctionsOpenByLevelOrVipAndShowEarly) {
    struct Case {
        std::int64_t function;
        int level;
        int vip;
        bool open;
        bool visible;
    };
    // Function 12 needs level 16. At level 11 it is visible, as 11 + 5 reaches 16, but at level 10
    // it is not. Function 36 opens at level 40 although VIP 3 is below its VIP 4.
    const std::vector<Case> cases{
        {12, 10, 2, true, true},   // the VIP route alone opens it
        {12, 11, 0, false, true},  // five levels early the button shows
        {12, 10, 0, false, false}, {12, 16, 0, true, true},
        {36, 40, 3, true, true},   {50, 1, 0, true, true},  // open level 0 opens it for everybody
        {99, 50, 9, false, true},  // no row: closed, yet visible through funcBtnVisible
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        player(c.level, c.vip);
        EXPECT_EQ(funcIsOpen(c.function), c.open);
        EXPECT_EQ(funcBtnVisible(c.function), c.visible);
    }
    player(11, 0);
    EXPECT_TRUE(funcOpenDisplay(12));
    // Unlike funcBtnVisible, which shows a function without a row, this one hides it and logs an
    // error.
    EXPECT_FALSE(funcOpenDisplay(99)) << "a missing row is an error there";
    EXPECT_TRUE(log_.containsError("level_limit"));
    EXPECT_EQ(getOpenLevel(99), 0);
    EXPECT_EQ(getOpenVipLevel(12), 2);
}

TEST_F(ChecksTest, AClosedFunctionTellsWhatOpensIt) {
    player(11, 0);
    EXPECT_FALSE(funcIsOpen(12, true));
    EXPECT_EQ(tips, std::vector<std::string>{"16级或VIP2开放扫荡"});
    tips.clear();
    EXPECT_FALSE(funcIsOpen(12));
    EXPECT_TRUE(tips.empty()) << "only when asked to tell";
}

TEST_F(ChecksTest, ReviewModeLeavesOnlyTheLevelRoute) {
    gamedata::loader().setReviewMode(true);
    gamedata::loader().setPlatform(gamedata::DevicePlatform::IOS);
    // The same level 10 and VIP 2 open function 12 in the normal mode. Here the VIP route is
    // closed, and the tip switches to the text that does not mention it.
    player(10, 2);
    EXPECT_FALSE(funcIsOpen(12, true));
    EXPECT_EQ(tips, std::vector<std::string>{"16级开放扫荡"});
}

TEST_F(ChecksTest, GoodsCountsFollowTheListsAndTheCurrencyItems) {
    table("commoditys", R"({"40063": {"defineid": 40063, "pos": "nomalcom", "name": "时装精华"}})");
    // The row for 40063 is written first, because the inventory needs it to file the stack in a
    // list.
    giveStacks({{40063, 7}});
    PlayerData::get().MoneyBag[RewardType::sw] = 1234;
    PlayerData::get().MoneyBag[RewardType::jtgx] = 55;
    EXPECT_EQ(getGoodsCount(ItemShowType::jxcom, 40183), 7) << "40183 counts as 40063 in the ordinary list";
    // The item id of a currency leads back to the amount in MoneyBag, so no stack has to exist in
    // the inventory.
    EXPECT_EQ(getGoodsCount(ItemShowType::goods, *SpecialRewardTypeDefineid(RewardType::sw)), 1234);
    EXPECT_EQ(getGoodsCount(ItemShowType::goods, *SpecialRewardTypeDefineid(RewardType::jtgx)), 0)
        << "guild contribution is not one of the ten currencies shown as items";
    // Asked by reward type, the amount is found even for a currency that has no item count; a type
    // without an entry gives 0.
    EXPECT_EQ(getMoneyTypeCount(RewardType::jtgx), 55);
    EXPECT_EQ(getMoneyTypeCount(RewardType::stamina), 0);
    EXPECT_EQ(getCountById(ItemShowType::nomalcom, 40063), 7);
}

TEST_F(ChecksTest, EnoughChecksCompareTheHeldAmountWithTheNeed) {
    table("commoditys", R"({"40043": {"defineid": 40043, "pos": "nomalcom", "name": "觉醒丹"}})");
    giveStacks({{40043, 3}});
    PlayerData::get().MoneyBag[RewardType::bind] = 500;
    // Holding exactly the needed amount is enough: 3 of 3 passes, 3 of 4 does not.
    EXPECT_TRUE(isItemEnough(RewardType::commodity, 40043, 3));
    EXPECT_FALSE(isItemEnough(RewardType::commodity, 40043, 4));
    EXPECT_TRUE(isItemEnough(RewardType::bind, 0, 500)) << "a currency is counted through its item";
    EXPECT_FALSE(isItemEnough(RewardType::bind, 0, 501));
}

TEST_F(ChecksTest, ABagIsFullFromItsLimitOn) {
    table("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": 100, "bagLimit_3": 100, "bagLimit_5": 100,
                                 "bagLimit_7": 2, "bagLimit_19": 100}})");
    table("partnerbase", R"({"21001": {"defineid": 21001, "name": "剑客", "color": 3}})");
    table("wings", R"({"50001": {"defineid": 50001, "name": "羽翼", "color": 3}})");
    std::vector<pkt::InventoryPartner> heroes;
    // The list stops one short of the limit of 100, so the same bag is not full by itself but is
    // full with one more unit counted in.
    for (int i = 0; i < 99; ++i) {
        heroes.push_back(hero("h" + std::to_string(i), 21001));
    }
    giveHeroes(heroes);
    EXPECT_FALSE(bagIsFull(ItemShowType::partner));
    EXPECT_TRUE(bagIsFull(ItemShowType::partner, 1)) << "units + added reaches the limit";
    heroes.push_back(hero("h99", 21001));
    giveHeroes(heroes);
    EXPECT_TRUE(bagIsFull(ItemShowType::partner));
    EXPECT_FALSE(bagIsFull(ItemShowType::nomalcom, 1000)) << "only the five unit lists have limits";
    std::vector<pkt::InventoryWing> wings(2);
    wings[0].defineid = wings[1].defineid = 50001;
    wings[0].uuid = "w1";
    wings[1].uuid = "w2";
    InventoryData::get().onRecvWingList("updateall", wings);
    // Two wings meet the wing limit of 2. Were the -5 added as it is, the sum would be -3 and the
    // bag would look as if it had room.
    EXPECT_TRUE(bagIsFullByRewardType(50001, RewardType::wing, -5)) << "a negative count counts as 0";
    wings.pop_back();
    // The updateall list replaces the earlier one, leaving one wing of two. The call below passes
    // no count, and the bag is not full, so the default adds nothing.
    InventoryData::get().onRecvWingList("updateall", wings);
    EXPECT_FALSE(bagIsFullByRewardType(50001, RewardType::wing));
}

TEST_F(ChecksTest, SamePricePendingOffersAreFoundInOrder) {
    loadModules({"app/ui/tequan/TeQuanMsg", "app/ui/velkaris/VelkarisInit", "app/ui/xinfaSystem/XinfaMsg"});
    table("tequanjihuo", R"({"4001": {"defineid": 4001, "type": 4, "price": 98}})");
    pkt::SC_TeQuanActiveData privileges;
    // The offer's price of 98 comes from the tequanjihuo row with the same id, and its third field
    // is the time until which the choice stands: one second ago here, 100 seconds ahead in the
    // second list.
    privileges.buylist = {{4001, 0, static_cast<std::uint32_t>(kNow - 1), 0}};
    TeQuanActiveDataPool::get().setInfoData(privileges);
    EXPECT_FALSE(isHaveSameMoney(98)) << "a privilege offer whose choice has lapsed does not count";
    privileges.buylist = {{4001, 0, static_cast<std::uint32_t>(kNow + 100), 0}};
    TeQuanActiveDataPool::get().setInfoData(privileges);
    EXPECT_TRUE(isHaveSameMoney(98));
    // The first-recharge record holds no priced entries, so a first-recharge pack never counts.
    pkt::SC_ShouChongData firstRecharge;
    firstRecharge.get = {"p6"};
    FirstRechargeDataPool::get().setInfoData(firstRecharge);
    VelkarisDataPool::get().updateSeniorData({{2, 1, 0}, {1, 0, 0}});
    EXPECT_TRUE(isHaveSameMoney(30)) << "an academy badge awaiting payment";
    EXPECT_FALSE(isHaveSameMoney(50)) << "a badge that is no longer awaiting payment";
    // Clearing the badges brings 30 back to false, which shows that the next match comes from the
    // Xinfa time set below and not from a leftover badge.
    VelkarisDataPool::get().reset();
    EXPECT_FALSE(isHaveSameMoney(30));
    XinfaDataPool::get().setTequanTime(tequanType::ZZType, kNow + 900);
    EXPECT_TRUE(isHaveSameMoney(30));
    EXPECT_FALSE(isHaveSameMoney(50));
}

TEST_F(ChecksTest, ArenaRanksEarnTheirBand) {
    table("arena_rank_reward", R"({
      "1": {"defineid": 1, "StartRank": 1, "EndRank": 1, "Reward": [{"RewardType": 59, "DefineID": 0, "Count": 5000}]},
      "501": {"defineid": 501, "StartRank": 501, "EndRank": 1000,
              "Reward": [{"RewardType": 59, "DefineID": 0, "Count": 1000}, {"RewardType": 4, "DefineID": 40004, "Count": 10}]}
    })");
    // Both ends of a band belong to it: rank 1000 still earns the band 501 to 1000.
    const auto band = getRankingListReward(1000);
    ASSERT_TRUE(band.has_value());
    ASSERT_EQ(band->size(), 2u);
    EXPECT_EQ((*band)[1].DefineID, 40004);
    EXPECT_EQ(getRankingListReward(1)->front().Count, 5000);
    // Zero and negative ranks, a rank past the last band and rank 2, which falls into the gap
    // between the two bands, all earn nothing.
    for (const std::int64_t rank : {0, -3, 1001, 2}) {
        EXPECT_FALSE(getRankingListReward(rank).has_value()) << rank;
    }
}

TEST_F(ChecksTest, LevelCapAndCounterLimitsComeFromTheTables) {
    // The highest level in this table is the cap, so level 3 is the maximum and level 2 is not.
    table("partnershengji", R"([{"defineid": 1, "exp_base": 100}, {"defineid": 2, "exp_base": 200},
                                {"defineid": 3, "exp_base": 300}])");
    table("partnerautoinc", R"({"1": {"defineid": 1, "maxlimit": 100, "overlimit": 500},
                                "2": {"defineid": 2, "maxlimit": 30, "overlimit": 200}})");
    player(2, 0);
    EXPECT_FALSE(isMaxPlayerLevel());
    player(3, 0);
    EXPECT_TRUE(isMaxPlayerLevel());
    // The limits come from overlimit, not from the smaller maxlimit beside it.
    EXPECT_EQ(GetTiLiOverLimit(), 500);
    EXPECT_EQ(GetJingLiOverLimit(), 200);
}

TEST_F(ChecksTest, LoginSideHelpers) {
    loadModules({"app/ui/LoginModule/Init"});
    // The result depends on the address containing "appstore": 3 with it, 2 without.
    EXPECT_EQ(isAppStore("https://example.invalid/appstore/notice"), 3);
    EXPECT_EQ(isAppStore("https://example.invalid/notice"), 2);
    ServerEntry seven;
    seven.serverid = 7;
    seven.name = "七区";
    LoginState::get().setServerList({seven});
    // The id may be given as text or as a number. An unknown id, and a text such as "x7" that is
    // not a number, give an entry with an empty name.
    EXPECT_EQ(getServer("7").name, "七区");
    EXPECT_EQ(getServer(8).name, "") << "an unknown server still has a name to show";
    EXPECT_EQ(getServer("x7").name, "");
}

}  // namespace
