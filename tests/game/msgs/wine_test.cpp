/*
 * Pushes meal records and take replies at the client and checks the states kept in
 * ActivityWineData, a singleton that outlives a scene change but is emptied on an account change.
 */
#include "game/msgs/MsgsFixture.h"

#include "app/public/CopperBirdPavilionPacket.h"
#include "app/scene/MainSceneExit.h"

namespace {

// Each pair is a meal id and its state, where 0 means not yet taken.
pkt::S2C_GetCBPData records(std::vector<std::pair<std::uint32_t, std::uint32_t>> states) {
    pkt::S2C_GetCBPData msg;
    msg.ResetTime = 123;
    for (const auto& [meal, state] : states) {
        msg.Record.push_back(pkt::CBPRecordItem{meal, state});
    }
    return msg;
}

class WineTest : public MsgsTest {
  protected:
    ActivityWineData& data() { return ActivityWineData::get(); }
};

TEST_F(WineTest, ATakenMealIsMarkedOnlyOnSuccess) {
    push(PktType::S2C_GetCBPData, records({{1, 0}, {2, 0}, {3, 7}}));
    ASSERT_TRUE(data().hasRecords());
    EXPECT_FALSE(data().isTaken(1));
    EXPECT_TRUE(data().isTaken(3)) << "any value but 0 is taken";

    struct Case {
        const char* name;
        std::uint32_t meal;
        std::uint32_t ret;
        std::uint32_t stateAfter;
    };
    // The cases run in order on the same records: meal 2 stays 0 after the refusal with 5, then
    // becomes 1. Meal 3 starts at 7, and success overwrites that with 1.
    const Case cases[] = {
        {"a refused take changes nothing", 2, 5, 0},
        {"a successful take sets 1", 2, 0, 1},
        {"a taken meal stays taken", 3, 0, 1},
    };
    for (const Case& c : cases) {
        push(PktType::S2C_GetCBPReward, pkt::S2C_GetCBPReward{c.meal, c.ret});
        EXPECT_EQ(data().getState(c.meal), c.stateAfter) << c.name;
    }
    EXPECT_EQ(data().getState(1), 0u);
}

TEST_F(WineTest, AMealWithoutARecordCountsAsTaken) {
    push(PktType::S2C_GetCBPData, records({{1, 0}}));
    EXPECT_TRUE(data().isTaken(2));
    // A successful take of an unlisted meal adds its record, so the count grows from 1 to 2.
    push(PktType::S2C_GetCBPReward, pkt::S2C_GetCBPReward{2, 0});
    EXPECT_EQ(data().getState(2), 1u);
    EXPECT_EQ(data().records().size(), 2u);
}

TEST_F(WineTest, RecordsOutliveTheMainSceneButNotTheAccount) {
    push(PktType::S2C_GetCBPData, records({{1, 0}}));
    client_.enterLoginScene();
    EXPECT_TRUE(data().hasRecords());
    MainSceneExit::accountChanged();
    EXPECT_FALSE(data().hasRecords());
}

}  // namespace
