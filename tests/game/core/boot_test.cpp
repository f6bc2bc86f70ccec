/*
 * Runs start-up on the virtual clock, from the search paths and config tables through the launcher
 * to the login scene, and covers the crash handler and the app's background and foreground events.
 * Files are written into the fixture's temporary folders before the code that reads them runs, and
 * Director::runFor then moves time on. Results are read from the singletons, from captured log
 * lines and from the calls that Native records.
 */
#include "app/global/EVT.h"
#include "app/init.h"
#include "app/module.h"
#include "app/public/config/GameDataLoader.h"
#include "game/core/CoreFixture.h"
#include "launcher/LauncherScene.h"

#include <vector>

namespace {

class BootTest : public CoreFixture {
  protected:
    // The order is part of the expectation, and so are the closing slashes, because the search
    // paths are compared as exact strings.
    std::vector<std::string> packaged() const {
        const std::string r = root_.string() + "/";
        return {r + "src/", r + "res/", r + "res/ui/", r + "res/animation/"};
    }
    std::string upd(const std::string& folder) const { return dataDir() + "upd/" + folder; }
};

TEST_F(BootTest, SearchPathsPutUpdatedFoldersFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> updatedFolders;
        // Relative to upd/, in search order. That order is fixed: the last row creates its folders
        // in another order and still expects src/ first.
        std::vector<std::string> expectedFront;
    };
    const Case cases[] = {
        {"no update folder: the four packaged folders", {}, {}},
        {"only upd/res/", {"res/"}, {"res/"}},
        {"res/ui/ created by an update", {"res/", "res/ui/"}, {"res/", "res/ui/"}},
        {"every folder",
         {"res/animation/", "src/", "res/ui/", "res/"},
         {"src/", "res/", "res/ui/", "res/animation/"}},
    };
    for (const Case& c : cases) {
        // The cases share one data folder, so a folder left by the row before would appear in this
        // row's search paths.
        std::filesystem::remove_all(dataDir() + "upd");
        for (const auto& folder : c.updatedFolders) {
            std::filesystem::create_directories(upd(folder));
        }
        // Called once per row without a reset in between. As the whole list is compared, a call
        // must rebuild the paths and not append to them.
        Boot::AddSearchPath();
        std::vector<std::string> expected;
        for (const auto& folder : c.expectedFront) {
            expected.push_back(upd(folder));
        }
        // The packaged folders stay in the list behind the updated ones, so a file the update does
        // not bring is still found.
        for (const auto& folder : packaged()) {
            expected.push_back(folder);
        }
        EXPECT_EQ(engine::FileUtils::get().getSearchPaths(), expected) << c.name;
    }
}

TEST_F(BootTest, ConfigTablesPreferTheUpdateRootCopy) {
    struct Case {
        const char* table;
        bool packaged;
        bool updated;
        const char* expected;
    };
    const Case cases[] = {
        {"both", true, true, "updated"},
        {"packaged_only", true, false, "packaged"},
        {"added_by_update", false, true, "updated"},
    };
    const std::filesystem::path packagedData = root_ / "packaged_data";
    // The origin field is the only difference between the two copies and shows which one was read.
    auto table = [](const char* origin) {
        return std::string(R"([{"defineid": 1, "origin": ")") + origin + R"("}])";
    };
    for (const Case& c : cases) {
        if (c.packaged) {
            writeFile(packagedData / (std::string(c.table) + ".json"), table("packaged"));
        }
        if (c.updated) {
            writeFile(upd("data/") + c.table + ".json", table("updated"));
        }
    }
    // Monster parts are found part by part: the update brings part 2 only.
    writeFile(packagedData / "MonsterDefine1.json", R"([{"defineid": 1, "origin": "packaged"}])");
    writeFile(upd("data/") + "MonsterDefine2.json", R"([{"defineid": 2, "origin": "updated"}])");

    auto& loader = gamedata::GameDataLoader::get();
    loader.setDataFolder(packagedData.string());
    // By now the writes above have created upd/data/, and the test never passes that folder to the
    // loader itself.
    Boot::AddSearchPath();
    EXPECT_EQ(loader.updateDataFolder(), upd("data/"));
    for (const Case& c : cases) {
        const gamedata::Json* row = loader.getConfigByID(c.table, 1);
        ASSERT_NE(row, nullptr) << c.table;
        EXPECT_EQ(row->at("origin"), c.expected) << c.table;
    }
    // Part 1 exists only in the packaged folder and part 2 only in the update, so two rows mean
    // both places were searched.
    const auto* monsters = loader.getTable("MonsterDefine");
    ASSERT_NE(monsters, nullptr);
    EXPECT_EQ(monsters->size(), 2u) << "a part only the update has still joins the merge";

    engine::LogCapture log;
    // The JSON is cut short on purpose. The packaged copy has one row, so a size of 0 shows that
    // the loader did not fall back to it.
    writeFile(upd("data/") + "broken.json", "[{");
    writeFile(packagedData / "broken.json", table("packaged"));
    const auto* broken = loader.getTable("broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->size(), 0u) << "a broken updated table is an error, never a silent mix with the older "
                                     "packaged one";
    EXPECT_TRUE(log.containsError("upd/data/broken.json"));
}

TEST_F(BootTest, CrashHandlerByPlatform) {
    struct Case {
        const char* name;
        TargetPlatform platform;
        // A report is recognised by step=1000 in the log.
        bool reports;
        bool alerts;
    };
    const Case cases[] = {
        {"android reports and shows nothing", TargetPlatform::Android, true, false},
        {"windows shows the alert and sends no report", TargetPlatform::Windows, false, true},
        {"a linux desktop reports and shows the alert", TargetPlatform::Linux, true, true},
    };
    for (const Case& c : cases) {
        // The platform has to be set before Launcher::load and the handler run, as the expected
        // result depends on it.
        Config::reset(c.platform);
        // An alert left from the Windows row must not count for the Linux row.
        engine::Native::get().reset();
        Launcher::load();
        engine::LogCapture log;
        const std::string text = Boot::crashHandler("boom", "  at frame\n");
        // The handler returns the message, a line break and then the trace, and logs them below a
        // line of 35 equals signs.
        EXPECT_EQ(text, "boom\n  at frame\n") << c.name;
        EXPECT_TRUE(log.containsError(std::string(35, '='))) << c.name;
        EXPECT_TRUE(log.containsError("boom")) << c.name;
        EXPECT_EQ(log.contains("step=1000"), c.reports) << c.name;
        // An alert counts whether it still waits or already has its answer pending.
        EXPECT_EQ(engine::Native::get().waitingAlerts() + engine::Native::get().pendingAnswers() > 0,
                  c.alerts)
            << c.name;
        // Drops a report this row may have started, so that it does not run on into the next.
        engine::HttpClient::get().cancelAll();
    }
}

TEST_F(BootTest, CrashAlertCarriesOnOrEndsTheApp) {
    // The fixture's reset has cleared the crash handler, so the test installs it itself; TearDown
    // clears it again.
    Boot::installCrashHandler();
    engine::LogCapture log;
    // The throw happens inside runFor, in a scheduled callback, and must not leave it: the handler
    // takes the error and the test goes on.
    engine::Director::get().scheduler().scheduleOnce([] { throw engine::ScriptError("callback failed"); }, 0);
    engine::Director::get().runFor(0.1);
    EXPECT_TRUE(log.contains("崩溃了") || log.contains("callback failed"));
    EXPECT_TRUE(log.contains("玩家选择了 NO 按钮")) << "the default answer carries on";
    EXPECT_FALSE(engine::Director::get().isEnded());

    // Until here no answer was set, so the first error got the default one. Answer 1 picks the
    // first button.
    engine::Native::get().setAlertAnswer(1);
    engine::Director::get().scheduler().scheduleOnce([] { throw engine::ScriptError("again"); }, 0);
    engine::Director::get().runFor(0.1);
    EXPECT_TRUE(engine::Director::get().isEnded()) << "the first button ends the app";
    EXPECT_TRUE(engine::Native::get().exitRequested());
}

TEST_F(BootTest, BootWithUpdatesOffEntersTheAppAndOpensTheLoginScene) {
    // Written before Boot::run, which reads it: the appVersion of 3 is what getAppVersionCode
    // returns afterwards.
    writeFile(root_ / "res" / "flist", R"({"version": "1.0.0", "appVersion": 3, "fileInfoList": []})");
    // No running scene counts as not being at the login scene.
    auto loginScene = [] {
        const auto* scene = engine::Director::get().getRunningScene();
        return scene != nullptr && scene->typeName() == "LoginScene";
    };
    Boot::run();
    ASSERT_TRUE(Boot::SrcFlist().has_value());
    EXPECT_EQ(Launcher::getAppVersionCode(), 3);
    auto* running = engine::Director::get().getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getName(), "LauncherScene");
    engine::Director::get().runFor(1.4);
    EXPECT_FALSE(loginScene()) << "the launcher waits 1.5 s first";
    // 1.4 s and 0.2 s make 1.6 s, just past the launcher's wait of 1.5 s.
    engine::Director::get().runFor(0.2);
    EXPECT_TRUE(loginScene());
    EXPECT_TRUE(AppEntry::isLoaded());
    EXPECT_TRUE(Game::get().initialized);
    EXPECT_DOUBLE_EQ(Game::get().animationInterval, 1.0 / 30);
    EXPECT_FALSE(Game::get().displayStats);
    EXPECT_TRUE(ModuleRegistry::isLoaded("app/PushManager"));
    EXPECT_TRUE(ModuleRegistry::isLoaded("app/public/PYPacket")) << "the core start walks its whole list";
}

// Areas register their modules from static registrars; one whose path no list holds (or holds misspelt) would
// never load, and its handlers would silently be missing.
TEST_F(BootTest, EveryRegisteredModuleLoadsByTheEndOfTheModuleList) {
    writeFile(root_ / "res" / "flist", R"({"version": "1.0.0", "appVersion": 3, "fileInfoList": []})");
    Boot::run();
    // Long enough to pass the launcher's wait, so that the app entry has loaded before ResLoadMgr
    // starts.
    engine::Director::get().runFor(1.6);
    ASSERT_TRUE(AppEntry::isLoaded());
    // Capturing starts here, so the check for failed loads covers the modules of ResLoadMgr and
    // not the earlier core start.
    engine::LogCapture log;
    ResLoadMgr::start();
    engine::Director::get().runFor(2);
    ASSERT_TRUE(ResLoadMgr::isLoaded());
    // The paths are collected instead of counted so that a failure prints which modules did not
    // load.
    std::vector<std::string> unloaded;
    for (const std::string& path : reportUnloadedModules()) {
        if (!path.starts_with("test/")) {
            unloaded.push_back(path);
        }
    }
    EXPECT_EQ(unloaded, std::vector<std::string>{});
    EXPECT_FALSE(log.containsError("failed to load")) << "every listed module that is built loads";
}

TEST_F(BootTest, BackgroundAndForegroundStepsRunInOrder) {
    // Comes before USEOFFICIAL is set, because a reset after it would bring back the default.
    Config::reset(TargetPlatform::IPhone);
    Config::get().USEOFFICIAL = true;
    writeFile(root_ / "data" / "push.json",
              R"([{"defineid": 1, "typeid": 0, "Time": "12:00:00", "desc": "noon"}])");
    gamedata::GameDataLoader::get().setDataFolder(dataDir());
    // The saved order below is stored under OrderKey plus this user id, hence OrderKeyu1.
    engine::UserDefault::get().setStringForKey("chargeUserID", "u1");
    engine::UserDefault::get().setStringForKey(
        "OrderKeyu1", R"({"t1": {"key": "p1", "price": "600", "data": "cmVjZWlwdA=="}})");
    std::vector<std::string> order;
    CoreStart::registerCoreModules();
    AppEntry::load();
    // After the app entry: loading the scene and login modules installs the real hooks.
    CoreHooks::get().isMainScene = [] { return true; };
    // Stands in for the real sender, so the moment an order is validated can be placed among the
    // other steps.
    CoreHooks::get().sendLoginPacket = [&](const std::string& text) {
        if (text.find("validateOrder") != std::string::npos) {
            order.push_back(engine::Native::get().wasCalled("AppController.removeNoticfy")
                                ? "validate after removal"
                                : "validate first");
        }
    };
    // Only the calls of the two app events count; the app entry makes its own.
    const std::size_t entryCalls = engine::Native::get().calls().size();
    // Adds the name to the list only if such a call was made after the app entry finished. Called
    // from an event handler, it shows that the native call came before that event.
    auto native = [&](const char* name) {
        const auto& calls = engine::Native::get().calls();
        for (std::size_t i = entryCalls; i < calls.size(); ++i) {
            if (calls[i].name == name) {
                order.push_back(name);
            }
        }
    };
    EventManager::registEvent(EVT::ENTERBACKGROUND, [&](const EventArgs&) {
        native("AppController.addNoticfy");
        order.push_back("ENTERBACKGROUND");
    });
    EventManager::registEvent(EVT::ENTERFOREGROUND, [&](const EventArgs&) {
        native("AppController.removeNoticfy");
        order.push_back("ENTERFOREGROUND");
    });
    // Dispatching runs the handlers before it returns, so the list is complete after the second
    // call.
    engine::Director::get().eventDispatcher().dispatchCustomEvent(engine::kAppEnterBackgroundEvent);
    engine::Director::get().eventDispatcher().dispatchCustomEvent(engine::kAppEnterForegroundEvent);
    // The removal is listed after the validation, though it happened first: it is noted only when
    // the ENTERFOREGROUND handler looks back at the recorded calls.
    EXPECT_EQ(order, (std::vector<std::string>{"AppController.addNoticfy", "ENTERBACKGROUND",
                                               "validate after removal", "AppController.removeNoticfy",
                                               "ENTERFOREGROUND"}));
    gamedata::GameDataLoader::get().reset();
}

}  // namespace
