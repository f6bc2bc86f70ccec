#include "shell/ClientShell.h"

#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/MainModule/StartBarUI.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/TouchInput.h"

#include <cstdio>
#include <filesystem>

namespace shell {
namespace {

constexpr const char* kMainCityClass = "MainUI";
constexpr const char* kBagClass = "InventoryUI";
// The bag's tab on the start bar.
constexpr int kBagTab = 5;
// A bag press that opened nothing is tried again after this many frames (a waiting layer may cover it).
constexpr long long kBagRetryFrames = 30;

std::string classOf(int id) {
    if (GameScene* scene = GameScene::current()) {
        if (const std::shared_ptr<GameUI> window = scene->getUI(static_cast<eUI>(id));
            window && !window->className().empty()) {
            return window->className();
        }
    }
    if (const UiRow* row = UiTable::row(static_cast<eUI>(id)); row != nullptr && !row->ClassName.empty()) {
        return row->ClassName;
    }
    return "Window" + std::to_string(id);
}

// Kept to letters, digits and underscores: the name becomes part of a file name.
std::string fileSafe(const std::string& name) {
    std::string out;
    for (const char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        out += plain ? c : '_';
    }
    return out.empty() ? "Window" : out;
}

}  // namespace

std::unique_ptr<ClientShell> ClientShell::start(const ShellOptions& options) {
    std::unique_ptr<ClientShell> shell(new ClientShell());
    shell->dir_ = options.screenshotDir;
    engine::render::WindowOptions windowOptions = options.window;
    if (!shell->dir_.empty()) {
        windowOptions.offscreen = true;
        std::error_code error;
        std::filesystem::create_directories(shell->dir_, error);
        if (!std::filesystem::is_directory(shell->dir_)) {
            engine::log::error("screenshots: folder '{}' cannot be made: {}", shell->dir_, error.message());
            return nullptr;
        }
    }
    shell->window_ = engine::render::GameWindow::open(windowOptions);
    if (!shell->window_) {
        return nullptr;
    }
    ClientShell* self = shell.get();
    shell->poller_ = engine::Director::get().addFramePoller([self] { self->frame(); });
    if (!shell->dir_.empty()) {
        EventManager::registEvent(
            EVT::UI_SHOW,
            EventHandler([self](const EventArgs& args) { self->onWindowShown(args.get<int>(0)); }), self);
    }
    return shell;
}

ClientShell::~ClientShell() {
    if (poller_ != 0) {
        engine::Director::get().removeFramePoller(poller_);
    }
    EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
}

void ClientShell::onWindowShown(int id) {
    pending_.push_back({classOf(id), frames_ + kSettleFrames});
}

void ClientShell::frame() {
    window_->pumpEvents();
    window_->drawFrame();
    ++frames_;
    while (!pending_.empty() && pending_.front().due <= frames_) {
        const Pending shot = pending_.front();
        pending_.erase(pending_.begin());
        char number[16];
        std::snprintf(number, sizeof number, "%03zu", written_.size() + 1);
        const std::string path = dir_ + "/" + number + "-" + fileSafe(shot.className) + ".png";
        if (!window_->saveScreenshot(path)) {
            continue;
        }
        written_.push_back(path);
        engine::log::info("screenshots: {}", path);
        GameScene* scene = GameScene::current();
        if (shot.className == kMainCityClass && scene != nullptr && scene->isMainScene) {
            bagWanted_ = true;
        }
        if (shot.className == kBagClass) {
            finished_ = true;
            bagWanted_ = false;
        }
    }
    if (bagWanted_) {
        openBag();
    }
}

void ClientShell::openBag() {
    if (bagTriedAt_ >= 0 && frames_ - bagTriedAt_ < kBagRetryFrames) {
        return;
    }
    GameScene* scene = GameScene::current();
    if (scene == nullptr || scene->getUiData(eUI::UI_INVENTORY).status == eUIStatus::UIS_Loaded) {
        return;
    }
    const auto bar = scene->getUIAs<StartBarUI>(eUI::UI_STARTBAR);
    engine::ui::Widget* button = bar ? bar->getBtn(kBagTab) : nullptr;
    bagTriedAt_ = frames_;
    if (button != nullptr && engine::ui::tap(*button)) {
        engine::log::info("screenshots: the bag is opened from the start bar");
    }
}

}  // namespace shell
