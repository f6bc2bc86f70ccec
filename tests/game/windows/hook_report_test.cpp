// Hooks nobody installed are named when the main scene is entered.

#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/HookReport.h"
#include "app/scene/SceneServices.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/common/MainCityEntryPorts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Compares whole names, owner and hook joined by a dot, so a part of a name does not match.
bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(HookReport, AHookIsNeutralUntilSomethingInstallsItAndAgainAfterReset) {
    TestClient client;
    // A client may already have installed hooks by now, so these owners are put back to neutral to
    // give the checks a known start.
    CoreHooks::reset();
    SceneServices::reset();
    BagServices::reset();
    CommonServices::reset();
    ASSERT_TRUE(listed(HookReport::neutralHooks(), "CoreHooks.showWaitingLayer"));
    ASSERT_TRUE(listed(HookReport::neutralHooks(), "SceneServices.isGuiding"));
    ASSERT_TRUE(listed(HookReport::neutralHooks(), "BagServices.showTips"));
    ASSERT_TRUE(listed(HookReport::neutralHooks(), "CommonServices.useItem"));

    CoreHooks::get().showWaitingLayer = [] {};
    SceneServices::get().isGuiding = [] { return true; };
    CommonServices::inventory().useItem = [](std::int64_t) {};
    // One list taken after all three assignments serves the four checks below.
    const std::vector<std::string> names = HookReport::neutralHooks();
    EXPECT_FALSE(listed(names, "CoreHooks.showWaitingLayer"));
    EXPECT_FALSE(listed(names, "CommonServices.useItem"));
    EXPECT_FALSE(listed(names, "SceneServices.isGuiding"));
    // Assigning one hook does not take its neighbours in the same owner off the list.
    EXPECT_TRUE(listed(names, "CoreHooks.stopGuide"));

    // A reset drops the installed function, so the hook is reported as neutral again.
    CoreHooks::reset();
    EXPECT_TRUE(listed(HookReport::neutralHooks(), "CoreHooks.showWaitingLayer"));
}

TEST(HookReport, TheMainSceneEntryLogsTheNeutralHooksByName) {
    TestClient client;
    BagServices::reset();
    // Cleared before entering, so that the report found below was written by this entry and not
    // during start-up.
    client.log().clear();
    client.enterMainScene();
    // Entering only installs hooks, so whatever is neutral now was neutral when the line was written.
    const std::vector<std::string> names = HookReport::neutralHooks();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(client.log().contains("hooks at their neutral default: "));
    for (const std::string& name : names) {
        EXPECT_TRUE(client.log().contains(name)) << name << " was not named";
    }
}

TEST(HookReport, TheFeaturesAboveFillTheHooksOfTheFeaturesBelowByTheMainScene) {
    TestClient client;
    // The owners are asked after the whole entry, since their hooks are filled by other features
    // along the way. One hook left unfilled is enough to fail.
    client.enterMainScene();
    // Puts the names of the unfilled hooks into the failure message, where a bare false would not
    // tell which one is missing.
    const auto joined = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) {
            text += name + " ";
        }
        return text;
    };
    EXPECT_TRUE(LineupServices::get().neutral().empty()) << joined(LineupServices::get().neutral());
    EXPECT_TRUE(FeatureServices::get().neutral().empty()) << joined(FeatureServices::get().neutral());
    EXPECT_TRUE(MainCityEntryPorts::get().neutral().empty()) << joined(MainCityEntryPorts::get().neutral());
}

}  // namespace
