// Soul-master cards over the devserver: the stored account activates a chapter-1 chart with the cards it
// holds and its heroes gain the chart's first row; five paid summons bring five cards in the server's order;
// a bought shop card arrives and the goods are marked; another account sees none of it.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServer.h"

#include "app/global/EventManager.h"
#include "app/public/PlayerPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMsg.h"

namespace {

constexpr std::uint32_t kRoadFireCard = 44001;
constexpr std::uint32_t kRoadWaterCard = 44002;

class ShenHeRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        LoginRoadFixture::SetUp();
        EventManager::registEvent(
            EventHandler([this](const evt::SHENHE_ZHENTU_UPDATE& e) { charts.push_back(e.chartId); }), this);
        EventManager::registEvent(
            EventHandler([this](const evt::SHENHE_ALTAR_SUCC& e) { summoned.push_back(e.reply.defineid); }),
            this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::SHENHE_ZHENTU_UPDATE, this);
        EventManager::removeObjectAllFunc(EVT::SHENHE_ALTAR_SUCC, this);
        LoginRoadFixture::TearDown();
    }
    devserver::RoleState& wallet() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
    static std::int64_t held(std::uint32_t card) {
        return InventoryData::get().GetItemCount(ItemShowType::shenhe, card);
    }

    std::vector<std::int64_t> charts;
    std::vector<std::vector<std::uint32_t>> summoned;
};

TEST_F(ShenHeRoadTest, AChartActivatedWithHeldCardsRaisesThePowerAndSummonsAndTheShopBringCards) {
    devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    ShenHeDataPool& pool = ShenHeDataPool::get();

    sendOpenZhenTu();
    ASSERT_TRUE(waitFor([] { return held(kRoadFireCard) == 1 && held(kRoadWaterCard) == 1; }))
        << "the fixture's cards";
    ASSERT_TRUE(idle());
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();

    // Chart 1001 takes one 44001 and one 44002; its row 0 gives every hero 50 atk.
    sendZhenTuUpdate(1, 1001);
    ASSERT_TRUE(waitFor([&] { return charts.size() == 1; }));
    EXPECT_EQ(charts[0], 1001);
    EXPECT_EQ(pool.getZhentuData().starsOf(1, 1001), 0);
    EXPECT_EQ(pool.getActivityZhenTuNum(), 1);
    EXPECT_TRUE(waitFor([] { return held(kRoadFireCard) == 0 && held(kRoadWaterCard) == 0; }));
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), before);

    // A star needs the cards again: refused, and the list is told so.
    ASSERT_TRUE(idle());
    sendZhenTuUpdate(1, 1001);
    ASSERT_TRUE(waitFor([&] { return charts.size() == 2; }));
    EXPECT_EQ(charts[1], 0);
    EXPECT_EQ(pool.getZhentuData().starsOf(1, 1001), 0);

    // Five paid summons: 6888 diamonds, the fixture's five cards in order.
    wallet().money[RewardType::liquan] += 7000;
    server.push(packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::liquan), 7000});
    ASSERT_TRUE(idle());
    sendShenHeZhaoJiang(2);
    ASSERT_TRUE(waitFor([&] { return summoned.size() == 1; }));
    EXPECT_EQ(summoned[0], (std::vector<std::uint32_t>{44001, 44002, 44003, 44002, 44001}));
    EXPECT_TRUE(waitFor([] { return held(kRoadWaterCard) == 2; }));
    EXPECT_TRUE(waitFor([&] { return pool.getGoodTimes() == 4; })) << "the altar asked again";

    // The shop's goods 2 are two 44002 for 150 soul crystals.
    wallet().money[RewardType::soulcrystal] += 150;
    server.push(packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::soulcrystal), 150});
    sendMasterShopOpenMain();
    ASSERT_TRUE(waitFor([&] { return pool.getShenHeShopBaseData().has_value(); }));
    pool.setCurBuyItemDefineid(2);
    sendMasterShopBuy(2);
    ASSERT_TRUE(waitFor([] { return held(kRoadWaterCard) == 4; }));
    EXPECT_TRUE(waitFor([&] { return pool.getShenHeShopBaseData()->showgoods[1].flag == 1; }));
    EXPECT_TRUE(waitFor([] { return PlayerData::get().getHunJing() == 0; })) << "the price was taken";

    MainSceneExit::accountChanged();
    EXPECT_EQ(pool.getActivityZhenTuNum(), 0);
    EXPECT_FALSE(pool.getShenHeShopBaseData().has_value());
}

}  // namespace
