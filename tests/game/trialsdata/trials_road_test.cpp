// The sea trials' shop and pass records over the devserver: the purchases arrive at every entry to the main
// city and replace the client's whole, a purchase is charged once within its limit, and the stage's records
// reach the stage window. Another account holds none of the first one's purchases.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerTrials.h"

#include "app/global/EventManager.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/train/TrainDataPool.h"
#include "app/ui/train/TrainEvents.h"
#include "app/ui/train/TrainMsg.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

namespace {

// The fixed clock and the second account's role creation share this moment.
constexpr std::int64_t kNow = 1798606800;
constexpr std::uint32_t kUnbind = RewardType::unbind;

class TrialsRoadTest : public LoginRoadFixture {
  protected:
    // The clock is fixed before the login, so everything from the login on sees the same time. A
    // failed assertion here keeps the test body from running with a null role.
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
        EventManager::registEvent(EVT::TRAIN_INFOUPDATE, EventHandler([this](const EventArgs& args) {
                                      records_.push_back(args.get<pkt::SeaTrialsPassRecord>(0));
                                  }),
                                  this);
    }
    // The handler holds this fixture's pointer, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::TRAIN_INFOUPDATE, this); }
    static TrainDataPool& pool() { return TrainDataPool::get(); }
    // Looks the session up on each call, so it follows a new login instead of keeping the state of
    // an old session.
    devserver::RoleState& money() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
    // Waits for the traffic to settle and not for a count, because the same helper serves
    // purchases that are refused.
    void buy(std::uint32_t good) {
        TrainMsg::sendBuySeaTrialsProductEvent(good);
        ASSERT_TRUE(idle());
    }

    // The role of the login in SetUp. Later logins within a test do not update it.
    devserver::Character* role_ = nullptr;
    std::vector<pkt::SeaTrialsPassRecord> records_;
};

TEST_F(TrialsRoadTest, APurchaseIsChargedOnceWithinItsLimitAndTheEntryListReplacesTheClients) {
    ASSERT_FALSE(pool().getTrainCfg().empty()) << "the tables are taken on entering the main city";
    // Sets the server's balance alone. The client is not told, so its own balance is checked by
    // the change, held - 150, and not against 850.
    money().money[kUnbind] = 1000;
    const double held = PlayerData::get().getUnbind();
    buy(1);
    EXPECT_EQ(pool().getCountByList(1), 1);
    EXPECT_DOUBLE_EQ(money().money[kUnbind], 850) << "500 at 0.3";
    EXPECT_TRUE(waitFor([held] { return PlayerData::get().getUnbind() == held - 150; }));

    buy(1);
    EXPECT_EQ(pool().getCountByList(1), 1) << "the limit is one; the refusal counts nothing";
    EXPECT_DOUBLE_EQ(money().money[kUnbind], 850);

    money().money[kUnbind] = 100;
    buy(2);
    EXPECT_EQ(pool().getCountByList(2), 0) << "450 is more than the balance";

    // The server's list at the next entry is the whole truth.
    auto& bought = server.featureState<devserver::TrialsServerState>().bought[role_->guid];
    bought.clear();
    bought[3] = 1;
    client.enterLoginScene();
    ASSERT_NE(logInToMainCity(), nullptr);
    ASSERT_TRUE(waitFor([] { return pool().getCountByList(3) == 1; }));
    EXPECT_EQ(pool().getCountByList(1), 0);
    EXPECT_FALSE(pool().isSellOut(17001));
}

TEST_F(TrialsRoadTest, TheStagesRecordsReachTheStageWindowAndAnEmptyAnswerNothing) {
    // No record is set yet, so the answer is empty and must raise no event. The same request
    // brings one record once it is set.
    TrainMsg::sendGetSeaTrialsPassRecordEvent(70101);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(records_.empty());

    pkt::SeaTrialsPassRecord record;
    record.CheckPointID = 70101;
    record.HighestBattleVar = 523000;
    record.HighestPlayerName = "破浪者";
    record.LowestBattleVar = 81000;
    record.LowestPlayerName = "以弱胜强";
    devserver::trials::setPassRecord(server, record);
    TrainMsg::sendGetSeaTrialsPassRecordEvent(70101);
    ASSERT_TRUE(idle());
    ASSERT_EQ(records_.size(), 1u);
    EXPECT_EQ(records_[0].LowestPlayerName, "以弱胜强");
}

TEST_F(TrialsRoadTest, AnotherAccountHoldsNoneOfTheFirstsPurchases) {
    money().money[kUnbind] = 1000;
    buy(1);
    ASSERT_EQ(pool().getCountByList(1), 1);
    devserver::Account* second = server.accounts().byName("white001");
    ASSERT_NE(second, nullptr);
    // The second account needs a role before it can reach the main city.
    server.accounts().createRole(*second, 1, "后来者", 1, static_cast<std::uint32_t>(kNow));
    client.enterLoginScene();
    ASSERT_NE(logInToMainCity("white001", "135790"), nullptr);
    // The pool is one object for the whole client, so a count left over from the first account
    // would show here.
    EXPECT_EQ(pool().getCountByList(1), 0);
    EXPECT_FALSE(pool().isSellOut(17001));
}

}  // namespace
