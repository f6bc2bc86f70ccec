#include "game/msgs/MsgsFixture.h"

#include "app/public/CrossFunctionPacket.h"
#include "engine/base/Clock.h"

namespace {

constexpr std::int64_t kNow = 1'700'000'000;

pkt::TeQuanActiveItem item(std::uint32_t id, std::uint8_t state, std::int64_t endtime, std::uint32_t remain) {
    return pkt::TeQuanActiveItem{id, state, static_cast<std::uint32_t>(endtime), remain};
}

pkt::S2C_CleanUp step(std::uint32_t kind, std::vector<std::string> param) {
    pkt::S2C_CleanUp one;
    one.CleanUpType = kind;
    one.Param = std::move(param);
    return one;
}

class TeQuanTest : public MsgsTest {
  protected:
    void SetUp() override {
        MsgsTest::SetUp();
        engine::Clock::setFixed(kNow);
    }
    TeQuanActiveDataPool& pool() { return TeQuanActiveDataPool::get(); }
};

TEST_F(TeQuanTest, AStateWhoseTimeHasPassedCountsAsNone) {
    pkt::SC_TeQuanActiveData reply;
    reply.buylist = {item(4001, 0, kNow + 60, 0), item(4002, 0, kNow, 0), item(5001, 1, 0, 3600),
                     item(6001, 1, 0, 0), item(2001, 1, 0, 99999)};
    push(PktType::SC_TeQuanActiveData, reply);

    const std::pair<std::uint32_t, int> cases[] = {
        {4001, tequanState::SelNoBuy},   // chosen, still within its payment window
        {4002, tequanState::None},       // its window ends now
        {5001, tequanState::SelAndBuy},  // bought, an hour left
        {6001, tequanState::None},       // bought, no time left
        {2001, tequanState::None},       // an id the client leaves out
        {7777, tequanState::None},       // never reported
    };
    for (const auto& [id, state] : cases) {
        EXPECT_EQ(pool().effectiveState(id, kNow), state) << "privilege " << id;
    }
    EXPECT_EQ(pool().entries().at(5001).remaintime, kNow + 3600) << "the seconds left become an absolute end";
    EXPECT_FALSE(pool().entries().contains(2001));
    EXPECT_EQ(pool().effectiveState(5001, kNow + 3600), tequanState::None);
}

TEST_F(TeQuanTest, TheChoiceIsConfirmedOnceItIsBought) {
    TeQuanMsg::sendTeQuanActiveOperate(4001);
    pkt::SC_TeQuanActiveData reply;
    reply.buylist = {item(4001, 0, kNow + 60, 0)};
    push(PktType::SC_TeQuanActiveData, reply);
    EXPECT_FALSE(client_.isShown(eUI::UI_CommonUIShowTips)) << "still awaiting payment";

    TeQuanMsg::sendTeQuanActiveOperate(4001);
    reply.buylist = {item(4001, 1, 0, 600)};
    push(PktType::SC_TeQuanActiveData, reply);
    EXPECT_TRUE(client_.isShown(eUI::UI_CommonUIShowTips));
}

TEST_F(TeQuanTest, SweepRepliesShortenTheQueue) {
    events_.listen({EVT::TEQUAN_CLEAN_RESULT, EVT::TEQUAN_RUQING_BACK});
    struct Case {
        const char* name;
        std::vector<pkt::S2C_CleanUp> list;
        std::vector<std::uint32_t> queueAfter;
        std::size_t results;
        std::size_t demons;
    };
    const Case cases[] = {
        {"a checkpoint and a demon",
         {step(1, {"10102", "3", "0"}), step(3, {"owner"})},
         {10101, 10103},
         1,
         0},
        {"a single demon", {step(3, {"owner"})}, {10101, 10102, 10103}, 0, 1},
        {"two demons", {step(3, {"a"}), step(3, {"b"})}, {10101, 10102, 10103}, 0, 0},
        {"nothing", {}, {10101, 10102, 10103}, 0, 0},
    };
    for (const Case& c : cases) {
        events_.clear();
        pool().setTeqanCleanList({10101, 10102, 10103});
        push(PktType::SC_TeQuanCleanOut, pkt::SC_TeQuanCleanOut{c.list});
        EXPECT_EQ(pool().getTeqanCleanAll(), c.queueAfter) << c.name;
        EXPECT_EQ(events_.count(EVT::TEQUAN_CLEAN_RESULT), c.results) << c.name;
        EXPECT_EQ(events_.count(EVT::TEQUAN_RUQING_BACK), c.demons) << c.name;
    }
}

TEST_F(TeQuanTest, AnEmptyQueueSendsNoSweep) {
    EXPECT_FALSE(TeQuanMsg::sendTeQuanCleanOut(1, 5, {}));
    pool().setTeqanCleanList({10101, 10102});
    EXPECT_TRUE(TeQuanMsg::sendTeQuanCleanOut(1, 5, TeQuanFlags{true, false, true, false}));
    const auto sent = client_.lastSent<pkt::CS_TeQuanCleanOut>(PktType::CS_TeQuanCleanOut);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->checkpointId, (std::vector<std::uint32_t>{10101, 10102}));
    EXPECT_EQ(sent->times, 5u);
    EXPECT_TRUE(sent->autoAddTili);
    EXPECT_TRUE(sent->autoKill);
    EXPECT_FALSE(sent->autoSell);
}

TEST_F(TeQuanTest, PlansAreKeptByDungeonTypeAndASavedPlanIsFetchedAgain) {
    events_.listen(EVT::TEQUAN_UPDATEPLAN_BACK);
    pkt::SC_TeQuanPlan plans;
    plans.commonPlan.checkpointIdList = {10101};
    plans.elitePlan.checkpointIdList = {20101, 20102};
    plans.elitePlan.autoSell = true;
    push(PktType::SC_TeQuanPlan, plans);
    EXPECT_EQ(pool().getPlanByType(1).checkpointIdList, std::vector<std::uint32_t>{10101});
    EXPECT_TRUE(pool().getPlanByType(2).autoSell);
    EXPECT_TRUE(pool().getPlanByType(3).checkpointIdList.empty());
    EXPECT_EQ(events_.count(EVT::TEQUAN_UPDATEPLAN_BACK), 1u);

    push(PktType::SC_TeQuanSavePlan, pkt::SC_TeQuanSavePlan{1});
    EXPECT_EQ(client_.sentCount(PktType::CS_TeQuanPlan), 0u) << "a refused save asks nothing";
    push(PktType::SC_TeQuanSavePlan, pkt::SC_TeQuanSavePlan{0});
    EXPECT_EQ(client_.sentCount(PktType::CS_TeQuanPlan), 1u);
}

}  // namespace
