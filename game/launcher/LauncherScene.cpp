/*
 * Runs the launcher screen from the first drawn frame to entering the app, with the hot update in
 * between. After a short delay and the platform answer it reads the local file list, fetches the
 * server's list, compares the two, asks the player, downloads changed files under a temporary
 * postfix, checks their digests and renames them into place, the list last. Outcomes go through
 * endUpdate, which enters the app or opens a box. The work is a chain of callbacks sharing members
 * such as phase_, generation_, currentList_ and newList_; a generation number lets requests and
 * planning slices recognise that they are outdated.
 */
#include "launcher/LauncherScene.h"

#include "app/global/PackagedArmatures.h"
#include "app/utils/function_utils_string.h"
#include "config/Config.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Native.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "launcher/Boot.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace {

constexpr const char* kReadingText = "正在读取游戏信息";
constexpr const char* kDots[] = {" .", " . .", " . . .", ""};

std::string hostOf(const std::string& address) {
    const auto scheme = address.find("://");
    const auto start = scheme == std::string::npos ? 0 : scheme + 3;
    const auto end = address.find('/', start);
    return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Encodes a list name piece by piece, so that the slashes between folders remain separators in the
// request instead of being encoded with the rest.
std::string encodePath(const std::string& name) {
    std::string out;
    for (const auto& piece : function_utils_string::splitString(name, '/')) {
        if (!out.empty()) {
            out += '/';
        }
        out += function_utils_string::urlEncode(piece);
    }
    return out;
}

engine::Size screenSize() {
    const auto& director = engine::Director::get();
    return {director.visibleWidth(), director.visibleHeight()};
}

// Turns a temporary name back into the final one: "a.lua.upd" gives "a.lua". A name that is
// nothing but the postfix stays as it is, because stripping it would leave an empty name.
std::string stripUpd(const std::string& name) {
    const std::string postfix = Launcher::updateFilePostfix;
    return name.size() > postfix.size() && name.ends_with(postfix)
               ? name.substr(0, name.size() - postfix.size())
               : name;
}

// The update's own lists are files: anything else at their place (the folder an earlier list made there) is
// cleared, or no commit could ever put a list there.
void clearIfNoFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // symlink_status looks at the entry itself, so a link counts as no regular file even when it
    // points at one. remove_all then deletes the link and leaves its target alone.
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) {
        return;
    }
    fs::remove_all(path, error);
    if (error) {
        engine::log::error("update: '{}' is no file and cannot be cleared: {}", path, error.message());
    } else {
        engine::log::error("update: '{}' was no file; it is cleared", path);
    }
}

// Why the name cannot be written under the root when what is there stands in its way: a file where the name
// needs a folder, or a folder where it is a file. The list names what this install cannot hold; the disk
// itself is fine.
std::optional<std::string> nameClash(const std::string& root, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Each folder part of the name is tested from the outside in: for "a/b/c.lua" first "a", then
    // "a/b", and after the loop the full name. status follows links, so a link to a folder passes
    // as a folder. The root must end in a slash, since the name is appended directly.
    for (auto slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        const fs::file_status status = fs::status(root + name.substr(0, slash), error);
        if (fs::exists(status) && !fs::is_directory(status)) {
            return "\"" + engine::log::printable(name.substr(0, slash)) + "\" is a file here, not a folder";
        }
    }
    if (fs::is_directory(root + name, error)) {
        return "\"" + engine::log::printable(name) + "\" is a folder here, not a file";
    }
    return std::nullopt;
}

// A function-local static: the app registers before main, in any order with this file's statics.
std::function<void()>& appEntry() {
    // kept across resets: registrations made when the program or a module loads
    static std::function<void()> entry;
    return entry;
}

}  // namespace

// A later registration replaces the earlier one. The constant true gives a static initialiser a
// value to store, so that registering can happen while the program loads.
bool LauncherScene::registerAppEntry(std::function<void()> entry) {
    appEntry() = std::move(entry);
    return true;
}

// setup runs after make_shared and not in the constructor because it calls shared_from_this, which
// works only once a shared_ptr owns the scene.
std::shared_ptr<LauncherScene> LauncherScene::create(Options options) {
    auto scene = std::make_shared<LauncherScene>(std::move(options));
    scene->setup();
    return scene;
}

LauncherScene::LauncherScene(Options options) : options_(std::move(options)) {
    setName("LauncherScene");
    if (!options_.enterApp) {
        // The entry is looked up when the app is entered, not here, so one registered after this
        // scene was built still counts.
        options_.enterApp = [] {
            if (const std::function<void()>& entry = appEntry()) {
                entry();
            } else {
                engine::log::error("launcher: no app entry is registered");
            }
        };
    }
    if (!options_.rerunBoot) {
        options_.rerunBoot = [] { Boot::rerun(); };
    }
}

std::string LauncherScene::sizeText(std::int64_t bytes) {
    return std::to_string(bytes >= 1024 ? bytes / 1000 : bytes);
}

// The order matters: updateRoot_ is needed by the cleanup, the layouts must be loaded before the
// logo is placed and the view drawn, and replacedHost_ must be known before the fallback address
// is built from it.
void LauncherScene::setup() {
    updateRoot_ = Boot::updateRoot();
    // A run killed in the middle of a download or a write leaves its temporary files behind.
    if (const std::size_t removed = engine::AtomicFileWriter::removeLeftovers(updateRoot_); removed > 0) {
        engine::log::info("launcher: removed {} temporary files of an earlier run", removed);
    }
    const auto& bases = Config::get().deployment.baseAddresses;
    replacedHost_ = bases.empty() ? "" : hostOf(bases.front());
    loadLayouts();
    view_.errMsg.clear();
    view_.innerUpgradeVisible = false;
    view_.gameInitVisible = true;
    chooseLogo();
    placeLogo();
    dotIndex_ = 0;
    dotElapsed_ = 0;
    view_.gameInitText = std::string(kReadingText) + kDots[0];
    drawView();
    addFallbackAddress();
    scheduleUpdate([this](double dt) { tickDots(dt); });
    // The delayed call holds a weak pointer, so a scene that is gone by then is simply skipped and
    // is not kept alive by the scheduler.
    std::weak_ptr<LauncherScene> weak = std::static_pointer_cast<LauncherScene>(shared_from_this());
    Launcher::performWithDelayGlobal(
        [weak] {
            if (auto self = weak.lock()) {
                self->afterReading();
            }
        },
        1.5);
}

// Fills widgets_ with raw pointers into the two layouts, which layer_ and boxLayer_ keep alive. A
// pointer can be null when its layout or widget is absent, which is why users of widgets_ test
// before use.
void LauncherScene::loadLayouts() {
    using engine::ui::seek;
    using engine::ui::seekByName;
    using engine::ui::Text;
    layer_ = engine::ui::LayoutLoader::load(kLayout);
    if (layer_) {
        layer_->setContentSize(screenSize());
        addChild(layer_, 0);
        const engine::Node* root = layer_.get();
        widgets_.errMsg = seek<Text>(root, "//Label_err_msg");
        widgets_.gameInit = seek<Text>(root, "//Label_game_init");
        widgets_.innerUpgrade = seekByName(root, "//Panel_inner_upgrade");
        widgets_.downloadDesc = seek<Text>(root, "//Label_download_desc");
        widgets_.progressBar = seek<engine::ui::LoadingBar>(root, "//ProgressBar_download");
        widgets_.progress = seek<Text>(root, "//Label_progress");
        widgets_.logoSlot = seekByName(root, "//Node_1");
    }
    // Above the launcher layout, hidden until a box opens.
    boxLayer_ = engine::ui::LayoutLoader::load(kBoxLayout);
    if (boxLayer_) {
        boxLayer_->setContentSize(screenSize());
        boxLayer_->setVisible(false);
        addChild(boxLayer_, 1);
        const engine::Node* root = boxLayer_.get();
        widgets_.boxPanel = seekByName(root, "//ImageView_back");
        widgets_.boxContent = seek<Text>(root, "//Label_content");
        widgets_.yes = seek<engine::ui::Button>(root, "//Button_yes");
        widgets_.no = seek<engine::ui::Button>(root, "//Button_no");
        widgets_.ok = seek<engine::ui::Button>(root, "//Button_ok");
        bindBoxButton(widgets_.yes, Button::Yes);
        bindBoxButton(widgets_.no, Button::No);
        bindBoxButton(widgets_.ok, Button::Ok);
    }
}

void LauncherScene::bindBoxButton(engine::ui::Button* button, Button which) {
    if (button == nullptr) {
        return;
    }
    button->setPressedActionEnabled(true);
    // The scene owns the layer, the layer owns the button and the button owns this listener; a
    // strong pointer here would close that circle and the scene would never be freed.
    std::weak_ptr<LauncherScene> weak = std::static_pointer_cast<LauncherScene>(shared_from_this());
    button->addTouchEventListener([weak, which](engine::ui::Widget*, engine::ui::TouchEventType type) {
        // Touch events other than the release are ignored, so one tap counts as one press.
        if (type != engine::ui::TouchEventType::Ended) {
            return;
        }
        if (auto self = weak.lock()) {
            self->press(which);
        }
    });
}

// Copies view_ into the widgets that exist. The rest of the scene changes view_ first and then
// calls this, so the state stays complete even without a layout.
void LauncherScene::drawView() {
    const Widgets& w = widgets_;
    if (w.errMsg != nullptr) {
        w.errMsg->setString(view_.errMsg);
    }
    if (w.gameInit != nullptr) {
        w.gameInit->setVisible(view_.gameInitVisible);
        w.gameInit->setString(view_.gameInitText);
    }
    if (w.innerUpgrade != nullptr) {
        w.innerUpgrade->setVisible(view_.innerUpgradeVisible);
    }
    if (w.downloadDesc != nullptr) {
        w.downloadDesc->setString(view_.downloadDesc);
    }
    if (w.progressBar != nullptr) {
        w.progressBar->setPercent(static_cast<float>(view_.percent));
    }
    if (w.progress != nullptr) {
        w.progress->setString(view_.progressText);
    }
}

// Picks the logo by package flags. The file extension matters to placeLogo: a name ending in
// ".png" is shown as a plain picture, any other is loaded as a layout.
void LauncherScene::chooseLogo() {
    const Config& config = Config::get();
    if (config.ISKVR_PACKAGE || config.ISPL_PACKAGE) {
        if (config.KDSERVER) {
            view_.logo = "login_LoginBaseEffect_ziyin_kd.csb";
        } else if (config.IS_TALVIQ) {
            view_.logo = "ui/background/denglu3.png";
        } else {
            view_.logo = "login_LoginBaseEffect_ziyin_1.csb";
        }
        return;
    }
    view_.logo = "login_LoginBaseEffect.csb";
}

// The effect layouts are shared with the login window and may be left out of a build; the launcher then goes
// on without its logo rather than logging a missing layout on every start.
void LauncherScene::placeLogo() {
    engine::Node* slot = widgets_.logoSlot;
    if (slot == nullptr) {
        return;
    }
    const Config& config = Config::get();
    const engine::Size screen = screenSize();
    if (view_.logo.ends_with(".png")) {
        auto picture = engine::ui::ImageView::create(view_.logo);
        picture->setAnchorPoint({0, 0});
        slot->addChild(picture);
        return;
    }
    if (!engine::FileUtils::get().isFileExist(engine::ui::LayoutLoader::jsonNameFor(view_.logo))) {
        engine::log::info("launcher: no logo layout {}", view_.logo);
        return;
    }
    engine::Node::Ptr effect = engine::ui::LayoutLoader::load(view_.logo);
    if (!effect) {
        return;
    }
    effect->setContentSize(screen);
    slot->addChild(effect);
    // Outside the two special packages the effect layout has a "logo" image whose texture is
    // swapped. The special packages carry an armature node in its place, which is handled below.
    if (!config.ISKVR_PACKAGE && !config.ISPL_PACKAGE) {
        if (auto* image = engine::ui::seek<engine::ui::ImageView>(effect, "//logo")) {
            image->loadTexture("ui/login/logo.png");
            image->ignoreContentAdaptWithSize(true);
        }
        return;
    }
    engine::Node* holder = engine::ui::seekByName(effect, "//ArmatureNode_6");
    if (holder == nullptr) {
        return;
    }
    if (config.KDSERVER) {
        auto picture = engine::ui::ImageView::create("ui/login/denglu_logokd.png");
        // The picture replaces display 0 of bone "Layer1" and so moves with the animation. If the
        // node is no armature or lacks that bone, the picture is added as an ordinary child.
        auto* armature = dynamic_cast<engine::Armature*>(holder);
        engine::Bone* bone = armature != nullptr ? armature->getBone("Layer1") : nullptr;
        if (bone != nullptr) {
            bone->addDisplay(picture, 0);
            bone->changeDisplayWithIndex(0, true);
        } else {
            holder->addChild(picture);
        }
    } else if (config.ISPL_AB && holder->getParent() != nullptr) {
        PackagedArmatures::addFile("uieffect/logo_ashvendel/logo_ashvendel.ExportJson");
        auto animation = engine::Armature::create("logo_ashvendel");
        animation->getAnimation().playWithIndex(0);
        // The animation takes the holder's x but a height measured from the top of the screen:
        // with a height of 720 it sits at 535. Position and parent are read from the holder, so it
        // is removed last.
        animation->setPosition(holder->getPosition().x, screen.height - 185);
        holder->getParent()->addChild(animation);
        holder->removeFromParent();
    } else if (config.ISTEST_PACKAGE) {
        holder->setVisible(false);
    }
}

// Appends a copy of the first address with its host swapped for the fallback host, so that it is
// tried after all the others. With two addresses the copy becomes the third. A list of one or none
// is left alone, and if the host to replace is empty or not found the copy equals the first
// address.
void LauncherScene::addFallbackAddress() {
    auto& addresses = Launcher::server();
    if (addresses.size() <= 1) {
        return;
    }
    // This has to be a copy: push_back may move the vector's storage, and the first entry itself
    // must keep its host.
    std::string fallback = addresses.front();
    const auto at = replacedHost_.empty() ? std::string::npos : fallback.find(replacedHost_);
    if (at != std::string::npos) {
        fallback.replace(at, replacedHost_.size(), Config::get().deployment.fallbackHost);
    }
    addresses.push_back(fallback);
    engine::log::info("AddUpdateServer:{}", fallback);
}

// Moves the dots on once more than 0.25 s has gathered, as long as the reading text is visible.
void LauncherScene::tickDots(double dt) {
    dotElapsed_ += dt;
    if (!view_.gameInitVisible || dotElapsed_ <= 0.25) {
        return;
    }
    // dotIndex_ counts from 1, with 0 meaning that no tick has happened yet: 0 gives 1, 3 gives 4
    // and 4 wraps to 1. Subtracting 1 keeps the array index within 0 to 3.
    dotIndex_ = dotIndex_ % 4 + 1;
    view_.gameInitText = std::string(kReadingText) + kDots[dotIndex_ - 1];
    dotElapsed_ = 0;
    drawView();
}

// With USEOFFICIAL set the platform is not initialised and the update check starts directly;
// otherwise it waits for the native answer.
void LauncherScene::afterReading() {
    if (Config::get().USEOFFICIAL) {
        startUpdateCheck();
        return;
    }
    std::weak_ptr<LauncherScene> weak = std::static_pointer_cast<LauncherScene>(shared_from_this());
    Launcher::initPlatform([weak](const std::string& answer) {
        if (auto self = weak.lock()) {
            self->onPlatformAnswer(answer);
        }
    });
}

// "1" is the one answer that counts as success. Any other opens a box whose single button ends the
// app, so no update check starts.
void LauncherScene::onPlatformAnswer(const std::string& answer) {
    if (answer == "1") {
        startUpdateCheck();
        Launcher::gameDataCollection(1);
        return;
    }
    showBox(
        "初始化平台失败,请重新启动游戏", [this] { endApp(); }, nullptr, 1);
}

// Compares the installed app version with the one a list was made for. On a mismatch the update
// folder is deleted and the update is ended here, so a caller that gets false must return at once.
// Installed 5 against a list for 6 asks the player to get a newer app; installed 7 against 6
// enters the app without the old update files.
bool LauncherScene::appVersionPasses(std::int64_t listAppVersion) {
    const std::int64_t installed = Launcher::getAppVersionCode();
    if (installed == listAppVersion) {
        return true;
    }
    Launcher::removePath(updateRoot_);
    endUpdate(installed < listAppVersion ? UpdateRetType::APPVER_ERROR : UpdateRetType::SUCCESSED);
    return false;
}

void LauncherScene::startUpdateCheck() {
    // A new check makes answers and planning slices of an earlier one outdated; they compare their
    // stored generation and stop.
    ++generation_;
    phase_ = Phase::Checking;
    if (!Launcher::state().needUpdate) {
        enterApp();
        return;
    }
    Launcher::mkDir(updateRoot_);
    // Forget the list of an earlier attempt. If the file below is missing or unreadable,
    // currentList_ stays empty and the packaged list takes its place.
    currentList_.reset();
    const std::string currentPath = updateRoot_ + Launcher::fListName;
    clearIfNoFile(currentPath);
    clearIfNoFile(currentPath + Launcher::updateFilePostfix);
    if (Launcher::fileExists(currentPath)) {
        currentList_ = FileList::readFile(currentPath);
        if (currentList_ && !appVersionPasses(currentList_->appVersion)) {
            return;
        }
    }
    const auto& packaged = Boot::SrcFlist();
    if (!currentList_) {
        // With neither an updated nor a packaged list there is nothing to compare the server's
        // list with, so the update ends here. Past this block currentList_ has a value, which
        // onNewList and buildPlan rely on.
        if (!packaged) {
            endUpdate(UpdateRetType::OTHER_ERROR);
            return;
        }
        currentList_ = packaged;
    }
    // When the comparison gives 2, the update folder is dropped and the boot runs again, so that
    // the paths and lists are worked out without it.
    if (packaged && compareVersion(packaged->version, currentList_->version) == 2) {
        Launcher::removePath(updateRoot_);
        // Rerunning the boot may replace this scene; the extra reference keeps it alive until the
        // call returns.
        auto self = shared_from_this();
        options_.rerunBoot();
        return;
    }
    const Config& config = Config::get();
    std::string name = Launcher::fListName;
    if (config.ISKVR_PACKAGE || config.ISPL_PACKAGE) {
        // The time changes the query from one second to the next, so a cache on the way does not
        // answer with an older list. The name is sent unencoded for this request type, which keeps
        // the question mark intact.
        name += "?timestamp=" + std::to_string(engine::Clock::nowSeconds());
    }
    request(name, Launcher::RequestType::FLIST);
}

// Starts a new request and forgets the failures of the last one. The server index is left as it
// is, so the next file begins at the address that the previous one had reached. Trying another
// address goes through repeatRequest, which keeps name, type and lastCause_.
void LauncherScene::request(const std::string& name, Launcher::RequestType type, double timeout) {
    requestName_ = name;
    requestType_ = type;
    requestTimeout_ = timeout;
    lastCause_ = Cause::NoAnswer;
    repeatRequest();
}

void LauncherScene::repeatRequest() {
    const auto& addresses = Launcher::server();
    const int index = Launcher::state().serverIndex;
    // The index counts from 1, so 0 and anything past the size are refused before the subtraction
    // below. An empty address list fails here too, as 1 is already greater than 0.
    if (index < 1 || static_cast<std::size_t>(index) > addresses.size()) {
        endUpdate(UpdateRetType::NETWORK_ERROR);
        return;
    }
    const Config& config = Config::get();
    std::string address = addresses[static_cast<std::size_t>(index - 1)];
    if (requestType_ == Launcher::RequestType::RES) {
        address += encodePath(requestName_);
        if (config.ISKVR_PACKAGE || config.ISPL_PACKAGE) {
            address += "?ver=" + function_utils_string::urlEncode(newList_ ? newList_->version : "");
        }
    } else {
        address += requestName_;
    }
    lastAddress_ = address;
    engine::log::info("update request: {}", address);
    // Each attempt gets its own number. A late answer from an address already given up carries an
    // older one and is dropped in onAnswer.
    const std::uint64_t generation = ++generation_;
    std::weak_ptr<LauncherScene> weak = std::static_pointer_cast<LauncherScene>(shared_from_this());
    auto done = [weak, generation](const engine::HttpResponse& response) {
        if (auto self = weak.lock()) {
            self->onAnswer(generation, response);
        }
    };
    auto& http = engine::HttpClient::get();
    engine::HttpClient::RequestId id = 0;
    if (requestType_ == Launcher::RequestType::RES) {
        // The names were checked with the list: what fails here is the update folder on this device (a link
        // out of it), where nothing may be written.
        const auto target = pathInsideRoot(updateRoot_, requestName_ + Launcher::updateFilePostfix);
        if (!target) {
            endUpdate(UpdateRetType::DISK_ERROR);
            return;
        }
        // The name may contain folders that the list did not name as directories, so the target's
        // parent is created before the download writes there.
        std::filesystem::path parent = std::filesystem::path(*target).parent_path();
        engine::FileUtils::get().createDirectory(parent.string());
        id = http.getToFile(
            address, *target, requestTimeout_, std::move(done),
            [weak, generation](std::int64_t downloaded, std::int64_t) {
                auto self = weak.lock();
                if (self && self->generation_ == generation) {
                    // The callback reports the total received for this file so far, so the value
                    // is assigned, not added. The generation test keeps an abandoned transfer from
                    // moving the bar.
                    self->bytesInTransfer_ = downloaded;
                    self->refreshProgress();
                }
            },
            requestMaxBytes_);
    } else {
        id = http.get(address, requestTimeout_, std::move(done));
    }
    // An id of 0 ends the update at once as a network failure; the remaining addresses are not
    // tried.
    if (id == 0) {
        endUpdate(UpdateRetType::NETWORK_ERROR);
    }
}

void LauncherScene::onAnswer(std::uint64_t generation, const engine::HttpResponse& response) {
    if (generation != generation_ || phase_ == Phase::Interrupted) {
        return;
    }
    // The calls below can end in entering the app, which replaces the scene; this reference keeps
    // the members valid until they return.
    auto self = shared_from_this();
    if (response.ok && response.status == 200) {
        if (requestType_ == Launcher::RequestType::FLIST) {
            onNewList(response.body);
        } else {
            onFileDownloaded();
        }
        return;
    }
    if (response.status != 0 && response.status != 200) {
        engine::log::info("http ret code:{} file:{}", response.status, engine::log::printable(requestName_));
    }
    // A write that failed on this device would fail from any other address too, so the update ends
    // here. If a file or folder stands in the name's way the list is blamed, otherwise the disk.
    if (response.fileNotWritten) {
        const auto clash = requestType_ == Launcher::RequestType::RES
                               ? nameClash(updateRoot_, requestName_ + Launcher::updateFilePostfix)
                               : std::nullopt;
        engine::log::error("update: {}", clash.value_or(response.error));
        endUpdate(clash ? UpdateRetType::LIST_ERROR : UpdateRetType::DISK_ERROR);
        return;
    }
    // A server that answered is no connection failure: a name it does not have, or a file that is not what
    // the list said (longer, or cut short), is the list's or the file's fault.
    Cause cause = Cause::NoAnswer;
    // Sorts the failure by who is at fault. A listed file that is too long or cut short counts as
    // unverified. Status 404 or 410, or a file list that is too long or cut short, counts as
    // missing. Anything else, such as status 500 or a timeout, remains no answer.
    if (requestType_ == Launcher::RequestType::RES && (response.tooLarge || response.cut)) {
        cause = Cause::Unverified;
    } else if (response.status == 404 || response.status == 410 || response.tooLarge || response.cut) {
        cause = Cause::Missing;
    }
    if (cause != Cause::NoAnswer) {
        engine::log::error(
            "update: {} from {} is refused: {}", engine::log::printable(requestName_), lastAddress_,
            response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error);
    }
    if (cause == Cause::Unverified) {
        onFileUnverified(requestName_ + Launcher::updateFilePostfix);
        return;
    }
    // max relies on the order in which Cause declares its values, from mild to grave. A 404 from
    // the first address followed by a timeout from the second still ends as Missing.
    lastCause_ = std::max(lastCause_, cause);
    nextAddress();
}

// Past the last address, the worst the addresses answered names the failure: a server that sent a wrong file
// or none for a listed name is not blamed on the connection.
void LauncherScene::nextAddress() {
    // A reference into the shared launcher state, so the step forward also holds for the files
    // that follow. With three addresses, index 3 becomes 4, which is past the end, and the
    // recorded cause picks the result.
    auto& index = Launcher::state().serverIndex;
    ++index;
    if (static_cast<std::size_t>(index) <= Launcher::server().size()) {
        repeatRequest();
        return;
    }
    switch (lastCause_) {
        case Cause::Unverified:
            Launcher::gameDataCollection(2000, "URL:" + lastAddress_ + "file:" + updateRoot_ + requestName_ +
                                                   Launcher::updateFilePostfix);
            endUpdate(UpdateRetType::MD5_ERROR);
            break;
        case Cause::Missing:
            endUpdate(UpdateRetType::LIST_ERROR);
            break;
        case Cause::NoAnswer:
            endUpdate(UpdateRetType::NETWORK_ERROR);
            break;
    }
}

// Stores the server's list under the temporary name and decides what it asks for. The current list
// stays untouched until commit, so an update that stops halfway still starts next time from the
// old version.
void LauncherScene::onNewList(const std::string& body) {
    const std::string newPath = updateRoot_ + Launcher::fListName + Launcher::updateFilePostfix;
    if (!Launcher::writefile(newPath, body)) {
        engine::log::error("update: cannot write {}", newPath);
        endUpdate(UpdateRetType::DISK_ERROR);
        return;
    }
    if (!step(Step::NewListWritten, Launcher::fListName)) {
        return;
    }
    newList_ = FileList::readFile(newPath);
    // A list without an app version is refused, since the version check below would have nothing
    // to compare.
    if (!newList_ || !newList_->hasAppVersion) {
        engine::log::error("update: the file list from {} is refused", lastAddress_);
        endUpdate(UpdateRetType::LIST_ERROR);
        return;
    }
    if (!appVersionPasses(newList_->appVersion)) {
        return;
    }
    Config& config = Config::get();
    // The platform decides which of the two flags is used. It is cleared for every accepted list
    // and set again only if this build's number is among the list's skipVersion entries.
    const bool ios = isIos(config.platform);
    (ios ? config.IOSTISHEN : config.ANDTISHEN) = false;
    if (!newList_->skipVersion.empty()) {
        const std::string build = Launcher::getAppBuildVersion();
        for (const std::string& skip : newList_->skipVersion) {
            if (skip == build) {
                engine::log::info("skip tishen ver:{}", engine::log::printable(skip));
                (ios ? config.IOSTISHEN : config.ANDTISHEN) = true;
                // A build the list says to skip enters the app without comparing versions or
                // downloading anything.
                endUpdate(UpdateRetType::SUCCESSED);
                return;
            }
        }
    }
    // Equal version strings mean there is nothing to fetch, so the stored copy is removed and the
    // app is entered.
    if (newList_->version == currentList_->version) {
        Launcher::removeFile(newPath);
        endUpdate(UpdateRetType::SUCCESSED);
        return;
    }
    view_.innerUpgradeVisible = true;
    view_.gameInitVisible = false;
    view_.downloadDesc = (currentList_->version.empty() ? "0" : currentList_->version) + "-" +
                         (newList_->version.empty() ? "0" : newList_->version);
    drawView();
    for (const std::string& dir : newList_->dirPaths) {
        // A directory name that would lead out of the update folder yields no path and is skipped.
        if (const auto path = pathInsideRoot(updateRoot_, dir)) {
            Launcher::mkDir(*path);
        }
    }
    buildPlan();
}

// Opens the yes/no box once planning knows the total. Yes starts the downloads, no ends the app.
void LauncherScene::askToDownload() {
    // If every file is already on disk the total is raised to 1. The box still opens, and a yes
    // then finds no file to fetch and goes on to the commit.
    if (bytesNeeded_ == 0) {
        bytesNeeded_ = 1;
    }
    phase_ = Phase::Asking;
    showBox(
        fmt::format("本次需要更新{}kb", sizeText(bytesNeeded_)),
        [this] {
            phase_ = Phase::Downloading;
            // fileIndex_ counts from 1 while downloading. fetchNextFile raises it before use, so 0
            // makes it start with the first entry.
            fileIndex_ = 0;
            fetchNextFile();
        },
        [this] { endApp(); }, 2);
}

// A path that leads out of the update folder counts as a failed check, just like a wrong digest.
bool LauncherScene::hasValidDigest(const std::string& path, const std::string& code) const {
    const auto full = pathInsideRoot(updateRoot_, path);
    return full && Launcher::checkFileWithMd5(*full, code);
}

// Resets the counters and lists of any earlier attempt, then works out which entries changed or
// went away. Nothing is downloaded or deleted yet; planSlice sorts the changed entries in the
// following frames.
void LauncherScene::buildPlan() {
    downloadList_.clear();
    readyList_.clear();
    removalList_.clear();
    bytesNeeded_ = 0;
    bytesDone_ = 0;
    bytesInTransfer_ = 0;
    const auto& packaged = Boot::SrcFlist();
    // An install still on the packaged version has nothing of its own to compare or remove.
    const bool onPackaged = packaged && currentList_->version == packaged->version;
    const std::vector<FileInfo> none;
    planChanges_ = compareFileLists(onPackaged ? none : currentList_->fileInfoList,
                                    packaged ? &packaged->fileInfoList : nullptr, newList_->fileInfoList);
    planCursor_ = 0;
    phase_ = Phase::Planning;
    // The first slice waits for the scheduler too: run here, from the list's completion, a second slice
    // could follow in the same frame.
    schedulePlanSlice();
}

void LauncherScene::schedulePlanSlice() {
    std::weak_ptr<LauncherScene> weak = std::static_pointer_cast<LauncherScene>(shared_from_this());
    // The generation is captured when the slice is scheduled. If the update fails or starts over
    // before the slice runs, planSlice sees a different number and does nothing.
    Launcher::performWithDelayGlobal(
        [weak, generation = generation_] {
            if (auto self = weak.lock()) {
                self->planSlice(generation);
            }
        },
        0);
}

// The digest checks run in slices, a frame apart, so that a list of many new files keeps the frames coming.
void LauncherScene::planSlice(std::uint64_t generation) {
    if (generation != generation_ || phase_ != Phase::Planning) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    // The entries are pointers, not copies, so the entries they point at must stay in place and
    // unchanged until the last slice is done.
    const std::vector<const FileInfo*>& changed = planChanges_.changed;
    for (std::size_t done = 0; planCursor_ < changed.size() && done < kPlanSliceEntries; ++done) {
        // The time limit is tested only from the second entry on. Each slice therefore handles at
        // least one entry, and planning moves forward even if a single digest takes longer than
        // the limit.
        if (done > 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >
                            kPlanSliceSeconds) {
            break;
        }
        const FileInfo& entry = *changed[planCursor_++];
        const std::string upd = entry.name + Launcher::updateFilePostfix;
        // A temporary file left complete by an earlier attempt passes its digest and goes straight
        // to the commit list, without being downloaded or counted in the total.
        if (hasValidDigest(upd, entry.code)) {
            readyList_.push_back(upd);
        } else if (hasValidDigest(entry.name, entry.code)) {
            // Committed by an update that was cut short before its list; nothing left to fetch.
            continue;
        } else {
            downloadList_.push_back(entry);
            bytesNeeded_ += entry.size;
        }
    }
    if (planCursor_ < changed.size()) {
        // While planning, the bar shows the share of entries checked: 50 of 200 gives 25. It is
        // set back to 0 before the download uses it.
        view_.percent = static_cast<double>(planCursor_) * 100.0 / static_cast<double>(changed.size());
        drawView();
        schedulePlanSlice();
        return;
    }
    removalList_ = std::move(planChanges_.removed);
    planChanges_ = {};
    view_.percent = 0;
    drawView();
    askToDownload();
}

// Requests the next planned file, or schedules the commit when none is left. It is called once
// from the box and then after each verified file, so downloads run one at a time.
void LauncherScene::fetchNextFile() {
    refreshProgress();
    ++fileIndex_;
    if (fileIndex_ <= downloadList_.size()) {
        const FileInfo& entry = downloadList_[fileIndex_ - 1];
        // No more than the list promised: a server sending more is cut off rather than filling the disk.
        requestMaxBytes_ = entry.hasSize ? entry.size : Config::get().UPDATE_MAX_FILE_BYTES;
        request(entry.name, Launcher::RequestType::RES);
        return;
    }
    view_.progressText = "文件处理中";
    drawView();
    std::weak_ptr<LauncherScene> weak = std::static_pointer_cast<LauncherScene>(shared_from_this());
    // The short delay lets the new text reach the screen before the commit, which does its
    // renaming in one go without giving the frame back.
    Launcher::performWithDelayGlobal(
        [weak] {
            if (auto self = weak.lock()) {
                self->commit();
            }
        },
        0.1);
}

// Reads the finished temporary file back and compares its digest with the list's. Only a match
// adds it to readyList_, the list commit works from.
void LauncherScene::onFileDownloaded() {
    const FileInfo& entry = downloadList_[fileIndex_ - 1];
    const std::string upd = entry.name + Launcher::updateFilePostfix;
    if (hasValidDigest(upd, entry.code)) {
        readyList_.push_back(upd);
        // The listed size moves into the finished total and the running count returns to 0;
        // otherwise the next progress update would count this file twice.
        bytesDone_ += entry.size;
        bytesInTransfer_ = 0;
        if (!step(Step::FileDownloaded, entry.name)) {
            return;
        }
        fetchNextFile();
        return;
    }
    onFileUnverified(upd);
}

// Reached from a failed digest and from an answer that was too long or cut short. requestName_ is
// unchanged, so nextAddress asks the next server for the same file.
void LauncherScene::onFileUnverified(const std::string& upd) {
    // A file that fails its check is never kept, so that no later start takes it for a finished download.
    if (const auto bad = pathInsideRoot(updateRoot_, upd)) {
        Launcher::removeFile(*bad);
    }
    lastCause_ = Cause::Unverified;
    nextAddress();
}

// Adds the finished files and the current transfer. With 250000 of 1000000 bytes done the bar
// stands at 25 and the text reads "250kb / 1000kb". The test for a positive total avoids a
// division by zero.
void LauncherScene::refreshProgress() {
    const std::int64_t done = bytesDone_ + bytesInTransfer_;
    view_.percent =
        bytesNeeded_ > 0 ? static_cast<double>(done) * 100.0 / static_cast<double>(bytesNeeded_) : 0;
    view_.progressText = fmt::format("{}kb / {}kb", done / 1000, bytesNeeded_ / 1000);
    drawView();
}

// Puts the update in place in a fixed order: new files, then removals, then the list. Until the
// list is renamed the old one is still current, so an interrupted commit is planned again at the
// next start, where files already renamed are recognised by their digests. Renaming the list first
// would mark a half-finished update as complete.
void LauncherScene::commit() {
    phase_ = Phase::Committing;
    auto& files = engine::FileUtils::get();
    for (const std::string& ready : readyList_) {
        const auto from = pathInsideRoot(updateRoot_, ready);
        const auto to = pathInsideRoot(updateRoot_, stripUpd(ready));
        if (!from || !to || !files.renameFile(*from, *to)) {
            // The reason is looked up after the rename has failed: something in the way of the
            // name is put down to the list, anything else to the disk.
            const auto clash = nameClash(updateRoot_, stripUpd(ready));
            if (clash) {
                engine::log::error("update: {} cannot be committed: {}",
                                   engine::log::printable(stripUpd(ready)), *clash);
            }
            endUpdate(clash ? UpdateRetType::LIST_ERROR : UpdateRetType::DISK_ERROR);
            return;
        }
        if (!step(Step::FileCommitted, stripUpd(ready))) {
            return;
        }
    }
    for (const FileInfo& entry : removalList_) {
        if (const auto path = pathInsideRoot(updateRoot_, entry.name)) {
            Launcher::removeFile(*path);
        }
        if (!step(Step::FileRemoved, entry.name)) {
            return;
        }
    }
    const std::string newPath = updateRoot_ + Launcher::fListName + Launcher::updateFilePostfix;
    const std::string currentPath = updateRoot_ + Launcher::fListName;
    // The stored list is read once more before it becomes the current one, so a file that can no
    // longer be read does not replace the old list.
    auto committed = FileList::readFile(newPath);
    if (!committed || !files.renameFile(newPath, currentPath)) {
        endUpdate(UpdateRetType::OTHER_ERROR);
        return;
    }
    currentList_ = std::move(committed);
    if (!step(Step::ListCommitted, Launcher::fListName)) {
        return;
    }
    endUpdate(UpdateRetType::SUCCESSED);
}

// Tells the optional onStep hook how far the update has come. If the hook returns false, the
// update halts without a box or a result: pending callbacks turn outdated, and the caller must
// return immediately. Without a hook it returns true.
bool LauncherScene::step(Step reached, const std::string& name) {
    if (!options_.onStep || options_.onStep(reached, name)) {
        return true;
    }
    ++generation_;
    phase_ = Phase::Interrupted;
    engine::log::info("update cut short after step {} ({})", static_cast<int>(reached),
                      engine::log::printable(name));
    return false;
}

// The common end of an update. Success enters the app; a failure stops pending work and opens a
// box. Network, list and disk failures offer another check, while a low app version ends the app.
void LauncherScene::endUpdate(UpdateRetType result) {
    lastResult_ = result;
    if (result == UpdateRetType::SUCCESSED) {
        enterApp();
        return;
    }
    ++generation_;
    phase_ = Phase::Failed;
    engine::log::info("update errorCode = {}", static_cast<int>(result));
    // Failed attempts have moved the index past the last address. Without this a retry would fail
    // in repeatRequest before sending anything.
    Launcher::state().serverIndex = 1;
    switch (result) {
        case UpdateRetType::NETWORK_ERROR:
            showBox(
                "连接更新服务器失败,重试！", [this] { startUpdateCheck(); }, nullptr, 1);
            break;
        case UpdateRetType::MD5_ERROR:
            // With no action given, the button merely closes the box and the scene stays in the
            // failed phase.
            showBox("文件验证失败,请重新启动游戏!", nullptr, nullptr, 1);
            break;
        case UpdateRetType::OTHER_ERROR:
            showBox("_fileList 文件不存在", nullptr, nullptr, 1);
            break;
        case UpdateRetType::LIST_ERROR:
            showBox(
                kListRefusedText, [this] { startUpdateCheck(); }, nullptr, 1);
            break;
        case UpdateRetType::DISK_ERROR:
            showBox(
                "更新文件写入失败,请检查存储空间后重试！", [this] { startUpdateCheck(); }, nullptr, 1);
            break;
        case UpdateRetType::APPVER_ERROR:
            showBox(
                "当前APP版本太低请重新去渠道更新", [this] { endApp(); }, nullptr, 1);
            break;
        case UpdateRetType::SUCCESSED:
            break;
    }
}

void LauncherScene::enterApp() {
    // The app is entered at most once per scene, even if a second path arrives here.
    if (entered_) {
        return;
    }
    entered_ = true;
    phase_ = Phase::Entered;
    // Entering replaces this scene; stay alive until the entry returns.
    auto self = shared_from_this();
    // The search paths are set before the app's entry runs, so that its first file lookups already
    // use them.
    Boot::AddSearchPath();
    Launcher::gameDataCollection(2);
    options_.enterApp();
}

void LauncherScene::endApp() {
    engine::Native::get().exitApp();
}

// Stores the box and draws it, replacing any open box along with its actions. Type 2 has yes and
// no; other types have one ok button, which runs the yes action. Actions may capture the bare
// scene pointer because box_ belongs to the scene and press holds a reference while one runs.
void LauncherScene::showBox(const std::string& text, std::function<void()> yes, std::function<void()> no,
                            int type) {
    box_.visible = true;
    box_.type = type;
    box_.text = text;
    box_.yes = std::move(yes);
    box_.no = std::move(no);
    drawBox();
}

void LauncherScene::drawBox() {
    if (!boxLayer_) {
        return;
    }
    const Widgets& w = widgets_;
    const bool twoButtons = box_.type == 2;
    for (engine::ui::Button* button : {w.yes, w.no}) {
        if (button != nullptr) {
            button->setVisible(twoButtons);
        }
    }
    if (w.ok != nullptr) {
        w.ok->setVisible(!twoButtons);
    }
    if (w.boxContent != nullptr) {
        w.boxContent->setString(box_.text);
    }
    boxLayer_->setVisible(true);
    if (w.boxPanel != nullptr) {
        const engine::Size screen = screenSize();
        // A box opened while the last one slides out takes the panel over, and its hide never comes.
        w.boxPanel->stopAllActions();
        // The panel starts at the bottom edge, centred, and springs to the middle of the screen
        // within a second.
        w.boxPanel->setPosition(screen.width / 2, 0);
        w.boxPanel->runAction(engine::EaseElasticOut::create(
            engine::MoveTo::create(1.0, {screen.width / 2, screen.height / 2})));
    }
}

void LauncherScene::closeBox() {
    // The state is cleared before the 0.2 s slide, so a second tap on the still visible button is
    // turned away by press.
    box_.visible = false;
    box_.yes = nullptr;
    box_.no = nullptr;
    if (!boxLayer_) {
        return;
    }
    engine::Node* panel = widgets_.boxPanel;
    if (panel == nullptr) {
        boxLayer_->setVisible(false);
        return;
    }
    const engine::Size screen = screenSize();
    // The hide dies with the panel, which lives inside the layer it hides.
    engine::Node* layer = boxLayer_.get();
    panel->stopAllActions();
    panel->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.2, {screen.width / 2, screen.height}),
                                 engine::CallFunc::create([layer] { layer->setVisible(false); })));
}

// Runs the action of a button if the open box shows that button, and returns whether the press was
// accepted. Touch listeners come through here, and it works from box_ alone, so no layout is
// needed.
bool LauncherScene::press(Button button) {
    if (!box_.visible) {
        return false;
    }
    // For type 2 yes and no are accepted and ok is refused; for any other type it is the other way
    // round.
    const bool shown = box_.type == 2 ? button != Button::Ok : button == Button::Ok;
    if (!shown) {
        return false;
    }
    // The action may enter the app and replace the scene, so a reference is held until it returns.
    auto self = shared_from_this();
    // The action is moved out first because closeBox clears both. The box is closed before the
    // action runs, since the action may open a new box, which a later close would hide.
    auto action = button == Button::No ? std::move(box_.no) : std::move(box_.yes);
    closeBox();
    if (action) {
        action();
    }
    return true;
}
