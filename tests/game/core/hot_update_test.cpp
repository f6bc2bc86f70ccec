/*
 * Runs the launcher's update against loopback HTTP servers and real folders, and judges each run
 * by the files left in the update root, the log, the message box and the requests the servers
 * recorded. The fixture installs one version and offers a newer one; a test bends that state, then
 * calls runLauncher, which boots, steps the director until the launcher settles and can answer the
 * size question. Configuration, boot, launcher state, HTTP client and native layer are reached
 * through globals, so a test that boots several times depends on their being cleared in between.
 * The plain tests near the end call list parsing, list comparison and version comparison directly,
 * with neither server nor scene.
 */
#include "app/public/config/GameDataLoader.h"
#include "engine/platform/Crypto.h"
#include "engine/ui/Ui.h"
#include "game/core/CoreFixture.h"
#include "launcher/FileList.h"
#include "launcher/LauncherScene.h"

#include <httplib.h>

#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Step = LauncherScene::Step;

// A loopback update address: serves named files under /upd/ and records every path asked for.
class UpdateServer {
  public:
    // Returns only once the listener runs, so address() can be used at once. The handler runs on
    // the server's threads while the test body changes files and reads counts, which is why every
    // method touching the containers takes the mutex.
    UpdateServer() {
        // One request per connection, so that stopping never waits on a kept-alive one.
        server_.set_keep_alive_max_count(1);
        // The captured part is the name under /upd/, so a request for /upd/res/a.txt is recorded
        // as "res/a.txt". Recording comes before the lookup, so requests answered with 404 are
        // counted too.
        server_.Get(R"(/upd/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            const std::string name = request.matches[1];
            requests_.push_back(name);
            auto found = files_.find(name);
            // The current request is already in the list, so the count is 1 on the first request
            // and 2 on the second. Testing for more than 1 therefore leaves the first answer to
            // files_.
            if (const auto later = later_.find(name);
                later != later_.end() && std::count(requests_.begin(), requests_.end(), name) > 1) {
                found = later;
            }
            if (found == files_.end()) {
                response.status = 404;
                return;
            }
            if (cut_.count(name) != 0) {
                // The whole length announced, half of it sent, then the connection closed.
                const std::string content = found->second;
                // The provider runs after the handler has returned and released the lock, so it
                // captures its own copy of the content. For the seven bytes of "c 1.0.2" it sends
                // three at offset 0, is asked again at offset 3, and returns false, which ends the
                // response early.
                response.set_content_provider(
                    content.size(), "application/octet-stream",
                    [content](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        if (offset == 0) {
                            sink.write(content.data(), content.size() / 2);
                            return true;
                        }
                        return false;
                    });
                return;
            }
            response.set_content(found->second, "application/octet-stream");
        });
        // Binding happens before the thread starts, so port_ is final by the time anyone reads it
        // and address() needs no lock.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waiting here also covers a very short test: stop() in the destructor then meets a
        // listener that is already running and can be ended.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~UpdateServer() {
        // The thread leaves listen_after_bind only after stop(), so joining first would wait
        // forever. Without the join, destroying a joinable std::thread would terminate the
        // process.
        server_.stop();
        thread_.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/upd/"; }
    void put(const std::string& name, const std::string& content) {
        std::lock_guard lock(mutex_);
        files_[name] = content;
    }
    void remove(const std::string& name) {
        std::lock_guard lock(mutex_);
        files_.erase(name);
    }
    // Half of the file is sent, under the whole length.
    void cut(const std::string& name) {
        std::lock_guard lock(mutex_);
        cut_.insert(name);
    }
    // What the second and later requests for the name get.
    void putLater(const std::string& name, const std::string& content) {
        std::lock_guard lock(mutex_);
        later_[name] = content;
    }
    // Counts exact names, whatever the answer was. A 404 and a transfer cut short count like a
    // full download.
    int requestsFor(const std::string& name) {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(requests_.begin(), requests_.end(), name));
    }
    std::size_t requestCount() {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> later_;
    std::set<std::string> cut_;
    std::vector<std::string> requests_;
};

std::string md5(const std::string& text) {
    return engine::Crypto::md5Hex(text);
}

// Taps a button of the launcher's message box through the touch path once the box has slid in; false when
// the tap reached nothing.
bool tapBox(const LauncherScene& scene, const char* button) {
    // The box moves for a while after it opens, and a tap goes to where the button is at that
    // moment. One second of frames lets it come to rest first.
    engine::Director::get().runFor(1.0);
    const engine::Node* node = engine::ui::findByName(scene.messageBoxLayer(), std::string("//") + button);
    return node != nullptr && engine::ui::tap(*node);
}

// Every bound widget of the launcher layout and its box shows what the view model holds.
void expectWidgetsShowTheModel(const LauncherScene& scene, const std::string& context) {
    using engine::ui::LoadingBar;
    using engine::ui::seek;
    using engine::ui::Text;
    const engine::Node* layer = scene.layer();
    const engine::Node* box = scene.messageBoxLayer();
    // A failed ASSERT leaves only this helper, not the calling test. It is here to protect the
    // dereferences below, and it is why the helper returns void.
    ASSERT_NE(layer, nullptr) << context << ": the launcher layout loads";
    ASSERT_NE(box, nullptr) << context << ": the box layout loads";
    const auto& view = scene.view();
    EXPECT_EQ(seek<Text>(layer, "//Label_err_msg")->getString(), view.errMsg) << context;
    EXPECT_EQ(seek<Text>(layer, "//Label_game_init")->getString(), view.gameInitText) << context;
    EXPECT_EQ(seek<Text>(layer, "//Label_game_init")->isVisible(), view.gameInitVisible) << context;
    EXPECT_EQ(engine::ui::seekByName(layer, "//Panel_inner_upgrade")->isVisible(), view.innerUpgradeVisible)
        << context;
    EXPECT_EQ(seek<Text>(layer, "//Label_download_desc")->getString(), view.downloadDesc) << context;
    // A file longer than its list entry says can push the count past 100; the bar stops at full.
    EXPECT_FLOAT_EQ(seek<LoadingBar>(layer, "//ProgressBar_download")->getPercent(),
                    static_cast<float>(std::clamp(view.percent, 0.0, 100.0)))
        << context;
    EXPECT_EQ(seek<Text>(layer, "//Label_progress")->getString(), view.progressText) << context;
    const auto& model = scene.messageBox();
    // A box whose model is no longer visible may still be sliding out on screen, so its widgets
    // are compared only while the model shows it. Type 1 has just the OK button, type 2 has yes
    // and no.
    if (model.visible) {
        EXPECT_TRUE(box->isVisible()) << context;
        EXPECT_EQ(seek<Text>(box, "//Label_content")->getString(), model.text) << context;
        EXPECT_EQ(engine::ui::seekByName(box, "//Button_ok")->isVisible(), model.type == 1) << context;
        EXPECT_EQ(engine::ui::seekByName(box, "//Button_yes")->isVisible(), model.type == 2) << context;
        EXPECT_EQ(engine::ui::seekByName(box, "//Button_no")->isVisible(), model.type == 2) << context;
    }
}

// Builds a list whose codes and sizes match the given contents, so a test can break a single field
// and know that nothing else is wrong. Entries come out sorted by name because they come from a
// std::map: with the offered files, entry 0 is res/a.txt, which some tests rely on.
Json fileList(const std::string& version, const std::map<std::string, std::string>& files,
              int appVersion = 3) {
    Json list{
        {"version", version}, {"appVersion", appVersion}, {"dirPaths", Json::array({{{"name", "res"}}})}};
    list["fileInfoList"] = Json::array();
    for (const auto& [name, content] : files) {
        list["fileInfoList"].push_back({{"name", name}, {"code", md5(content)}, {"size", content.size()}});
    }
    return list;
}

// Installed: packaged 1.0.0 and an earlier update to 1.0.1 in the update root. Offered: 1.0.2, which changes
// res/a.txt, adds res/c.txt and drops res/b.txt.
class HotUpdateTest : public CoreFixture {
  protected:
    const std::map<std::string, std::string> packaged_{{"res/a.txt", "a packaged"},
                                                       {"res/b.txt", "b packaged"}};
    const std::map<std::string, std::string> installed_{{"res/a.txt", "a 1.0.1"}, {"res/b.txt", "b 1.0.1"}};
    // The texts differ between the versions, so a file's content tells which version it came from.
    // The changed and the new file are 22 and 7 bytes long, and the dropped file is simply absent.
    const std::map<std::string, std::string> offered_{{"res/a.txt", "a 1.0.2, a longer text"},
                                                      {"res/c.txt", "c 1.0.2"}};

    // The base set-up runs first because the packaged files are written under its root_. The
    // installed version goes on top of that, and only then is the newer one offered.
    void SetUp() override {
        CoreFixture::SetUp();
        writeFile(root_ / "res" / "flist", fileList("1.0.0", packaged_).dump());
        for (const auto& [name, content] : packaged_) {
            writeFile(root_ / name, content);
        }
        installVersion("1.0.1", installed_);
        offer(server_, "1.0.2", offered_);
        // The spare address is configured but serves nothing yet, so it answers 404 until a test
        // offers files there. Its request count shows whether the launcher ever moved past the
        // first address.
        Config::get().UPDATEURL = {server_.address(), spare_.address()};
    }

    fs::path updRoot() const { return fs::path(dataDir()) / "upd"; }
    // Writes over what is there and deletes nothing. Tests that loop over cases remove the whole
    // update root first, or files of the previous case would remain.
    void installVersion(const std::string& version, const std::map<std::string, std::string>& files) {
        writeFile(updRoot() / "flist", fileList(version, files).dump());
        for (const auto& [name, content] : files) {
            writeFile(updRoot() / name, content);
        }
    }
    // Replaces the list and the named files only; names put on the server earlier stay available.
    // The list alone decides what the launcher asks for.
    static void offer(UpdateServer& server, const std::string& version,
                      const std::map<std::string, std::string>& files) {
        server.put("flist", fileList(version, files).dump());
        for (const auto& [name, content] : files) {
            server.put(name, content);
        }
    }

    // Boots to the launcher with updates on; returns once the launcher has entered the app, failed, been cut
    // short, or asks the size question (which `confirm` answers yes).
    std::shared_ptr<LauncherScene> runLauncher(std::function<bool(Step, const std::string&)> onStep = nullptr,
                                               bool confirm = true, bool realAppEntry = false) {
        // Clears what an earlier run left in memory but leaves the disk alone, so calling this
        // function twice in one test acts as quitting and starting again.
        engine::HttpClient::get().cancelAll();
        Boot::reset();
        entered_ = false;
        Boot::Options options;
        // By default, entering the app only sets a flag, which tests the update without loading
        // the app. With realAppEntry the hook stays unset, and entered_ then stays false even on
        // success.
        if (!realAppEntry) {
            options.launcher.enterApp = [this] { entered_ = true; };
        }
        options.launcher.onStep = std::move(onStep);
        std::shared_ptr<LauncherScene> scene;
        // The scene is also stored in started_ because a frame poller may need it while this
        // function is still running. Updates are switched on here for the run; a test that wants
        // them off has to boot by itself.
        options.afterLauncherStarted = [&](const std::shared_ptr<LauncherScene>& started) {
            scene = started;
            started_ = started;
            Launcher::state().needUpdate = true;
        };
        Boot::run(options);
        auto& director = engine::Director::get();
        // Reading the game information takes more than 1.2 and at most 1.6 seconds of director
        // time, as the tests with updates off check. After this the launcher has moved on to the
        // update.
        director.runFor(1.6);
        // A visible box counts as settled, so the wait ends on the size question as well as on an
        // error. The same check serves again after the tap, which works because tapping hides the
        // model's box before the widget has slid out.
        auto settled = [&] {
            using Phase = LauncherScene::Phase;
            return scene->phase() == Phase::Entered || scene->phase() == Phase::Failed ||
                   scene->phase() == Phase::Interrupted || scene->messageBox().visible;
        };
        EXPECT_TRUE(director.waitUntil(settled, 10));
        expectWidgetsShowTheModel(*scene, "settled");
        // The question is copied before the tap since later boxes replace the text. With confirm
        // false the scene is returned with the question still open, and the test does the tapping.
        if (confirm && scene->phase() == LauncherScene::Phase::Asking) {
            sizeQuestion_ = scene->messageBox().text;
            EXPECT_TRUE(tapBox(*scene, "Button_yes"));
            EXPECT_TRUE(director.waitUntil(settled, 10));
            expectWidgetsShowTheModel(*scene, "after the download");
        }
        return scene;
    }

    // A file that cannot be opened reads as an empty string, so for the digest check a missing
    // file is the same as one with the wrong content.
    std::string read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Gives nullopt when the list is absent or refused by the parser, which makes a comparison
    // with any version text fail.
    std::optional<std::string> installedVersion() const {
        const auto list = FileList::readFile((updRoot() / "flist").string());
        return list ? std::optional(list->version) : std::nullopt;
    }
    // Every file of the version named by the update root's list is there with its digest.
    bool versionIsWhole() const {
        const auto list = FileList::readFile((updRoot() / "flist").string());
        if (!list) {
            return false;
        }
        for (const auto& file : list->fileInfoList) {
            if (md5(read(updRoot() / file.name)) != file.code) {
                return false;
            }
        }
        return true;
    }
    void expectNewVersionComplete(const std::string& context) {
        EXPECT_EQ(installedVersion(), "1.0.2") << context;
        EXPECT_TRUE(versionIsWhole()) << context;
        EXPECT_FALSE(fs::exists(updRoot() / "res/b.txt")) << context << ": the dropped file is removed";
        // Downloads and the new list wait beside their targets with ".upd" added to the name until
        // they are committed. After a finished update neither may be left.
        EXPECT_FALSE(fs::exists(updRoot() / "flist.upd")) << context;
        EXPECT_FALSE(fs::exists(updRoot() / "res/a.txt.upd")) << context;
    }

    // Both servers are created anew for each test, so their request counts start at zero.
    UpdateServer server_;
    UpdateServer spare_;
    std::shared_ptr<LauncherScene> started_;
    bool entered_ = false;
    std::string sizeQuestion_;
};

TEST_F(HotUpdateTest, NormalUpdateCommitsTheNewVersionAndEntersTheApp) {
    const auto scene = runLauncher();
    EXPECT_TRUE(entered_);
    EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::SUCCESSED);
    expectNewVersionComplete("normal update");
    // Both offered files need fetching, one because its digest changed and one because it is new:
    // 22 + 7 = 29 bytes. The dropped file adds nothing.
    const std::int64_t needed =
        static_cast<std::int64_t>(offered_.at("res/a.txt").size() + offered_.at("res/c.txt").size());
    EXPECT_EQ(sizeQuestion_, "本次需要更新" + LauncherScene::sizeText(needed) + "kb");
    // Installed version first, offered version second. The packaged 1.0.0 plays no part as long as
    // there is an installed list.
    EXPECT_EQ(scene->view().downloadDesc, "1.0.1-1.0.2");
    EXPECT_DOUBLE_EQ(scene->view().percent, 100);
    EXPECT_EQ(server_.requestsFor("res/a.txt"), 1);
    EXPECT_EQ(spare_.requestCount(), 0u);
    EXPECT_EQ(read(root_ / "res/a.txt"), "a packaged") << "packaged files are never touched";
    EXPECT_EQ(engine::FileUtils::get().getSearchPaths().front(), (updRoot() / "res").string() + "/")
        << "entering the app puts the updated folder first";
}

// This is the one run with the real entry step, so the scene's phase and the running scene are
// checked instead of entered_.
TEST_F(HotUpdateTest, BootWithUpdatesOnReachesTheLoginScene) {
    const auto scene = runLauncher(nullptr, true, true);
    EXPECT_EQ(scene->phase(), LauncherScene::Phase::Entered);
    EXPECT_TRUE(AppEntry::isLoaded());
    const auto* running = engine::Director::get().getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->typeName(), "LoginScene");
    expectNewVersionComplete("boot with updates on");
}

// One file passes and the other fails at both addresses. Committing waits until every file has
// been checked, so even the good res/a.txt stays under its ".upd" name and the installed version
// is untouched.
TEST_F(HotUpdateTest, DigestMismatchAtEveryAddressFailsWithoutCommitting) {
    engine::LogCapture log;
    // Of the declared size, so that only the digest tells.
    server_.put("res/c.txt", "c 1.0.X");
    offer(spare_, "1.0.2", offered_);
    spare_.put("res/c.txt", "c 1.0.Y");
    const auto scene = runLauncher();
    EXPECT_FALSE(entered_);
    EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::MD5_ERROR);
    EXPECT_EQ(scene->messageBox().text, "文件验证失败,请重新启动游戏!");
    EXPECT_TRUE(log.contains("step=2000"));
    EXPECT_EQ(installedVersion(), "1.0.1") << "the old list stays";
    EXPECT_TRUE(versionIsWhole()) << "the old version is intact";
    EXPECT_TRUE(fs::exists(updRoot() / "res/a.txt.upd")) << "the checked file waits for the next update";
    EXPECT_FALSE(fs::exists(updRoot() / "res/c.txt.upd")) << "a file failing its check is not kept";
    EXPECT_EQ(server_.requestsFor("res/c.txt") + spare_.requestsFor("res/c.txt"), 3)
        << "both addresses and the fallback copy of the first";
}

TEST_F(HotUpdateTest, ADeadFirstAddressMovesTheWholeUpdateToTheNext) {
    offer(spare_, "1.0.2", offered_);
    // Nothing is expected to listen on port 1, so the connection is refused at once. The fixture's
    // first server is not configured here at all, and its count must stay zero.
    Config::get().UPDATEURL = {"http://127.0.0.1:1/upd/", spare_.address()};
    const auto scene = runLauncher();
    EXPECT_TRUE(entered_);
    expectNewVersionComplete("dead first address");
    // The files are fetched from the address that delivered the list. One request each shows that
    // nothing was asked for twice.
    EXPECT_EQ(spare_.requestsFor("res/a.txt"), 1);
    EXPECT_EQ(spare_.requestsFor("res/c.txt"), 1);
    EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(HotUpdateTest, AHotUpdatedTableWinsOverThePackagedOne) {
    const fs::path packagedData = root_ / "packaged_data";
    writeFile(packagedData / "hot_probe.json", R"([{"defineid": 1, "text": "packaged"}])");
    writeFile(packagedData / "only_packaged.json", R"([{"defineid": 1, "text": "packaged"}])");
    gamedata::loader().setDataFolder(packagedData.string());
    // The table travels as an ordinary listed file under data/. Since hot_probe exists in both
    // places with different texts, the text read back tells which copy won; only_packaged shows
    // the fallback.
    auto files = offered_;
    files["data/hot_probe.json"] = R"([{"defineid": 1, "text": "updated"}])";
    offer(server_, "1.0.2", files);
    runLauncher();
    ASSERT_TRUE(entered_);
    auto text = [](const char* table) {
        return gamedata::loader().getConfigByID(table, 1)->at("text").get<std::string>();
    };
    EXPECT_EQ(text("hot_probe"), "updated") << "the update root's data/ copy is read first";
    EXPECT_EQ(text("only_packaged"), "packaged") << "a table the update did not bring comes from the package";
    EXPECT_EQ(read(packagedData / "hot_probe.json"), R"([{"defineid": 1, "text": "packaged"}])");
}

// The size question is a yes/no box, so its OK button exists in the layout but is hidden. The run
// stops at the question so that the taps can be made here one by one.
TEST_F(HotUpdateTest, TheMessageBoxAnswersOnlyThroughItsShownButtons) {
    const auto scene = runLauncher(nullptr, false);
    ASSERT_EQ(scene->phase(), LauncherScene::Phase::Asking);
    const engine::Node* box = scene->messageBoxLayer();
    ASSERT_NE(box, nullptr);
    const engine::Node* panel = engine::ui::seekByName(box, "//ImageView_back");
    auto& director = engine::Director::get();
    const float width = director.visibleWidth();
    const float height = director.visibleHeight();
    director.runFor(1.0);
    EXPECT_NEAR(panel->getPosition().x, width / 2, 0.5);
    EXPECT_NEAR(panel->getPosition().y, height / 2, 0.5) << "and rests at the centre";

    EXPECT_FALSE(tapBox(*scene, "Button_ok")) << "a hidden OK takes no touch";
    EXPECT_TRUE(scene->messageBox().visible);
    EXPECT_EQ(scene->phase(), LauncherScene::Phase::Asking);

    EXPECT_TRUE(tapBox(*scene, "Button_no"));
    EXPECT_TRUE(engine::Native::get().exitRequested()) << "no to the size question ends the app";
    // The model closes at once while the widget needs a moment to slide out. Code that asks
    // whether a question is open must therefore look at the model and not at the node.
    EXPECT_FALSE(scene->messageBox().visible);
    EXPECT_TRUE(box->isVisible()) << "the box slides out first";
    director.runFor(0.25);
    EXPECT_FALSE(box->isVisible());
    EXPECT_NEAR(panel->getPosition().y, height, 0.5) << "out at the top centre";
    EXPECT_EQ(server_.requestsFor("res/a.txt"), 0);
}

TEST_F(HotUpdateTest, ANetworkErrorBoxRetriesFromTheFirstAddress) {
    // With a single dead address there is nowhere to move on to, so the run ends with the network
    // error. serverIndex counts from 1, so 1 means the first address.
    Config::get().UPDATEURL = {"http://127.0.0.1:1/upd/"};
    const auto scene = runLauncher();
    ASSERT_EQ(scene->lastResult(), Launcher::UpdateRetType::NETWORK_ERROR);
    EXPECT_EQ(scene->messageBox().text, "连接更新服务器失败,重试！");
    EXPECT_EQ(Launcher::state().serverIndex, 1) << "a failure goes back to the first address";
    // The address is replaced while the error box is open. That the retry reaches the server shows
    // that the configured addresses are read again on each try.
    Config::get().UPDATEURL.front() = server_.address();
    EXPECT_FALSE(tapBox(*scene, "Button_yes")) << "a one-button box has no yes";
    EXPECT_EQ(scene->phase(), LauncherScene::Phase::Failed);
    ASSERT_TRUE(tapBox(*scene, "Button_ok"));
    auto& director = engine::Director::get();
    ASSERT_TRUE(director.waitUntil([&] { return scene->phase() == LauncherScene::Phase::Asking; }, 10));
    ASSERT_TRUE(tapBox(*scene, "Button_yes"));
    EXPECT_TRUE(director.waitUntil([&] { return entered_; }, 10));
    expectNewVersionComplete("retry after a network error");
}

// A list of many new files: the digests are checked a bounded share a frame, so the frames keep coming.
TEST_F(HotUpdateTest, ManyNewFilesArePlannedInSlicesAcrossFrames) {
    std::map<std::string, std::string> many;
    // None of these names is in the installed or the packaged list, so all 1000 must end up in the
    // download list.
    for (int i = 0; i < 1000; ++i) {
        many["res/many/" + std::to_string(i) + ".txt"] = "file " + std::to_string(i);
    }
    offer(server_, "1.0.2", many);
    int planningFrames = 0;
    std::size_t planned = 0;
    std::size_t largestShare = 0;
    auto& director = engine::Director::get();
    // Runs within the frames that runLauncher steps, and started_ is empty until the launcher has
    // started. The growth of the download list since the last look is the share planned in
    // between.
    const auto poller = director.addFramePoller([&] {
        if (started_ && started_->phase() == LauncherScene::Phase::Planning) {
            ++planningFrames;
            largestShare = std::max(largestShare, started_->downloadList().size() - planned);
            planned = started_->downloadList().size();
        }
    });
    const auto scene = runLauncher(nullptr, false);
    director.removeFramePoller(poller);
    ASSERT_EQ(scene->phase(), LauncherScene::Phase::Asking);
    EXPECT_EQ(scene->downloadList().size(), 1000u);
    EXPECT_GE(planningFrames, 2) << "planning spans frames";
    // One less than the number of full slices, because the last slice can end the planning within
    // its frame and the poller then no longer sees that phase. If a slice were 100 entries, ten
    // would be needed and nine seen would be enough.
    EXPECT_GE(planningFrames, static_cast<int>(1000 / LauncherScene::kPlanSliceEntries) - 1);
    EXPECT_LE(largestShare, LauncherScene::kPlanSliceEntries);
}

// A small tmpfs under the update root, full: the box says the files could not be written, asks no other
// address, and the installed version stays.
TEST_F(HotUpdateTest, AFullDiskSaysSoAndBlamesNoServer) {
    // Mounting needs root, so without it the test is skipped rather than failed. A mount that is
    // refused even to root is handled the same way below.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): the full-disk update is skipped";
    }
    struct Case {
        const char* name;
        std::size_t slack;  // bytes left free after filling
    };
    const Case cases[] = {{"no room for the new list", 0}, {"room for the list, not for the file", 16384}};
    for (const Case& c : cases) {
        const fs::path disk = updRoot();
        fs::remove_all(disk);
        fs::create_directories(disk);
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here: the full-disk update is skipped";
        }
        // Installed only after the mount, because a mount hides whatever the folder held before.
        // The list and files must lie on the small disk to show that a failed update leaves them
        // alone.
        installVersion("1.0.1", installed_);
        std::map<std::string, std::string> offered = offered_;
        // 64 KiB is more than the 16384 bytes the second case leaves free, while the list still
        // fits into them. The first case leaves nothing, so writing the list already fails.
        offered["res/c.txt"] = std::string(64 * 1024, 'c');
        offer(server_, "1.0.2", offered);
        {
            std::ofstream filler(disk / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            // Writes blocks until the disk takes no more. The braces close the stream before the
            // file is measured and shortened, so that buffered data cannot change its size
            // afterwards.
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            }
        }
        std::error_code ec;
        fs::resize_file(disk / "filler", fs::file_size(disk / "filler") - c.slack, ec);

        const auto scene = runLauncher();
        EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::DISK_ERROR) << c.name;
        EXPECT_EQ(scene->messageBox().text, "更新文件写入失败,请检查存储空间后重试！") << c.name;
        EXPECT_EQ(spare_.requestCount(), 0u) << c.name << ": the second address is not tried";
        EXPECT_EQ(installedVersion(), "1.0.1") << c.name;
        // Pending requests are cancelled before their folder goes away. The unmount is a lazy one,
        // which also succeeds while something still holds a file open there.
        engine::HttpClient::get().cancelAll();
        ::umount2(disk.c_str(), MNT_DETACH);
    }
}

TEST_F(HotUpdateTest, AChannelEditionWaitsForThePlatformAnswer) {
    struct Case {
        const char* answer;
        bool entered;
    };
    for (const Case c : {Case{"1", true}, Case{"0", false}}) {
        // The reset discards the addresses set by the fixture, and updates are off, so the
        // launcher has just the platform to wait for. The test boots by itself because runLauncher
        // would switch updates on.
        Config::reset(TargetPlatform::Android);
        Config::get().NEEDUPDATE = false;
        engine::LogCapture log;
        Boot::reset();
        entered_ = false;
        Boot::Options options;
        options.launcher.enterApp = [this] { entered_ = true; };
        std::shared_ptr<LauncherScene> scene;
        options.afterLauncherStarted = [&](const std::shared_ptr<LauncherScene>& started) {
            scene = started;
            started_ = started;
        };
        Boot::run(options);
        engine::Director::get().runFor(1.6);
        EXPECT_TRUE(engine::Native::get().wasCalled("AppActivity.initPlatform")) << c.answer;
        EXPECT_FALSE(entered_) << c.answer << ": nothing before the platform answers";
        // The answer is delivered by hand, so the check before it can prove that the launcher
        // really waits. "1" lets it enter, "0" leads to a box whose OK ends the app.
        engine::Native::get().deliver("initPlatform", c.answer);
        engine::Director::get().runFor(0.1);
        EXPECT_EQ(entered_, c.entered) << c.answer;
        if (c.entered) {
            const auto lines = log.lines();
            const auto at = [&](const char* text) {
                return std::find_if(lines.begin(), lines.end(), [&](const auto& line) {
                    return line.text.find(text) != std::string::npos;
                });
            };
            // Both iterators point into the same copy of the log, so comparing them compares the
            // order in which the lines were written.
            EXPECT_LT(at("step=2"), at("step=1"))
                << "with updates off, entering is reported before the platform";
        } else {
            EXPECT_EQ(scene->messageBox().text, "初始化平台失败,请重新启动游戏");
            EXPECT_TRUE(tapBox(*scene, "Button_ok"));
            EXPECT_TRUE(engine::Native::get().exitRequested());
        }
        engine::HttpClient::get().cancelAll();
        // Calls and exit requests are remembered in the native layer. Without the reset the second
        // round would find initPlatform already called by the first.
        engine::Native::get().reset();
    }
}

TEST_F(HotUpdateTest, NamesOutsideTheUpdateRootAreRefused) {
    const fs::path outside = root_ / "outside";
    fs::create_directories(outside);
    // Steps to the parent at the start and in the middle, an absolute path, a backslash, a "."
    // part, an empty part and an empty name. They share one expectation: the whole list is
    // refused, not just the entry.
    const std::string escapes[] = {"../evil.txt",
                                   "res/../../evil.txt",
                                   "/tmp/evil.txt",
                                   "res\\evil.txt",
                                   "res/./evil.txt",
                                   "res//evil.txt",
                                   ""};
    for (const std::string& name : escapes) {
        engine::LogCapture log;
        Json list = fileList("1.0.2", offered_);
        // The digest and the size of 4 match "evil", and the server really has the file, so
        // nothing but the name can cause the refusal.
        list["fileInfoList"].push_back({{"name", name}, {"code", md5("evil")}, {"size", 4}});
        server_.put("flist", list.dump());
        server_.put(name, "evil");
        const auto scene = runLauncher();
        EXPECT_FALSE(entered_) << name;
        EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::LIST_ERROR) << name;
        EXPECT_TRUE(log.containsError("refused")) << name;
        EXPECT_EQ(installedVersion(), "1.0.1") << name;
        // "../evil.txt" taken from the update root would land in the data folder, and the deeper
        // variant would end in the same place.
        EXPECT_FALSE(fs::exists(dataDir() + "evil.txt")) << name;
        EXPECT_FALSE(fs::exists(root_ / "evil.txt")) << name;
    }
    EXPECT_FALSE(isSafeListName("a:b"));
    EXPECT_TRUE(isSafeListName("res/ui/登录.json"));
    // The limit applies to one part of the path: this name is 259 characters long in total and
    // passes, because its last part has 255.
    EXPECT_TRUE(isSafeListName("res/" + std::string(255, 'N')));
    EXPECT_FALSE(isSafeListName("res/" + std::string(256, 'N'))) << "a name no file system takes";
}

TEST_F(HotUpdateTest, AHostileSizeRefusesTheListBeforeAnyDownload) {
    engine::LogCapture log;
    Json list = fileList("1.0.2", offered_);
    // Entry 0 is res/a.txt, as fileList writes the entries in name order; the log line expected
    // below names that file.
    list["fileInfoList"][0]["size"] = -1;
    server_.put("flist", list.dump());
    const auto scene = runLauncher();
    EXPECT_FALSE(entered_);
    EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::LIST_ERROR);
    EXPECT_TRUE(log.containsError("the size of res/a.txt (-1) is negative"));
    EXPECT_EQ(installedVersion(), "1.0.1");
    // The size is judged while the list is read, so neither file may have been asked for, not even
    // the one with a valid size.
    EXPECT_EQ(server_.requestsFor("res/a.txt") + server_.requestsFor("res/c.txt"), 0);
}

// A list the client refuses says so and blames no network; its OK tries again, and a good list then updates.
TEST_F(HotUpdateTest, ARefusedListSaysSoAndBlamesNoNetwork) {
    Json many = fileList("1.0.2", offered_);
    // One entry more than allowed, all copies of the same valid one, so only their number is
    // wrong. The other two texts are no JSON at all, and an object without a file list.
    many["fileInfoList"] = Json(std::vector<Json>(FileList::kMaxFiles + 1, many["fileInfoList"][0]));
    const std::string refused[] = {many.dump(), "[not a list", Json{{"version", "1.0.2"}}.dump()};
    for (const std::string& list : refused) {
        engine::LogCapture log;
        server_.put("flist", list);
        const auto scene = runLauncher();
        // The first list is huge, so only its beginning goes into the failure messages.
        const std::string what = list.substr(0, 40);
        EXPECT_FALSE(entered_) << what;
        EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::LIST_ERROR) << what;
        EXPECT_EQ(scene->messageBox().text, LauncherScene::kListRefusedText) << what;
        EXPECT_TRUE(log.containsError("update: the file list from")) << what;
        EXPECT_EQ(installedVersion(), "1.0.1") << what;
    }
    offer(server_, "1.0.2", offered_);
    const auto scene = runLauncher(nullptr, false);
    ASSERT_EQ(scene->phase(), LauncherScene::Phase::Asking) << "a good list is offered again";
}

// A server sending more than the list declared is cut off at every address, and nothing of it is kept.
TEST_F(HotUpdateTest, ADownloadPastItsDeclaredSizeFailsAndLeavesNoFile) {
    // 5007 bytes arrive where the list declares 7. The list itself is untouched, so the launcher
    // has the right size to hold against what comes in.
    const std::string longer = offered_.at("res/c.txt") + std::string(5000, '!');
    server_.put("res/c.txt", longer);
    offer(spare_, "1.0.2", offered_);
    spare_.put("res/c.txt", longer);
    const auto scene = runLauncher();
    EXPECT_FALSE(entered_);
    EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::MD5_ERROR)
        << "the file is not what its list says";
    EXPECT_EQ(installedVersion(), "1.0.1");
    EXPECT_TRUE(versionIsWhole());
    EXPECT_GE(server_.requestsFor("res/c.txt"), 1);
    EXPECT_EQ(spare_.requestsFor("res/c.txt"), 1);
    EXPECT_FALSE(fs::exists(updRoot() / "res/c.txt.upd"));
    // Looks through the whole update root, because the temporary file of an aborted write lies
    // next to its target and not in one fixed folder.
    for (const auto& entry : fs::recursive_directory_iterator(updRoot())) {
        EXPECT_FALSE(engine::AtomicFileWriter::isTempFileName(entry.path().filename().string()))
            << entry.path();
    }
    // The file of the right size that came first waits for the next try.
    EXPECT_TRUE(fs::exists(updRoot() / "res/a.txt.upd"));
}

// A failure names what the servers did: a server that answered without the file, or with a wrong one, is not
// a connection that failed.
TEST_F(HotUpdateTest, EachFailureNamesItsCause) {
    using Ret = Launcher::UpdateRetType;
    struct Case {
        const char* what;
        std::function<void(UpdateServer&)> serve;
        Ret result;
        const char* box;
    };
    // Each fault is put on both servers, so trying the second address cannot rescue the run. A cut
    // file counts as failing its check, whereas a cut or oversized list counts as a bad list.
    const Case cases[] = {
        {"a listed file the server lacks", [](UpdateServer& at) { at.remove("res/c.txt"); }, Ret::LIST_ERROR,
         LauncherScene::kListRefusedText},
        {"no list at the address", [](UpdateServer& at) { at.remove("flist"); }, Ret::LIST_ERROR,
         LauncherScene::kListRefusedText},
        {"a file cut short", [](UpdateServer& at) { at.cut("res/c.txt"); }, Ret::MD5_ERROR,
         "文件验证失败,请重新启动游戏!"},
        {"a list cut short", [](UpdateServer& at) { at.cut("flist"); }, Ret::LIST_ERROR,
         LauncherScene::kListRefusedText},
        {"a list over 64 MiB",
         [](UpdateServer& at) { at.put("flist", std::string(engine::HttpClient::kMaxBodyBytes + 1, ' ')); },
         Ret::LIST_ERROR, LauncherScene::kListRefusedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh servers for every row, since a cut name stays cut for the life of its server and
        // would spoil the rows after it.
        UpdateServer first;
        UpdateServer second;
        for (UpdateServer* at : {&first, &second}) {
            offer(*at, "1.0.2", offered_);
            c.serve(*at);
        }
        Config::get().UPDATEURL = {first.address(), second.address()};
        const auto scene = runLauncher();
        EXPECT_FALSE(entered_);
        EXPECT_EQ(scene->lastResult(), c.result);
        EXPECT_EQ(scene->messageBox().text, c.box);
        EXPECT_EQ(installedVersion(), "1.0.1");
        EXPECT_TRUE(versionIsWhole());
    }
}

// An entry named as the update's own list would be downloaded over the new list and committed as the
// installed one, naming a version whose files were never fetched: such a list is refused.
TEST_F(HotUpdateTest, AListNamingTheUpdatesOwnFilesIsRefused) {
    const std::string never = fileList("9.9.9", {{"res/z.txt", "never fetched"}}).dump();
    for (const std::string& name : {std::string("flist"), std::string("res/a.txt.upd")}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        Json list = fileList("1.0.2", offered_);
        // Digest and size describe the text that is really served, so neither check would stop
        // this entry. Its name has to.
        list["fileInfoList"].push_back({{"name", name}, {"code", md5(never)}, {"size", never.size()}});
        UpdateServer at;
        offer(at, "1.0.2", offered_);
        at.put("flist", list.dump());
        // The entry "flist" is fetched from the list's own address: its second answer.
        at.putLater("flist", never);
        // For "flist" the answer prepared above already does the job. Putting the text under that
        // name here would replace the list under test.
        if (name != "flist") {
            at.put(name, never);
        }
        Config::get().UPDATEURL = {at.address()};
        const auto scene = runLauncher();
        EXPECT_FALSE(entered_);
        EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::LIST_ERROR);
        EXPECT_TRUE(log.containsError("a file of the update itself"));
        EXPECT_EQ(installedVersion(), "1.0.1");
        EXPECT_TRUE(versionIsWhole());
    }
}

// A name that is, or lies under, a file the update writes itself is refused, on a first update and over an
// installed list alike; the next start with a sound list updates. A folder "flist" took the installed list's
// place: its rename failed at every later start until the data folder was wiped.
TEST_F(HotUpdateTest, ANameUnderTheUpdatesOwnFilesIsRefusedAndLaterUpdatesGoOn) {
    struct Case {
        const char* what;
        const char* file;
        const char* folder;
    };
    // A row sets either a file or a folder and leaves the other null. Names under "flist" or a
    // ".upd" file count too, because creating them would first make a folder where the update
    // needs to write a file.
    const Case cases[] = {
        {"a file under the list's name", "flist/x", nullptr},
        {"a folder under the list's name", nullptr, "flist/sub"},
        {"a folder of the list's name", nullptr, "flist"},
        {"a file under a download's name", "res/a.txt.upd/x", nullptr},
        {"a folder of the new list's name", nullptr, "flist.upd"},
        {"a write's temporary file, which every start removes", "res/.c.txt.tmp-12-7", nullptr},
    };
    // The first pass has no installed list, so the update starts from the packaged version; the
    // second has 1.0.1 in place. Names must be refused in both situations.
    for (const bool installed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (installed ? ", over an installed list" : ", a first update"));
            fs::remove_all(updRoot());
            if (installed) {
                installVersion("1.0.1", installed_);
            }
            engine::LogCapture log;
            Json list = fileList("1.0.2", offered_);
            if (c.file != nullptr) {
                list["fileInfoList"].push_back({{"name", c.file}, {"code", md5("x")}, {"size", 1}});
                server_.put(c.file, "x");
            }
            if (c.folder != nullptr) {
                list["dirPaths"].push_back({{"name", c.folder}});
            }
            server_.put("flist", list.dump());
            const auto refused = runLauncher();
            EXPECT_EQ(refused->lastResult(), Launcher::UpdateRetType::LIST_ERROR);
            EXPECT_EQ(refused->messageBox().text, LauncherScene::kListRefusedText);
            EXPECT_TRUE(log.containsError("a file of the update itself"));
            // Either nothing is at the list's place or a regular file is; a folder there would
            // block the later commit.
            EXPECT_FALSE(fs::exists(updRoot() / "flist") && !fs::is_regular_file(updRoot() / "flist"));

            // Puts the sound list back on the same server and starts again on the same disk, which
            // shows that the refused list left nothing behind that gets in the way.
            offer(server_, "1.0.2", offered_);
            const auto next = runLauncher();
            EXPECT_TRUE(entered_) << "the next start updates";
            EXPECT_EQ(installedVersion(), "1.0.2");
            EXPECT_TRUE(versionIsWhole());
        }
    }
}

// The install of a client that met such a list before: the list's place holds a folder. It is cleared, said
// so, and the update goes on from the packaged version.
TEST_F(HotUpdateTest, AnInstalledListThatIsNoFileIsClearedAndTheUpdateGoesOn) {
    for (const char* own : {"flist", "flist.upd"}) {
        SCOPED_TRACE(own);
        fs::remove_all(updRoot());
        installVersion("1.0.1", installed_);
        // For "flist" this deletes the installed list so that a folder can take its place. For
        // "flist.upd" there is nothing to delete, and fs::remove merely returns false.
        fs::remove(updRoot() / own);
        writeFile(updRoot() / own / "x", "x");
        engine::LogCapture log;
        const auto scene = runLauncher();
        EXPECT_TRUE(entered_);
        EXPECT_TRUE(log.containsError("was no file; it is cleared"));
        EXPECT_EQ(installedVersion(), "1.0.2");
        EXPECT_TRUE(versionIsWhole());
        EXPECT_FALSE(fs::exists(updRoot() / "flist.upd"));
    }
}

// A list whose names this install cannot hold says the list is bad, not the disk: a file where the list (or
// what is on the disk) puts a folder, or a folder where it puts a file.
TEST_F(HotUpdateTest, AListThatCannotBeHeldHereSaysTheListIsBadNotTheDisk) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::vector<std::string> folders;
        std::function<void()> onDisk;
        const char* logged;
    };
    // In the first two rows the list contradicts itself; in the last two it contradicts what
    // onDisk has planted. The last row adds nothing to the list because res/c.txt is already among
    // the offered files.
    const Case cases[] = {
        {"a file under another listed file", {"res/a.txt/x"}, {}, [] {}, "lies under the file \"res/a.txt\""},
        {"a folder listed as a file too", {}, {"res/c.txt"}, [] {}, "is listed as a folder and as a file"},
        {"a file under a file of this install",
         {"res/old/x"},
         {},
         [this] { writeFile(updRoot() / "res/old", "left over"); },
         "\"res/old\" is a file here, not a folder"},
        {"a file where this install has a folder",
         {},
         {},
         [this] { writeFile(updRoot() / "res/c.txt/inside", "left over"); },
         "\"res/c.txt\" is a folder here, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(updRoot());
        installVersion("1.0.1", installed_);
        // Has to come after the wipe and the installation above, or the planted file would be
        // deleted again.
        c.onDisk();
        Json list = fileList("1.0.2", offered_);
        for (const std::string& file : c.files) {
            list["fileInfoList"].push_back({{"name", file}, {"code", md5("x")}, {"size", 1}});
            server_.put(file, "x");
        }
        for (const std::string& folder : c.folders) {
            list["dirPaths"].push_back({{"name", folder}});
        }
        server_.put("flist", list.dump());
        engine::LogCapture log;
        const auto scene = runLauncher();
        EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::LIST_ERROR);
        EXPECT_EQ(scene->messageBox().text, LauncherScene::kListRefusedText);
        EXPECT_TRUE(log.containsError(c.logged));
        EXPECT_EQ(installedVersion(), "1.0.1");
    }
}

// A name with a line break goes into the log as one line: a list could forge lines of its own.
TEST_F(HotUpdateTest, AListsNamesCannotForgeLogLines) {
    const std::string forged = "res/x\n[info] update errorCode = 0";
    Json list = fileList("1.0.2", offered_);
    // The size of -1 is what makes the parser complain about this entry, and so write its name to
    // the log.
    list["fileInfoList"].push_back({{"name", forged}, {"code", md5("x")}, {"size", -1}});
    server_.put("flist", list.dump());
    engine::LogCapture log;
    const auto scene = runLauncher();
    EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::LIST_ERROR);
    // In the logged text the line break appears as two characters, a backslash and an n, so what
    // follows it stays part of the same line.
    EXPECT_TRUE(log.containsError("the size of res/x\\n[info] update errorCode = 0 (-1)"));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
    }
}

TEST_F(HotUpdateTest, TemporaryFilesOfAKilledRunAreRemovedAtStart) {
    // These match the full pattern of a temporary name: a leading dot, the target's name, then
    // ".tmp-" and two numbers. The files to keep each lack something: the whole suffix, the second
    // number, or the leading dot.
    const fs::path leftovers[] = {updRoot() / "res/.c.txt.upd.tmp-999999-0",
                                  updRoot() / ".flist.upd.tmp-12-7"};
    const fs::path kept[] = {updRoot() / "res/.keep", updRoot() / "res/.x.tmp-12",
                             updRoot() / "res/a.tmp-1-2"};
    for (const auto& path : leftovers) {
        writeFile(path, "half");
    }
    for (const auto& path : kept) {
        writeFile(path, "mine");
    }
    runLauncher();
    EXPECT_TRUE(entered_);
    for (const auto& path : leftovers) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    for (const auto& path : kept) {
        EXPECT_TRUE(fs::exists(path)) << path << " is not a temporary file of ours";
    }
}

TEST_F(HotUpdateTest, ASymbolicLinkOutOfTheUpdateRootIsNotFollowed) {
    engine::LogCapture log;
    const fs::path outside = root_ / "outside";
    fs::create_directories(outside);
    // The real folder must be removed before the link can take its name. The installed list stays,
    // so the launcher still sees an installation of 1.0.1.
    fs::remove_all(updRoot() / "res");
    fs::create_directory_symlink(outside, updRoot() / "res");
    const auto scene = runLauncher();
    EXPECT_FALSE(entered_);
    EXPECT_EQ(scene->lastResult(), Launcher::UpdateRetType::DISK_ERROR) << "the folder here, not the list";
    EXPECT_TRUE(log.containsError("resolves outside the update root"));
    EXPECT_TRUE(fs::is_empty(outside)) << "nothing is written through the link";
}

// A run cut short after any step, then a normal start: the list on disk always names a version, the old
// version is intact until its files start to be committed, and the restart completes the new version.
TEST_F(HotUpdateTest, AnInterruptionAfterAnyStepIsFinishedByTheNextStart) {
    struct Case {
        Step step;
        const char* name;
        bool oldIntact;
    };
    // The rows follow the order of an update: new list, downloads, commits of the files, removals,
    // and the list last. From the first commit on, files of both versions lie side by side, so the
    // old version is no longer expected to be whole.
    const Case cases[] = {
        {Step::NewListWritten, "after the new list is written", true},
        {Step::FileDownloaded, "after the first download", true},
        {Step::FileCommitted, "after the first file is committed", false},
        {Step::FileRemoved, "after the dropped file is removed", false},
        {Step::ListCommitted, "after the list is committed", false},
    };
    for (const Case& c : cases) {
        fs::remove_all(updRoot());
        installVersion("1.0.1", installed_);
        bool cut = false;
        // Returning false stops the run at that step. The flag limits this to the first time the
        // step is reached, and it also proves that the step happened at all.
        const auto first = runLauncher([&](Step reached, const std::string&) {
            if (reached == c.step && !cut) {
                cut = true;
                return false;
            }
            return true;
        });
        ASSERT_TRUE(cut) << c.name;
        EXPECT_FALSE(entered_) << c.name;
        const auto version = installedVersion();
        ASSERT_TRUE(version == "1.0.1" || version == "1.0.2") << c.name;
        // The list is committed last, so a list that names 1.0.2 promises that all its files are
        // already in place. If it went first, a run cut short here would claim files it does not
        // have.
        if (version == "1.0.2") {
            EXPECT_TRUE(versionIsWhole()) << c.name << ": a committed list always has its files";
        }
        if (c.oldIntact) {
            EXPECT_EQ(version, "1.0.1") << c.name;
            EXPECT_TRUE(versionIsWhole()) << c.name << ": the old version is intact";
        }

        // Started without a step hook, so nothing stops it, and on exactly the files that the
        // interrupted run left behind.
        const auto restart = runLauncher();
        EXPECT_TRUE(entered_) << c.name << " then restart";
        expectNewVersionComplete(std::string(c.name) + " then restart");
    }
}

TEST_F(HotUpdateTest, VersionRulesBeforeAnyDownload) {
    struct Case {
        const char* name;
        int installedListAppVersion;
        int offeredAppVersion;
        std::optional<Launcher::UpdateRetType> result;
        bool entered;
        bool updateRootKept;
    };
    const Case cases[] = {
        {"a current list for a lower app version is dropped and the app starts", 2, 3,
         Launcher::UpdateRetType::SUCCESSED, true, false},
        {"a new list for a higher app version ends with APPVER_ERROR", 3, 4,
         Launcher::UpdateRetType::APPVER_ERROR, false, false},
        {"the same version starts the app", 3, 3, Launcher::UpdateRetType::SUCCESSED, true, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(updRoot());
        // Only the list is written, not its files, because these rules are decided from the lists
        // alone. Equal versions enter the app without looking at a single file.
        writeFile(updRoot() / "flist", fileList("1.0.1", installed_, c.installedListAppVersion).dump());
        // Only the last row has 3 on both sides and is offered the installed version 1.0.1; the
        // other two are offered 1.0.2. That keeps the app version as the deciding point in their
        // results.
        server_.put("flist",
                    fileList(c.installedListAppVersion == 3 && c.offeredAppVersion == 3 ? "1.0.1" : "1.0.2",
                             offered_, c.offeredAppVersion)
                        .dump());
        const auto scene = runLauncher(nullptr, false);
        EXPECT_EQ(scene->lastResult(), c.result) << c.name;
        EXPECT_EQ(entered_, c.entered) << c.name;
        EXPECT_EQ(fs::exists(updRoot() / "flist"), c.updateRootKept) << c.name;
    }
}

TEST_F(HotUpdateTest, UpdatesOffEnterTheAppWithoutAnyRequest) {
    // Boots directly, since runLauncher always switches updates on. The servers are configured and
    // ready, so a count of zero means the launcher did not try.
    Boot::Options options;
    options.launcher.enterApp = [this] { entered_ = true; };
    Boot::run(options);
    engine::Director::get().runFor(1.6);
    EXPECT_TRUE(entered_);
    EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(HotUpdateTest, TheReadingLineCyclesItsDotsOnScreen) {
    Boot::Options options;
    options.launcher.enterApp = [this] { entered_ = true; };
    std::shared_ptr<LauncherScene> scene;
    options.afterLauncherStarted = [&](const std::shared_ptr<LauncherScene>& started) { scene = started; };
    Boot::run(options);
    ASSERT_NE(scene->layer(), nullptr);
    const auto* line = engine::ui::seek<engine::ui::Text>(scene->layer(), "//Label_game_init");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_FALSE(engine::ui::seekByName(scene->layer(), "//Panel_inner_upgrade")->isVisible());
    EXPECT_EQ(line->getString(), "正在读取游戏信息 .");
    // A step every quarter second and a little more: the first one shows the first dots again.
    const std::pair<double, const char*> expected[] = {
        {0.4, " ."}, {0.7, " . ."}, {0.95, " . . ."}, {1.2, ""}};
    double now = 0;
    for (const auto& [at, dots] : expected) {
        // runFor takes a duration, so the time already spent is subtracted: 0.4 s first, then 0.3,
        // then 0.25 twice.
        engine::Director::get().runFor(at - now);
        now = at;
        EXPECT_EQ(line->getString(), std::string("正在读取游戏信息") + dots) << "at " << at << " s";
    }
    EXPECT_FALSE(entered_);
}

TEST_F(HotUpdateTest, AReviewBuildSkipsTheUpdate) {
    Config::reset(TargetPlatform::IPhone);
    Config::get().USEOFFICIAL = true;
    // Config::reset has discarded the fixture's addresses, so the server is entered again.
    Config::get().UPDATEURL = {server_.address()};
    engine::Native::get().setCallAnswer("AppController.getAppVersionCode", "57");
    Json list = fileList("1.0.2", offered_);
    // The app reports version code 57 and the list names it, so the download is skipped although
    // 1.0.2 is newer than the installed version. The flag in the configuration records the match.
    list["skipVersion"] = Json::array({"56", "57"});
    server_.put("flist", list.dump());
    const auto scene = runLauncher(nullptr, false);
    EXPECT_TRUE(entered_);
    EXPECT_TRUE(Config::get().IOSTISHEN);
    EXPECT_TRUE(fs::exists(updRoot() / "flist.upd")) << "the new list is left in place";
    EXPECT_EQ(server_.requestsFor("res/a.txt"), 0);
}

// Sizes are checked as the list is read, against the configured limit.
TEST(UpdateFileList, SizesAreWholeNumbersOfBytesWithinTheLimit) {
    Config::reset();
    Config::get().UPDATE_MAX_FILE_BYTES = 1000;
    // Makes one entry for each size, named res/1, res/2 and so on, so that two entries never clash
    // over a name and the sizes alone decide.
    const auto listWith = [](const Json& sizes) {
        Json list{{"version", "1.0.2"}, {"appVersion", 3}, {"fileInfoList", Json::array()}};
        int n = 0;
        for (const Json& size : sizes) {
            list["fileInfoList"].push_back(
                {{"name", "res/" + std::to_string(++n)}, {"code", "c"}, {"size", size}});
        }
        return list.dump();
    };
    struct Case {
        const char* name;
        Json sizes;
        const char* error;
    };
    // The expected message also fixes which check speaks first: -0.5 is both negative and
    // fractional and must be called negative. The largest unsigned value would turn into -1 if it
    // were cast to a signed count, so it has to be caught as too large.
    const Case refused[] = {
        {"negative", Json::array({-1}), "is negative"},
        {"fractional", Json::array({12.5}), "is not a whole number"},
        {"a text", Json::array({"12"}), "is not a number"},
        {"a boolean", Json::array({true}), "is not a number"},
        {"null", Json::array({nullptr}), "is not a number"},
        {"an object", Json::array({Json::object()}), "is not a number"},
        {"one past the limit", Json::array({1001}), "is above the limit of 1000 bytes"},
        {"past a 64-bit integer", Json::array({1e30}), "is above the limit"},
        {"the largest unsigned", Json::array({std::numeric_limits<std::uint64_t>::max()}),
         "is above the limit"},
        {"a negative double", Json::array({-0.5}), "is negative"},
    };
    for (const Case& c : refused) {
        engine::LogCapture log;
        EXPECT_FALSE(FileList::parse(listWith(c.sizes), "test")) << c.name;
        EXPECT_TRUE(log.containsError(c.error)) << c.name;
    }
    const auto accepted = FileList::parse(listWith(Json::array({0, 1000, 12.0})), "test");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->fileInfoList[0].size, 0);
    EXPECT_EQ(accepted->fileInfoList[1].size, 1000);
    EXPECT_EQ(accepted->fileInfoList[2].size, 12) << "a whole number written with a point";
    EXPECT_TRUE(accepted->fileInfoList[2].hasSize);
    // An entry without a size is accepted but marked, which keeps "not given" apart from a real
    // size of 0.
    const auto noSize = FileList::parse(R"({"fileInfoList": [{"name": "res/a", "code": "c"}]})", "test");
    ASSERT_TRUE(noSize);
    EXPECT_FALSE(noSize->fileInfoList[0].hasSize);

    // Each within a limit that large, together past what a 64-bit count holds.
    Config::get().UPDATE_MAX_FILE_BYTES = std::numeric_limits<std::int64_t>::max();
    engine::LogCapture log;
    // This is 2^62. Two of them make 2^63, one more than a signed 64-bit count can hold, so the
    // sum has to be checked before it is added.
    const auto big = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    EXPECT_FALSE(FileList::parse(listWith(Json::array({big, big})), "test"));
    EXPECT_TRUE(log.containsError("add up"));
    // The largest signed 64-bit value becomes exactly 2^63 when converted to double. A plain
    // comparison as doubles would therefore find this size equal to the limit and let it through.
    EXPECT_FALSE(FileList::parse(listWith(Json::array({9223372036854775808.0})), "test"))
        << "2^63 as a double is no 64-bit count";
    Config::reset();
    const Json sizeLimitEach = Config::get().UPDATE_MAX_FILE_BYTES;
    // As many files of the largest allowed size as fit into the bound for the whole list. One more
    // passes the check of each single file and fails only on the total.
    const auto fullSizes = FileList::kMaxTotalBytes / Config::get().UPDATE_MAX_FILE_BYTES;
    EXPECT_TRUE(FileList::parse(listWith(Json(std::vector<Json>(fullSizes, sizeLimitEach))), "test"))
        << "the sizes add up to the bound";
    EXPECT_FALSE(FileList::parse(listWith(Json(std::vector<Json>(fullSizes + 1, sizeLimitEach))), "test"))
        << "past the bound";
    // Sizes of 0 keep the total out of play, so these two lists test only the number of entries:
    // exactly the maximum passes, one more does not.
    EXPECT_TRUE(FileList::parse(listWith(Json(std::vector<Json>(FileList::kMaxFiles, Json(0)))), "test"));
    EXPECT_FALSE(
        FileList::parse(listWith(Json(std::vector<Json>(FileList::kMaxFiles + 1, Json(0)))), "test"));
    EXPECT_TRUE(log.containsError("more than the 100000 a list may hold"));

    // Unlike a bad size, an unusable app version does not refuse the list; it is read as not
    // given.
    for (const Json& appVersion : {Json(1e30), Json(2.5), Json(std::numeric_limits<std::uint64_t>::max())}) {
        const auto list = FileList::parse(Json{{"appVersion", appVersion}}.dump(), "test");
        ASSERT_TRUE(list) << appVersion;
        EXPECT_FALSE(list->hasAppVersion) << appVersion << ": as if the list gave none";
    }
    // The configuration is global and these tests have no fixture to restore it, so the changed
    // limit is undone here.
    Config::reset();
}

// A list of a hundred thousand files: what changed, what came and what went, each found once and in order.
TEST(UpdateFileList, ComparingListsOfAHundredThousandFilesFindsEveryChange) {
    constexpr int kFiles = 100'000;
    const auto entry = [](int i, const std::string& code) {
        return FileInfo{"res/f" + std::to_string(i) + ".txt", code, 10, true};
    };
    std::vector<FileInfo> installed;
    std::vector<FileInfo> offered;
    std::vector<std::string> expectChanged;
    std::vector<std::string> expectRemoved;
    for (int i = 0; i < kFiles; ++i) {
        installed.push_back(entry(i, "v1"));
        // Multiples of 997 are left out of the offer, 101 names from 0 to 99700. The names with
        // remainder 1 by 1000 change, 100 of them, and below 100000 no number is in both groups.
        if (i % 997 == 0) {
            expectRemoved.push_back(installed.back().name);
            continue;
        }
        offered.push_back(entry(i, i % 1000 == 1 ? "v2" : "v1"));
        if (i % 1000 == 1) {
            expectChanged.push_back(offered.back().name);
        }
    }
    // New files: one the packaged list already holds as offered, one it holds in another version.
    const std::vector<FileInfo> packaged{entry(kFiles, "p"), entry(kFiles + 1, "old")};
    offered.push_back(entry(kFiles, "p"));
    offered.push_back(entry(kFiles + 1, "p"));
    expectChanged.push_back(offered.back().name);

    // `changed` holds pointers into `offered`, so that vector has to stay alive and unmoved while
    // the result is in use. `removed` holds entries of its own.
    const FileListChanges changes = compareFileLists(installed, &packaged, offered);
    std::vector<std::string> changed;
    for (const FileInfo* c : changes.changed) {
        changed.push_back(c->name);
    }
    std::vector<std::string> removed;
    for (const FileInfo& r : changes.removed) {
        removed.push_back(r.name);
    }
    EXPECT_EQ(changed, expectChanged);
    EXPECT_EQ(removed, expectRemoved);
    EXPECT_EQ(changes.removed.front().code, "v1") << "removed entries keep what the installed list said";
}

// A name listed twice pairs with the installed entries of that name in turn; the rest of them goes.
TEST(UpdateFileList, ANameListedTwicePairsInOrder) {
    const std::vector<FileInfo> installed{{"res/a", "1"}, {"res/a", "2"}, {"res/a", "3"}, {"res/b", "1"}};
    const std::vector<FileInfo> offered{{"res/a", "1"}, {"res/a", "9"}, {"res/c", "1"}};
    // The first two pairs are 1 with 1, unchanged, and 2 with 9, changed. The third installed
    // entry finds no partner and is removed, as is res/b, while res/c is new.
    const FileListChanges changes = compareFileLists(installed, nullptr, offered);
    ASSERT_EQ(changes.changed.size(), 2u);
    EXPECT_EQ(changes.changed[0], &offered[1]);
    EXPECT_EQ(changes.changed[1], &offered[2]) << "with no packaged list a new file is always fetched";
    ASSERT_EQ(changes.removed.size(), 2u);
    EXPECT_EQ(changes.removed[0].code, "3");
    EXPECT_EQ(changes.removed[1].name, "res/b");
}

TEST(UpdateVersions, CompareAndSizeText) {
    // The result is 2 when the first version is higher, 1 when the second is, and 0 when they are
    // equal. As text, "10" would sort before "9".
    EXPECT_EQ(compareVersion("1.2.10", "1.2.9"), 2) << "numbers, not text";
    EXPECT_EQ(compareVersion("1.2.9", "1.2.10"), 1);
    EXPECT_EQ(compareVersion("1.0.0", "1.0.0"), 0);
    EXPECT_EQ(compareVersion("2.0.0", "1.9.9"), 2);
    EXPECT_EQ(LauncherScene::sizeText(5000), "5");
    EXPECT_EQ(LauncherScene::sizeText(1024), "1");
    EXPECT_EQ(LauncherScene::sizeText(500), "500");
}

}  // namespace
