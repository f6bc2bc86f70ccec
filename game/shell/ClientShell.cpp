#include "shell/ClientShell.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/guide/Guide.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell {
namespace {

constexpr const char* kMainCityClass = "MainUI";
constexpr const char* kBagClass = "InventoryUI";
// The main city's and the bag's tabs on the start bar.
constexpr int kMainCityTab = 1;
constexpr int kBagTab = 5;
// Frames between two presses of the road, so that what a press opened can show first.
constexpr long long kPressFrames = 15;

std::string classOf(int id) {
    if (GameScene* scene = GameScene::current()) {
        if (const std::shared_ptr<GameUI> window = scene->getUI(static_cast<WindowId>(id));
            window && !window->className().empty()) {
            return window->className();
        }
    }
    if (const UiRow* row = UiTable::row(static_cast<WindowId>(id));
        row != nullptr && !row->ClassName.empty()) {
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

// FNV-1a over the drawn frame's pixels: two pictures with one digest show the same screen.
std::uint64_t frameDigest(const engine::render::GameWindow& window) {
    std::uint64_t digest = 14695981039346656037ULL;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            digest = (digest ^ window.pixel(x, y)) * 1099511628211ULL;
        }
    }
    return digest;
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
            EventHandler([self](const evt::UI_SHOW& shown) { self->onWindowShown(shown.window); }), self);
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
    const auto window = static_cast<WindowId>(id);
    shownAt_[window] = ++shows_;
    if (transparent(window)) {
        return;
    }
    if (std::none_of(pending_.begin(), pending_.end(),
                     [&](const Pending& p) { return p.window == window; })) {
        pending_.push_back({window, 0});
    }
}

bool ClientShell::transparent(WindowId id) {
    return id == eUI::UI_GuideFilter || id == eUI::UI_WAITINGLAYER;
}

namespace {

// Drawn over other windows without hiding what they show: a floating tip, the start bar, the chat buttons,
// the falling red packets.
bool overlay(WindowId id) {
    return ClientShell::transparent(id) || id == eUI::UI_STARTBAR || id == eUI::UI_ChatSlotUI ||
           id == eUI::UI_CommonUIShowTips || id == eUI::UI_RedPackets_MainUI;
}

bool shownEntry(const UIDataPtr& entry) {
    return entry->ui->status == eUIStatus::UIS_Loaded && entry->ui->frameNode &&
           entry->ui->frameNode->isVisible();
}

}  // namespace

bool ClientShell::onTop(WindowId id) const {
    GameScene* scene = GameScene::current();
    const auto at = shownAt_.find(id);
    if (scene == nullptr || at == shownAt_.end()) {
        return false;
    }
    // Above it may lie overlays and the windows that were already up when it showed (a floating icon layer
    // over the main city); a window shown after it covers it.
    for (const UIDataPtr& entry : scene->getOrderlyUiDatas()) {
        if (!shownEntry(entry)) {
            continue;
        }
        const WindowId shown = entry->ui->id();
        if (shown == id) {
            return true;
        }
        const auto other = shownAt_.find(shown);
        if (!overlay(shown) && other != shownAt_.end() && other->second > at->second) {
            return false;
        }
    }
    return false;
}

void ClientShell::frame() {
    window_->pumpEvents();
    window_->drawFrame();
    ++frames_;
    if (dir_.empty()) {
        return;
    }
    GameScene* scene = GameScene::current();
    std::vector<WindowId> due;
    bool entering = false;
    for (auto it = pending_.begin(); it != pending_.end();) {
        const GameScene::Lookup found = scene != nullptr ? scene->getUiData(it->window) : GameScene::Lookup{};
        if (found.status == eUIStatus::UIS_Unload) {
            // Gone before it was ever drawn on top: no picture would show it.
            it = pending_.erase(it);
            continue;
        }
        // Counted only while nothing but overlays lies above it, so that the picture shows it (its pop-in
        // run) and not a window opened right after it.
        it->framesOnTop = onTop(it->window) ? it->framesOnTop + 1 : 0;
        // A picture taken before the entrance has shown the content would show an empty window.
        if (it->framesOnTop > 0 && found.entry && found.entry->ui && found.entry->ui->isEntering()) {
            entering = true;
            ++it;
            continue;
        }
        if (it->framesOnTop >= kSettleFrames) {
            due.push_back(it->window);
            it = pending_.erase(it);
            continue;
        }
        ++it;
    }
    if (!due.empty()) {
        save(highest(due), due);
    }
    // No press while a window on top still enters: the press could close it before its picture.
    if (!finished_ && !entering) {
        followRoad();
    }
}

WindowId ClientShell::highest(const std::vector<WindowId>& due) const {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return due.front();
    }
    std::optional<WindowId> firstDue;
    for (const UIDataPtr& entry : scene->getOrderlyUiDatas()) {
        const WindowId id = entry->ui->id();
        if (!shownEntry(entry) || std::find(due.begin(), due.end(), id) == due.end()) {
            continue;
        }
        if (!overlay(id)) {
            return id;
        }
        if (!firstDue) {
            firstDue = id;
        }
    }
    return firstDue.value_or(due.front());
}

void ClientShell::save(WindowId window, const std::vector<WindowId>& pictured) {
    // The road goes on from each window the picture shows, whether or not it names the picture or the picture
    // is new (the bag of an empty inventory lies under its notice).
    GameScene* scene = GameScene::current();
    for (const WindowId shown : pictured) {
        const std::string shownClass = classOf(toInt(shown));
        if (shownClass == kMainCityClass && scene != nullptr && scene->isMainScene) {
            mainCitySaved_ = true;
        }
        if (shownClass == kBagClass) {
            finished_ = true;
        }
    }
    const std::string className = classOf(toInt(window));
    if (!savedPictures_.insert(frameDigest(*window_)).second) {
        engine::log::info("screenshots: {} shows a picture saved before; not saved again", className);
        return;
    }
    char number[16];
    std::snprintf(number, sizeof number, "%03zu", written_.size() + 1);
    const std::string path = dir_ + "/" + number + "-" + fileSafe(className) + ".png";
    if (!window_->saveScreenshot(path)) {
        return;
    }
    written_.push_back(path);
    engine::log::info("screenshots: {}", path);
}

// The road after the login, as a player takes it: the guide's steps are done by tapping their targets, its
// talks and result windows tapped through; once the guide rests, the main city and then the bag are opened
// from the start bar.
void ClientShell::followRoad() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr || !scene->isMainScene || frames_ - lastPressAt_ < kPressFrames) {
        return;
    }
    const auto shown = [scene](WindowId id) { return scene->getUiData(id).status == eUIStatus::UIS_Loaded; };
    const auto press = [&](WindowId id, const char* name, const char* what) {
        const std::shared_ptr<GameUI> window = scene->getUI(id);
        engine::Node* node =
            window && window->frameNode ? engine::ui::findByName(window->frameNode.get(), name) : nullptr;
        if (node != nullptr && engine::ui::tap(*node)) {
            lastPressAt_ = frames_;
            engine::log::info("screenshots: {}", what);
            return true;
        }
        return false;
    };
    if (shown(eUI::UI_WAITINGLAYER)) {
        return;
    }
    if (shown(eUI::UI_StoryTalk)) {
        press(eUI::UI_StoryTalk, "//Panel_click", "the story talk goes on");
        return;
    }
    if (shown(eUI::UI_CommonYesOrNo) && guide::hasCurrentStep()) {
        press(eUI::UI_CommonYesOrNo, "//Button_1", "the guide goes on");
        return;
    }
    if (shown(eUI::UI_DROP_REWARD)) {
        press(eUI::UI_DROP_REWARD, "//Panel_bg", "the rewards are seen");
        return;
    }
    if (shown(eUI::UI_DUP_STORY)) {
        press(eUI::UI_DUP_STORY, "//Panel_Bg", "the chapter story goes on");
        return;
    }
    if (shown(eUI::UI_DUP_NORMAL_WIN)) {
        press(eUI::UI_DUP_NORMAL_WIN, "//Panel_Bg", "the win is seen");
        return;
    }
    if (scene->getUI(eUI::UI_BATTLE) || scene->getUI(eUI::UI_BATTLE_BEFORE_ANIM)) {
        return;
    }
    if (guide::isGuiding()) {
        if (const std::optional<engine::Rect> target = guide::tappableTarget(*scene)) {
            const engine::Rect& rect = *target;
            lastPressAt_ = frames_;
            if (engine::ui::tapAt({rect.minX() + rect.size.width / 2, rect.minY() + rect.size.height / 2})) {
                engine::log::info("screenshots: the guide's target is tapped");
            }
        }
        return;
    }
    if (guide::hasCurrentStep()) {
        return;
    }
    const int tab = mainCitySaved_ ? kBagTab : kMainCityTab;
    const WindowId wanted = mainCitySaved_ ? eUI::UI_INVENTORY : eUI::UI_Main;
    if (scene->getUiData(wanted).status == eUIStatus::UIS_Loaded) {
        return;
    }
    // A window in front that has the whole screen hides the bar: the player leaves it by its back button,
    // else by the back key.
    if (!shown(eUI::UI_STARTBAR)) {
        lastPressAt_ = frames_;
        for (const UIDataPtr& entry : scene->getOrderlyUiDatas()) {
            if (shownEntry(entry) && !overlay(entry->ui->id()) &&
                press(entry->ui->id(), "//back", "the window in front is left by its back button")) {
                return;
            }
        }
        scene->backButtonCallback();
        engine::log::info("screenshots: the back key is pressed");
        return;
    }
    engine::ui::Widget* button = StartBar::tabButton(tab);
    lastPressAt_ = frames_;
    if (button != nullptr && engine::ui::tap(*button)) {
        engine::log::info("screenshots: {} is opened from the start bar",
                          mainCitySaved_ ? "the bag" : "the main city");
    }
}

}  // namespace shell
