#include "support/TestClient.h"

#include "app/ui/LoginModule/LoginModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each step of the enter-main routine is a feature's own call once the modules behind the login have
// loaded: a stand-in left there would skip what that feature does as the main city opens.
TEST(EnterMainSteps, EveryStepRunsItsFeaturesOwnCallOnceTheModulesHaveLoaded) {
    TestClient client;
    std::vector<std::string> standIns;
    for (const EnterMainCall::Step& step : EnterMainCall::steps()) {
        if (!step.own) {
            standIns.push_back(step.name);
        }
    }
    EXPECT_EQ(EnterMainCall::steps().size(), 65u);
    EXPECT_TRUE(standIns.empty()) << ::testing::PrintToString(standIns);
}

}  // namespace
