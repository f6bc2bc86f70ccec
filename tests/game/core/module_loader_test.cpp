/*
 * Checks how modules are registered by path and loaded. ModuleRegistry holds a loader function for
 * a path and runs it on require; ResLoadMgr takes a list of paths and works through it over
 * several frames once started, and the tests drive those frames through engine::Director. Two
 * registrations made before main check that clear brings static loaders back while dropping those
 * a test added. Loaders here mostly count or record their runs, so a test can tell a load from a
 * repeated request.
 */
#include "app/module.h"
#include "game/core/CoreFixture.h"

#include <any>
#include <vector>

namespace {

// A function-local static is set up on first use, so the count is ready even for code that runs
// before main. It is shared by the whole program, so a test must compare it with an earlier
// reading, not with a fixed number.
int& staticLoads() {
    static int count = 0;
    return count;
}

}  // namespace

// Both run before main, in whatever order the linker chose relative to the registry's own file: the macro,
// and a plain add() from a registrar of the area's own.
HG_REGISTER_MODULE("test/static/registrar", [] { ++staticLoads(); });
namespace {
// A namespace-scope constant is initialised before main, which is what makes the add() run then.
// The lambda returns true only to give the constant a value, and nothing reads it.
[[maybe_unused]] const bool kAddedBeforeMain = [] {
    ModuleRegistry::add("test/static/added", [] { ++staticLoads(); });
    return true;
}();
}  // namespace

namespace {

// googletest builds a new fixture object for each test, so `loaded` starts empty. Loaders that
// capture `this` may run only while that object lives.
class ModuleLoaderTest : public CoreFixture {
  protected:
    // A list of `count` modules, each recording its load in `loaded`.
    void makeModules(int count) {
        std::vector<std::string> paths;
        for (int i = 1; i <= count; ++i) {
            const std::string path = "test/module" + std::to_string(i);
            // The path is captured by value, because the loop's variable is gone by the time the
            // loader runs.
            ModuleRegistry::add(path, [this, path] { loaded.push_back(path); });
            paths.push_back(path);
        }
        ResLoadMgr::setModuleList(paths);
    }
    void frame() { engine::Director::get().mainLoop(1.0 / 30); }

    std::vector<std::string> loaded;
};

TEST_F(ModuleLoaderTest, TenModulesPerFrameThenTheCallbackOnTheNextFrame) {
    // 25 does not divide by the ten modules of a frame, so the third frame loads a remainder of 5
    // and the fourth loads none, which leaves it to the callback.
    makeModules(25);
    std::vector<int> callbackFrames;
    int frameNo = 0;
    // False means loading is not finished, and the callback is kept for later. It records frameNo,
    // which is raised before each frame, so it notes the frame it runs in.
    EXPECT_FALSE(ResLoadMgr::isLoaded([&] { callbackFrames.push_back(frameNo); }));
    ResLoadMgr::start();
    const std::size_t expected[] = {10, 20, 25, 25};
    for (const std::size_t count : expected) {
        ++frameNo;
        frame();
        EXPECT_EQ(loaded.size(), count) << "frame " << frameNo;
    }
    EXPECT_EQ(callbackFrames, (std::vector<int>{4})) << "the callback runs once, on frame 4";
    EXPECT_FALSE(ResLoadMgr::isRunning());
}

TEST_F(ModuleLoaderTest, PendingCallbackRules) {
    makeModules(12);
    std::vector<std::string> calls;
    ResLoadMgr::isLoaded([&] { calls.push_back("first"); });
    // There is room for one pending callback, so this call replaces the first one.
    ResLoadMgr::isLoaded([&] { calls.push_back("second"); });
    ResLoadMgr::start();
    frame();
    ResLoadMgr::start();  // a restart keeps the position and the pending pair
    // One frame has loaded ten of the twelve modules and the index reads 11; had the second start
    // begun again, it would not.
    EXPECT_EQ(ResLoadMgr::index(), 11u);
    engine::Director::get().runFor(1);
    EXPECT_EQ(loaded.size(), 12u);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"})) << "only the second callback runs";

    bool late = false;
    EXPECT_TRUE(ResLoadMgr::isLoaded([&] { late = true; }));
    ResLoadMgr::start();
    engine::Director::get().runFor(1);
    EXPECT_FALSE(late) << "after loading, isLoaded answers true and never calls the callback";
}

TEST_F(ModuleLoaderTest, DuplicatesLoadOnceAndFailuresDoNotStopLoading) {
    engine::LogCapture log;
    int bagLoads = 0;
    ModuleRegistry::add("app/public/bagsystem/BagMgr", [&] { ++bagLoads; });
    ModuleRegistry::add("broken", [] { throw engine::ScriptError("broken module"); });
    ModuleRegistry::add("after", [&] { loaded.push_back("after"); });
    // "broken" throws and "unbuilt" has no loader registered here. "after" stands last, so its
    // load shows that neither of them, nor the repeated BagMgr, stops the list.
    ResLoadMgr::setModuleList(
        {"app/public/bagsystem/BagMgr", "broken", "unbuilt", "app/public/bagsystem/BagMgr", "after"});
    ResLoadMgr::start();
    engine::Director::get().runFor(0.2);
    EXPECT_EQ(bagLoads, 1) << "a module listed twice is loaded once";
    EXPECT_EQ(loaded, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.containsError("module broken failed to load"));
    EXPECT_TRUE(ResLoadMgr::isLoaded());
}

TEST_F(ModuleLoaderTest, TheShippedListKeepsItsFixedEntries) {
    const auto& list = GameScriptConfig();
    // An ASSERT, because the indexed reads below go up to 65 and must not run on a shorter list.
    // The indexes count from 0, so an entry inserted early in the list shifts the later ones and
    // fails here.
    ASSERT_GE(list.size(), 67u);
    EXPECT_EQ(list.front(), "app/public/ArenaPacket");
    EXPECT_EQ(list[6], "app/public/bagsystem/BagMgr");
    EXPECT_EQ(list[37], "app/scene/MainScene");
    EXPECT_EQ(list[38], "app/data/MonsterDefine1");
    EXPECT_EQ(list[65], "app/ui/chat/ChatSlotUI");
    EXPECT_EQ(list.back(), "app/ui/shareCharge/shareChargeMsg");
}

TEST_F(ModuleLoaderTest, ForgettingAModuleLoadsItAfresh) {
    int loads = 0;
    ModuleRegistry::add("app/ui/LoginModule/PlayerData", [&] { ++loads; });
    EXPECT_EQ(ModuleRegistry::require("app/ui/LoginModule/PlayerData"), ModuleRegistry::LoadResult::Loaded);
    EXPECT_EQ(ModuleRegistry::require("app/ui/LoginModule/PlayerData"),
              ModuleRegistry::LoadResult::AlreadyLoaded);
    // Drops the mark that the module is loaded but keeps its loader, so the next require runs it
    // without a new add. Of the three requires, the first and the last load.
    ModuleRegistry::forget("app/ui/LoginModule/PlayerData");
    ModuleRegistry::require("app/ui/LoginModule/PlayerData");
    EXPECT_EQ(loads, 2);
}

TEST_F(ModuleLoaderTest, StaticRegistrationsOutliveTestResets) {
    for (const std::string path : {"test/static/registrar", "test/static/added"}) {
        ASSERT_TRUE(ModuleRegistry::has(path))
            << path << ": registered before main, kept by the fixture's clear";
        // Read anew in each round, since the first path's loads have already raised the shared
        // count.
        const int before = staticLoads();
        EXPECT_EQ(ModuleRegistry::require(path), ModuleRegistry::LoadResult::Loaded) << path;
        EXPECT_EQ(staticLoads(), before + 1) << path;

        int replacementLoads = 0;
        // The path was loaded just above, so it is forgotten before the require that has to run
        // the replacement.
        ModuleRegistry::add(path, [&] { ++replacementLoads; });
        ModuleRegistry::add("test/added/in/the/case", nullptr);
        ModuleRegistry::forget(path);
        ModuleRegistry::require(path);
        EXPECT_EQ(replacementLoads, 1) << path << ": a test's registration replaces the static one";
        EXPECT_EQ(staticLoads(), before + 1) << path;

        // Three things go at once: the registration added in this round, the loaded mark of the
        // path and its replacement loader. The next require therefore raises the static count a
        // second time, to before + 2.
        ModuleRegistry::clear();
        EXPECT_FALSE(ModuleRegistry::has("test/added/in/the/case")) << path;
        EXPECT_FALSE(ModuleRegistry::isLoaded(path)) << path;
        ModuleRegistry::require(path);
        EXPECT_EQ(staticLoads(), before + 2) << path << ": after clear the static loader is back";
    }
}

TEST_F(ModuleLoaderTest, RegistryReportsDuplicateAndUnloadedModules) {
    engine::LogCapture log;
    // Counted into a static: the registry may outlive this case.
    static int loads = 0;
    loads = 0;
    // The two loaders add different amounts, so the total tells which ran: 1 for the first, 10 for
    // the second, 11 for both.
    ModuleRegistry::registerModule("test/duplicate", [] { loads += 1; });
    ModuleRegistry::registerModule("test/duplicate", [] { loads += 10; });
    ModuleRegistry::require("test/duplicate");
    EXPECT_EQ(loads, 10) << "the later registrar wins";
    EXPECT_TRUE(log.containsError("module test/duplicate is registered by two registrars"));

    // No loader is needed, because the report depends only on whether a path was required.
    ModuleRegistry::add("test/listed", nullptr);
    ModuleRegistry::add("test/misspelt", nullptr);
    ModuleRegistry::require("test/listed");
    const auto unloaded = reportUnloadedModules();
    // Single paths are looked up and the whole list is not compared, since it may also hold the
    // modules registered before main.
    auto reported = [&](const std::string& path) {
        return std::find(unloaded.begin(), unloaded.end(), path) != unloaded.end();
    };
    EXPECT_TRUE(reported("test/misspelt"));
    EXPECT_FALSE(reported("test/listed"));
    EXPECT_FALSE(reported("test/duplicate"));
    EXPECT_TRUE(log.containsError("module test/misspelt is registered but no module list loads it"));
}

}  // namespace
