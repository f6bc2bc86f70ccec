#pragma once

#include "engine/base/Scene.h"
#include "engine/platform/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "launcher/FileList.h"
#include "launcher/Launcher.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The launcher scene and the hot update: the first
// screen of every start. It initialises the channel platform, fetches the file list, compares versions,
// downloads the changed files with MD5 checks (the next address on failure), commits them and enters the app.
//
// Commit order: every checked file is renamed over its target first, then the files the new list dropped are
// removed, and the new list is renamed over "flist" last. The list is what says which version is installed,
// so an interruption before it leaves the old list in place and the next start finishes the update (files
// already committed are recognised by their digest); committing the list first could leave a list
// that claims a version whose files never arrived.
//
// The scene's state is its view model (View, MessageBox); the layouts only show it. Every change to the model
// is drawn at once, and the message box's buttons reach the model through the touch path alone.
class LauncherScene : public engine::Scene {
  public:
    using UpdateRetType = Launcher::UpdateRetType;

    enum class Phase {
        Reading,
        Checking,
        Planning,
        Asking,
        Downloading,
        Committing,
        Entered,
        Failed,
        Interrupted
    };
    // Planning checks the digests of at most this many changed entries a frame (some 115 us each), and
    // stops a frame's share sooner once kPlanSliceSeconds have passed.
    static constexpr std::size_t kPlanSliceEntries = 128;
    static constexpr double kPlanSliceSeconds = 0.008;
    enum class Button { Yes, No, Ok };
    // Points of the update at which a test can cut the run short, as a power loss would.
    enum class Step { NewListWritten, FileDownloaded, FileCommitted, FileRemoved, ListCommitted };

    static constexpr const char* kLayout = "common_upgradeLayer.csb";
    static constexpr const char* kBoxLayout = "common_NewMessageBox.csb";
    // A file list the client refuses: the server's list is at fault, not the connection.
    static constexpr const char* kListRefusedText = "更新文件列表有误,无法更新,请稍后重试！";

    // What the layout "common_upgradeLayer.csb" shows.
    struct View {
        std::string errMsg;
        bool gameInitVisible = true;
        std::string gameInitText;
        bool innerUpgradeVisible = false;
        std::string downloadDesc;
        double percent = 0;
        std::string progressText;
        // The edition's logo: its effect layout, or a picture.
        std::string logo;
    };
    // The launcher's own message box ("common_NewMessageBox.csb"): type 1 one OK button, 2 yes and no.
    struct MessageBox {
        bool visible = false;
        int type = 1;
        std::string text;
        std::function<void()> yes;
        std::function<void()> no;
    };

    // The app the launcher enters when its options name none. The app registers it as it links in, so the
    // launcher, which the app's floors use, includes nothing of the app. Returns true for a static registrar.
    static bool registerAppEntry(std::function<void()> entry);

    struct Options {
        // Entering the app (the registered app entry by default).
        std::function<void()> enterApp;
        // Runs the boot again (after the update root was deleted for a newer packaged list).
        std::function<void()> rerunBoot;
        // Called at each step; false stops the update right there.
        std::function<bool(Step, const std::string& name)> onStep;
    };

    static std::shared_ptr<LauncherScene> create(Options options = {});
    std::string typeName() const override { return "LauncherScene"; }

    const View& view() const { return view_; }
    const MessageBox& messageBox() const { return box_; }
    // The loaded layouts (null when a layout file is missing): the launcher's, and its message box above it.
    engine::Node* layer() const { return layer_.get(); }
    engine::Node* messageBoxLayer() const { return boxLayer_.get(); }
    Phase phase() const { return phase_; }
    std::optional<UpdateRetType> lastResult() const { return lastResult_; }
    bool hasEnteredApp() const { return entered_; }
    const std::string& updateRoot() const { return updateRoot_; }
    // The plan of the last new list: names to download, ".upd" names ready, names to remove.
    const std::vector<FileInfo>& downloadList() const { return downloadList_; }
    const std::vector<std::string>& readyList() const { return readyList_; }
    const std::vector<FileInfo>& removalList() const { return removalList_; }
    std::int64_t bytesNeeded() const { return bytesNeeded_; }

    // The size question's number: thousands of bytes from 1024 on, the byte count below.
    static std::string sizeText(std::int64_t bytes);

    // Public for make_shared; use create.
    explicit LauncherScene(Options options);

  private:
    // Typed handles into the layouts, looked up once after loading; null where a node is missing.
    struct Widgets {
        engine::ui::Text* errMsg = nullptr;
        engine::ui::Text* gameInit = nullptr;
        engine::Node* innerUpgrade = nullptr;
        engine::ui::Text* downloadDesc = nullptr;
        engine::ui::LoadingBar* progressBar = nullptr;
        engine::ui::Text* progress = nullptr;
        engine::Node* logoSlot = nullptr;
        engine::Node* boxPanel = nullptr;
        engine::ui::Text* boxContent = nullptr;
        engine::ui::Button* yes = nullptr;
        engine::ui::Button* no = nullptr;
        engine::ui::Button* ok = nullptr;
    };

    void setup();
    void loadLayouts();
    void bindBoxButton(engine::ui::Button* button, Button which);
    void drawView();
    void drawBox();
    void placeLogo();
    void chooseLogo();
    void addFallbackAddress();
    void tickDots(double dt);
    void afterReading();
    void onPlatformAnswer(const std::string& answer);

    void startUpdateCheck();
    bool appVersionPasses(std::int64_t listAppVersion);
    void request(const std::string& name, Launcher::RequestType type, double timeout = 10);
    void repeatRequest();
    void onAnswer(std::uint64_t generation, const engine::HttpResponse& response);
    // What the last failed request met: it names the failure once every address has failed.
    enum class Cause { NoAnswer, Missing, Unverified };
    void nextAddress();
    void onFileUnverified(const std::string& upd);
    void onNewList(const std::string& body);
    void buildPlan();
    void planSlice(std::uint64_t generation);
    void schedulePlanSlice();
    void askToDownload();
    void fetchNextFile();
    void onFileDownloaded();
    void refreshProgress();
    void commit();
    void endUpdate(UpdateRetType result);
    void enterApp();
    void endApp();
    bool step(Step step, const std::string& name);
    bool hasValidDigest(const std::string& path, const std::string& code) const;

    void showBox(const std::string& text, std::function<void()> yes, std::function<void()> no, int type);
    void closeBox();
    // The shared touch handler's release; false when that button is not shown.
    bool press(Button button);

    Options options_;
    View view_;
    MessageBox box_;
    engine::Node::Ptr layer_;
    engine::Node::Ptr boxLayer_;
    Widgets widgets_;
    Phase phase_ = Phase::Reading;
    std::optional<UpdateRetType> lastResult_;
    bool entered_ = false;

    std::string updateRoot_;
    std::string replacedHost_;
    std::optional<FileList> currentList_;
    std::optional<FileList> newList_;
    std::vector<FileInfo> downloadList_;
    std::vector<std::string> readyList_;
    std::vector<FileInfo> removalList_;
    FileListChanges planChanges_;
    std::size_t planCursor_ = 0;
    std::int64_t bytesNeeded_ = 0;
    std::int64_t bytesDone_ = 0;
    std::int64_t bytesInTransfer_ = 0;
    std::size_t fileIndex_ = 0;

    std::string requestName_;
    Launcher::RequestType requestType_ = Launcher::RequestType::FLIST;
    double requestTimeout_ = 10;
    std::int64_t requestMaxBytes_ = 0;
    std::string lastAddress_;
    Cause lastCause_ = Cause::NoAnswer;
    // Answers of requests that an update restart or a failure made stale are dropped.
    std::uint64_t generation_ = 0;

    int dotIndex_ = 0;
    double dotElapsed_ = 0;
};
