#include "app/ModuleRegistry.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/UIFactory.h"
#include "app/ui/UiTable.h"
#include "app/ui/eUI.h"
#include "support/TestClient.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Registered windows this test does not open, and why. A window registered later must either have a row in
// the window registry (data/ui.json, or the rows a module adds) and open cleanly with its default arguments,
// or be named here.
struct Omitted {
    std::string_view className;
    std::string_view why;
};
constexpr std::string_view kTestWindow = "one of this suite's own test windows";
constexpr std::string_view kNotOnBinder =
    "still reads positional arguments and fails without them; it moves to typed arguments with the binder";
constexpr Omitted kOmitted[] = {
    {"ProbeUI", kTestWindow},
    {"OtherProbeUI", kTestWindow},
    {"BinderProbeUI", kTestWindow},
    {"SettingKeFuUI", "registered for the customer-service page, which has no window id yet"},
    {"BagFullUI", kNotOnBinder},
    {"BaseInfoEqupiMainUI", kNotOnBinder},
    {"BaseInfoKnightMainUI", kNotOnBinder},
    {"BaseInfoTreasureMainUI", kNotOnBinder},
    {"BaseInfoWingMainUI", kNotOnBinder},
    {"BattleUI", kNotOnBinder},
    {"CheckpointInfoUI", kNotOnBinder},
    {"CommonBuyTimesUI", kNotOnBinder},
    {"CommonYesOrNoUI", kNotOnBinder},
    {"DropInfoJueXingUI", kNotOnBinder},
    {"DropinfoAcquireUI", kNotOnBinder},
    {"DropinfoComposeUI", kNotOnBinder},
    {"DropinfoDropInfoUI", kNotOnBinder},
    {"DupStory", kNotOnBinder},
    {"FightEndDupVipUI", kNotOnBinder},
    {"FightEndEliteDupWinUI", kNotOnBinder},
    {"FightEndEnemyWinUI", kNotOnBinder},
    {"FightEndNormalDupWinUI", kNotOnBinder},
    {"FightEndStoryDupWinUI", kNotOnBinder},
    {"ItemsCompose", kNotOnBinder},
    {"ItemsComposeMain", kNotOnBinder},
    {"JXAnalysisUI", kNotOnBinder},
    {"LoginNewWorldComingBackUI", kNotOnBinder},
    {"LoginNewWorldSummoningUI", kNotOnBinder},
    {"LoginUI", kNotOnBinder},
    {"QuickComposeUI", kNotOnBinder},
    {"QuickUseTypeOneUI", kNotOnBinder},
    {"QuickUseTypeThreeUI", kNotOnBinder},
    {"ShopPurchasePowerUI", kNotOnBinder},
    {"ShopPurchaseUI", kNotOnBinder},
    {"ShopUnbindPurchaseUI", kNotOnBinder},
};

// Modules that add their windows' rows to the registry when they load.
constexpr const char* kRowModules[] = {"app/ui/LoginModule/Init"};

// Runs fn on a clean client with those modules loaded. The player state they fill holds rows of that
// client's tables (refilled as its main scene goes), so it is cleared once the client has gone.
template <class Fn>
void withRegistryClient(Fn fn) {
    {
        TestClient client;
        for (const char* module : kRowModules) {
            ModuleRegistry::require(module);
        }
        fn(client);
    }
    PlayerData::get().reset();
}

const Omitted* omitted(std::string_view className) {
    const auto found = std::find_if(std::begin(kOmitted), std::end(kOmitted),
                                    [&](const Omitted& entry) { return entry.className == className; });
    return found == std::end(kOmitted) ? nullptr : found;
}

// Class name to its window ids in the sample registry, with the modules loaded.
std::map<std::string, std::vector<eUI>> sampleRows() {
    std::map<std::string, std::vector<eUI>> rows;
    withRegistryClient([&](TestClient&) {
        for (const eUIName& entry : kEUINames) {
            if (const UiRow* row = UiTable::row(entry.id)) {
                rows[row->ClassName].push_back(entry.id);
            }
        }
    });
    return rows;
}

// Everything the window left wrong while opening on the main scene, living a few frames and closing.
std::vector<std::string> openAndClose(eUI id) {
    std::vector<std::string> faults;
    withRegistryClient([&](TestClient& client) {
        client.enterMainScene();
        client.step();
        client.log().clear();
        try {
            if (client.open(id) != true && !client.isOpen(id)) {
                faults.push_back("it did not open");
            }
            if (const std::shared_ptr<GameUI> window = client.window(id)) {
                for (const std::string& miss : window->bindMisses()) {
                    faults.push_back("miss: " + miss);
                }
            }
            client.runFor(0.5);
            client.close(id);
            client.step();
        } catch (const std::exception& error) {
            faults.push_back(std::string("raised: ") + error.what());
        }
        for (const auto& line : client.log().lines()) {
            if (line.level == engine::log::Level::Error) {
                faults.push_back("error: " + line.text);
            }
        }
    });
    return faults;
}

TEST(EveryWindowTest, OmittedWindowsAreRegistered) {
    const std::vector<std::string> registered = UIFactory::classNames();
    for (const Omitted& entry : kOmitted) {
        EXPECT_NE(std::find(registered.begin(), registered.end(), entry.className), registered.end())
            << entry.className << " is omitted but no longer registered: take it off the list";
    }
}

TEST(EveryWindowTest, EachRegisteredWindowOpensOnTheSampleTablesWithoutAnErrorOrAMiss) {
    const std::map<std::string, std::vector<eUI>> rows = sampleRows();
    std::size_t opened = 0;
    for (const std::string& className : UIFactory::classNames()) {
        if (omitted(className) != nullptr) {
            continue;
        }
        const auto found = rows.find(className);
        if (found == rows.end()) {
            ADD_FAILURE() << className << " is registered but has no row in the window registry: add one to "
                          << "data/ui.json, or name it in kOmitted with the reason";
            continue;
        }
        for (const eUI id : found->second) {
            const std::vector<std::string> faults = openAndClose(id);
            EXPECT_TRUE(faults.empty())
                << className << " (" << toInt(id) << "):\n  " << ::testing::PrintToString(faults);
            ++opened;
        }
    }
    EXPECT_GT(opened, 0u);
}

}  // namespace
