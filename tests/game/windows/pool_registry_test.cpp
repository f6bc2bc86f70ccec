// Pools register themselves and a clean client starts every one of them empty.

#include "support/TestClient.h"

#include "app/global/PoolRegistry.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/wing/WingDataPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(PoolRegistry, PoolsOfEveryLayerRegisterFromTheirOwnFiles) {
    const std::vector<std::string> names = PoolRegistry::names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // One from each area that keeps pools: the stand-ins, the bag, the feature folders, the login
    // road.
    for (const char* pool :
         {"DayTaskData", "FormationTable", "InventoryData", "itemloader", "ChapterDataPool", "BattleDataPool",
          "FriendDataPool", "LegionActor", "PlayerData", "LoginState"}) {
        EXPECT_TRUE(PoolRegistry::has(pool)) << pool << " is not registered";
    }
}

TEST(PoolRegistry, ALaterRegistrationReplacesTheResetAndResetsRunInNameOrder) {
    static std::vector<std::string> calls;
    calls.clear();
    PoolRegistry::registerPool("zzTestPoolB", [] { calls.push_back("B"); });
    PoolRegistry::registerPool("zzTestPoolA", [] { calls.push_back("first A"); });
    PoolRegistry::registerPool("zzTestPoolA", [] { calls.push_back("A"); });
    PoolRegistry::resetAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    // Leave them harmless for the cases after this one.
    PoolRegistry::registerPool("zzTestPoolA", [] {});
    PoolRegistry::registerPool("zzTestPoolB", [] {});
}

TEST(PoolRegistry, ANewClientStartsFromEmptyPoolsThatNoFixtureListed) {
    PlayerData::get().level = 42;
    FormationTable::get().setMainPartnerUID("hero-1");
    TestClient client;
    EXPECT_EQ(PlayerData::get().level, 1);
    EXPECT_EQ(FormationTable::get().uuidAt(1, FormationPosType::partner), "");
}

TEST(PoolRegistry, RowsALoadedClientKeptDoNotReachAClientThatHasNotLoadedTheirModule) {
    // The wing pool keeps rows of the loader its module loaded from; once that client goes they point into
    // nothing, while the highest levels read from them would still stand.
    {
        TestClient loaded;
        ASSERT_FALSE(WingDataPool::get().wingQhCfg.empty());
        ASSERT_GT(WingDataPool::get().wingMaxQhLevel, 0);
    }
    TestClient login(TestClient::Phase::Login);
    const WingDataPool& pool = WingDataPool::get();
    EXPECT_TRUE(pool.wingQhCfg.empty());
    EXPECT_TRUE(pool.wingUpstarCfg.empty());
    EXPECT_EQ(pool.wingMaxQhLevel, 0);
    EXPECT_EQ(pool.wingMaxTpLevel, 0);
    EXPECT_EQ(pool.wingMaxJlLevel, 0);
}

}  // namespace
