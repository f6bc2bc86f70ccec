// Levels from the server that a rule walks level by level are held to what the tables hold: a level of
// -4 294 967 295 or 4 294 967 295 gives an answer inside the table and one error line, instead of a walk
// of billions of levels that holds the frame.

#include "support/TestClient.h"

#include "app/public/bagsystem/ItemExp.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/config/SoulToolTables.h"
#include "app/ui/hunbing/HunBingMainUI.h"
#include "app/ui/hunbing/HunBingYJJLUI.h"
#include "app/ui/hunqi/HQDataPool.h"
#include "app/ui/wing/WingDataPool.h"
#include "app/ui/wing/WingRules.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// This is 2^32 - 1, too large for a signed 32-bit integer. Narrowed to 32 bits it would become -1,
// and its negative would become 1, which looks like a real level. Rules therefore take the level
// as 64 bits here.
constexpr std::int64_t kFar = 4'294'967'295;

TEST(ServerBound, LevelsOutsideTheTablesAreTakenAtTheirBoundsWithOneErrorEach) {
    TestClient client;
    struct Case {
        std::string name;
        std::function<std::int64_t(std::int64_t level)> rule;
        // Inclusive upper bound for the answer, read from the loaded tables so that it follows the
        // data.
        std::int64_t top;
    };
    // The row count stands in for the highest treasure level.
    const std::int64_t treasureTop =
        static_cast<std::int64_t>(gamedata::loader().table<gamedata::FabaoQianghuaRow>().size());
    const std::int64_t soulToolTop = gamedata::soulToolMaxLevel();
    const std::int64_t wingTop = WingDataPool::get().getWingMaxJlLevel();
    const std::int64_t soldierTop = HunBingMainUI::topLevel();
    // With an empty table the top would be 0 and an answer of 0 would pass every range check, so
    // the test stops here instead.
    ASSERT_GT(treasureTop, 1);
    ASSERT_GT(soulToolTop, 1);
    ASSERT_GT(wingTop, 1);
    ASSERT_GT(soldierTop, 1);
    // Each entry fixes the other arguments and leaves only the level free, so rules with different
    // signatures run through one loop.
    const std::vector<Case> cases = {
        {"treasure level, shown",
         [](std::int64_t level) { return gamedata::GetFabaoLevelAddExp(5, level, 0, 10); }, treasureTop},
        {"treasure level, spent",
         [](std::int64_t level) { return itemmodel::GetFabaoLevelAddExp(5, level, 0, 10); }, treasureTop},
        {"soul tool level", [](std::int64_t level) { return gamedata::soulToolLevelAfter(5, level, 0, 10); },
         soulToolTop},
        {"soul tool level, window",
         [](std::int64_t level) { return HQDataPool::getSoulToolLevelAddExp(5, level, 0, 10); }, soulToolTop},
        {"wing refine level",
         [](std::int64_t level) {
             return WingRules::maxAddLevel(level, 0, 5, WingRules::Stones{1, 0, 0, 0});
         },
         wingTop},
        {"hidden soldier level", [](std::int64_t level) { return HunBingYJJLUI::levelsFor(level, 10); },
         soldierTop},
    };
    for (const Case& c : cases) {
        for (const std::int64_t level : {-kFar, kFar}) {
            SCOPED_TRACE(c.name + " at " + std::to_string(level));
            // A new capture for each call, made before the rule runs, keeps the error count from
            // including lines of an earlier case.
            engine::LogCapture log;
            const std::int64_t answer = c.rule(level);
            EXPECT_GE(answer, 0);
            EXPECT_LE(answer, c.top);
            std::size_t errors = 0;
            for (const engine::LogCapture::Line& line : log.lines()) {
                errors += line.level == engine::log::Level::Error ? 1 : 0;
            }
            // Zero errors would mean the level was corrected silently; more than one would mean
            // the rule reports it repeatedly, for instance once per step.
            EXPECT_EQ(errors, 1U) << "one line names the level";
            // The line must quote the level as passed in, not the bound that replaced it.
            EXPECT_TRUE(log.containsError(std::to_string(level)));
        }
    }
}

}  // namespace
