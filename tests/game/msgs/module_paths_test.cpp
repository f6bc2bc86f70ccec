/*
 * Checks that the message modules have registered a loader under their path by the time the
 * program has started. A test environment copies the state of ModuleRegistry into a map before the
 * first test runs, and the test then reads that map instead of the registry.
 */
#include "app/ModuleRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const char* const kPaths[] = {
    "app/ui/friend/FriendMsg",         "app/ui/boxEquipment/service/BoxEquip_Service",
    "app/ui/knight/KnightMsg",         "app/ui/knight/Init",
    "app/ui/dress/DressMsg",           "app/ui/arena/ArenaMsg",
    "app/ui/FubenModule/ChapterMsg",   "app/ui/tequan/TeQuanMsg",
    "app/ui/activity/ActivityWineMsg", "app/ui/legion/LegionMsg",
    "app/ui/legion/LegionBattleMsg",   "app/ui/FubenModule/CleanupExMsg",
};

// The registrations as the static registrars left them, read before any test client clears the registry.
std::map<std::string, bool>& registeredAtStart() {
    // Built on first use, so it does not depend on the order of static initialization.
    static std::map<std::string, bool> registered;
    return registered;
}

class RecordRegistrations : public ::testing::Environment {
  public:
    void SetUp() override {
        for (const char* path : kPaths) {
            registeredAtStart()[path] = ModuleRegistry::has(path);
        }
    }
};

// GoogleTest takes ownership of the object. The constant exists to make the call during static
// initialization, before the tests are run.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new RecordRegistrations);

TEST(MessageModulePaths, EachModuleRegistersItsLoaderWhenTheProgramStarts) {
    ASSERT_EQ(registeredAtStart().size(), std::size(kPaths));
    for (const auto& [path, registered] : registeredAtStart()) {
        EXPECT_TRUE(registered) << path << " has no loader for the staged loader";
    }
}

}  // namespace
