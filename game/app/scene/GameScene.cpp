/*
 * Manages the windows of a scene: it opens them from their table rows, puts them on four layers,
 * hides what a full-screen window covers and closes them again. The list uiDatas_ holds the
 * windows by opening or raising, newest last, and the drawing order is derived from it through
 * UiType and Zorder. A covering window remembers what it hid in hideOthers, and hiding or closing
 * it gives those windows back. Changes end in fitStartBar, which shows or hides the start bar to
 * suit the window in front. construct must run before a window opens, since it creates the layers.
 */
#include "app/scene/GameScene.h"

#include "app/Game.h"
#include "app/PushManager.h"
#include "app/global/AsynMsgCall.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/network/LoginMgr.h"
#include "app/scene/SceneEvents.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "config/Config.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Log.h"
#include "engine/platform/Native.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <set>

// An empty result has several causes: no scene, no table row, a bad IsSingle, or a single window
// that was already open and has been reused. True means a new window was built, false that its
// class is unknown.
std::optional<bool> openWindowWithArgs(WindowId id, const UIArgs& args) {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        engine::log::info("window {} asked for without a scene: dropped", toInt(id));
        return std::nullopt;
    }
    return scene->showUIWithArgs(id, args);
}

// Read in two places: fitStartBar shows the bar while one of these is the front window beneath it,
// and backButtonCallback treats the back key as a wish to quit while one of them is shown.
const std::array<WindowId, 6> GameScene::kStartBarWindows{eUI::UI_Main,    eUI::UI_Knight,    eUI::UI_CHAPTER,
                                                          eUI::UI_WanFaUI, eUI::UI_INVENTORY, eUI::UI_STORE};

namespace {

// loadSheet and releaseSheet both build the path here, so the file removed is the one that was
// added.
std::string sheetFile(const UiRow& row) {
    return std::string(GameScene::kUiRoot) + row.Textures + ".plist";
}

// Goes by the status, not by the node's visibility, so code that changes one must change the other
// with it.
bool isShown(const UIDataPtr& entry) {
    return entry->ui->status == eUIStatus::UIS_Loaded;
}

// The start bar and the chat windows stay when the windows above a window are closed (`ignoreTab`).
const std::set<WindowId>& ignoreTab() {
    static const std::set<WindowId> ids{eUI::UI_STARTBAR, eUI::UI_ChatSlotUI, eUI::UI_CHAT};
    return ids;
}

}  // namespace

// Null when there is no current scene or it is not a GameScene. The locked pointer is released at
// the end of the statement, so the result does not keep the scene alive and should not be stored.
GameScene* GameScene::current() {
    return dynamic_cast<GameScene*>(Game::get().curScene.lock().get());
}

GameScene::GameScene() = default;

GameScene::~GameScene() {
    manageEvt_.unregistAll();
    // Entries hold each other through hideOthers; break the rings.
    for (const UIDataPtr& entry : uiDatas_) {
        entry->hideOthers.clear();
    }
}

// baseInit comes before init so that init finds the layers, ticks and events in place. isMainScene
// is written last, so a value set during init does not survive this call.
void GameScene::construct(const UIArgs& args) {
    sceneHeartbeatInterval = config::interval::sceneHeartbeat;
    uiHeartbeatInterval = config::interval::uiHeartbeat;
    baseInit();
    init(args);
    isMainScene = false;
}

void GameScene::init(const UIArgs&) {}

void GameScene::baseInit() {
    bottomLayer = engine::Node::create();
    secondLayer = engine::Node::create();
    thirdLayer = engine::Node::create();
    topLayer = engine::Node::create();
    bottomLayer->setName("bottomLayer");
    secondLayer->setName("secondLayer");
    thirdLayer->setName("thirdLayer");
    topLayer->setName("topLayer");
    // The local orders 1 to 4 match the UiType numbers in layerFor, which is why getOrderlyUiDatas
    // can sort by UiType and agree with what is drawn.
    addChild(bottomLayer, 1);
    addChild(secondLayer, 2);
    addChild(thirdLayer, 3);
    addChild(topLayer, 4);
    textureCount.clear();

    // Frames are gathered until the scene interval is reached, and the whole sum is passed on, so
    // no time is lost. With an interval of 1 s and frames of 0.4 s, the third frame calls
    // heartbeat(1.2) and the count restarts at 0. AsynMsgCall is driven on every frame regardless.
    scheduleUpdate([this](double dt) {
        frameAccumulator_ += dt;
        if (frameAccumulator_ >= sceneHeartbeatInterval) {
            const double gathered = frameAccumulator_;
            frameAccumulator_ = 0;
            heartbeat(gathered);
        }
        AsynMsgCall::heartbeat(dt);
    });

    uiDatas_.clear();
    uiTickList_.clear();
    uiTickCount = 0;
    serverTick = 0;

    if (Config::get().SHOW_UI_ORDER) {
        registEvent(EVT::UI_ORDER_CHANGE, EventHandler::member<&GameScene::printUIOrderEvent>(), this);
    }
    registEvent(EVT::ENTER_BATTLE, EventHandler::member<&GameScene::enterBattleEvent>(), this);

    // Every desktop build has the back key (Escape in the window); the phones deliver theirs through the
    // shell.
    if (isDesktop(Config::get().platform)) {
        engine::Director::get().eventDispatcher().addKeyboardListener(
            [this](engine::KeyCode key) {
                if (key == engine::KeyCode::Back) {
                    backButtonCallback();
                }
            },
            topLayer);
    }
    // The scheduler outlives the scene, so a speed left over from an earlier one is set back to
    // normal here.
    engine::Director::get().scheduler().setTimeScale(1);
}

void GameScene::printUIOrderEvent(const EventArgs&) {
    printUIOrder();
}

void GameScene::enterBattleEvent(const EventArgs&) {
    enterBattle();
}

// --- Lookups ---------------------------------------------------------------------------------------------

UIDataPtr GameScene::topmost(WindowId id) const {
    // Walks from the newest entry, so among several copies of a window with IsSingle 0 the last
    // one opened or raised is found. "Topmost" is meant by that order, not by layer: a window on a
    // higher layer does not matter here. Hidden windows are found too.
    for (auto it = uiDatas_.rbegin(); it != uiDatas_.rend(); ++it) {
        if ((*it)->ui->id() == id) {
            return *it;
        }
    }
    return nullptr;
}

// Compares the object, not the id, and so tells copies of one window apart. A window still inside
// its onAdd is not found, because addUI lists it afterwards.
UIDataPtr GameScene::entryOf(const GameUI* window) const {
    for (auto it = uiDatas_.rbegin(); it != uiDatas_.rend(); ++it) {
        if ((*it)->ui.get() == window) {
            return *it;
        }
    }
    return nullptr;
}

// The third value is the position counted from 1: with three entries the newest gives 3. Counting
// down from size() with i - 1 as the index keeps the unsigned counter from passing below zero. An
// unknown id gives a default Lookup.
GameScene::Lookup GameScene::getUiData(WindowId id) const {
    for (std::size_t i = uiDatas_.size(); i > 0; --i) {
        const UIDataPtr& entry = uiDatas_[i - 1];
        if (entry->ui->id() == id) {
            return {entry->ui->status, entry, i};
        }
    }
    return {};
}

std::shared_ptr<GameUI> GameScene::getUI(WindowId id) const {
    const UIDataPtr entry = topmost(id);
    return entry ? entry->ui : nullptr;
}

engine::Node* GameScene::layerFor(std::int64_t uiType) const {
    switch (uiType) {
        case 1:
            return bottomLayer.get();
        case 2:
            return secondLayer.get();
        case 3:
            return thirdLayer.get();
        case 4:
            return topLayer.get();
        default:
            return nullptr;
    }
}

// --- Opening ---------------------------------------------------------------------------------------------

std::optional<bool> GameScene::showUIWithArgs(WindowId id, const UIArgs& args) {
    // A single window that is already open is reused and gets the arguments through onShow; any
    // other is built anew and gets them through init.
    UiRow* row = UiTable::row(id);
    if (row == nullptr) {
        return std::nullopt;
    }
    // This runs before the lookup below and may hide the requested window itself when it is single
    // and the newest of its group. It then comes back through the UIS_Hided case, or, if its row
    // has IsClose 1, it has been closed and is built again.
    const std::optional<WindowId> mutexId = uiMutex(*row);
    if (row->IsSingle == 1) {
        if (const UIDataPtr entry = topmost(id)) {
            // Takes the window out of the lists of those covering it. Otherwise closing such a
            // window later would call onShow a second time on one that is already up.
            removeUiFromOptimizeQueue(entry);
            switch (entry->ui->status) {
                case eUIStatus::UIS_Loaded:
                    // Already in front among its equals: onShow is not called and the arguments
                    // are dropped.
                    if (isTopInSameType(entry)) {
                        return std::nullopt;
                    }
                    raise(entry, mutexId, args);
                    return std::nullopt;
                case eUIStatus::UIS_Hided:
                    entry->ui->status = eUIStatus::UIS_Loaded;
                    entry->ui->frameNode->setVisible(true);
                    raise(entry, mutexId, args);
                    return std::nullopt;
                case eUIStatus::UIS_Unload:
                    break;
            }
        }
    } else if (row->IsSingle != 0) {
        engine::log::error("config error： ui.csv  IsSingle  just 0 or 1 \n{}", engine::currentStackTrace());
        return std::nullopt;
    }

    std::shared_ptr<GameUI> window = UIFactory::create(row->ClassName);
    if (!window) {
        engine::log::error("class {} dosn't exsit\n{}", row->ClassName, engine::currentStackTrace());
        return false;
    }
    if (row->hasTextures()) {
        // The frames must be in the cache before init and onAdd, where the window may build its
        // sprites. closeUIByData and closeHigherUI release the sheet again under the same
        // hasTextures condition.
        loadSheet(*row);
    }
    window->init(args);
    // The id and the displaced window are assigned after init but before addUI, so onAdd can read
    // them while init cannot rely on them.
    window->WigetType = id;
    window->mutexUiType = mutexId;
    auto entry = std::make_shared<UIData>();
    entry->cfg = row;
    entry->ui = std::move(window);
    addUI(entry);
    // True says the window was built, even if it asked to be closed during onAdd and never showed.
    return true;
}

// The entry must be last in uiDatas_ before optimizeRnder runs, since that method takes the last
// entry as the covering one. The inherit flag is true because a window raised again may still hold
// a list of windows it hid earlier.
void GameScene::raise(const UIDataPtr& entry, std::optional<WindowId> mutexId, const UIArgs& args) {
    std::erase(uiDatas_, entry);
    uiDatas_.push_back(entry);
    if (entry->cfg->HideOther == 1) {
        optimizeRnder(true);
    }
    // Nodes with Zorder 0 are drawn in the order they were added, so the node has to be added
    // again to come to the front. A node with its own Zorder keeps its place.
    if (entry->cfg->Zorder == 0) {
        attachToLayer(entry, true);
    }
    entry->ui->mutexUiType = mutexId;
    entry->ui->onShow(args);
    EventManager::sendEvent(evt::UI_SHOW{toInt(entry->ui->id())});
    onUiOrderChange();
}

void GameScene::attachToLayer(const UIDataPtr& entry, bool reAdd) {
    const engine::Node::Ptr& node = entry->ui->frameNode;
    if (reAdd) {
        // The node survives the move: no cleanup, its actions go on.
        node->removeFromParent(false);
    }
    engine::Node* layer = layerFor(entry->cfg->UiType);
    // A UiType outside 1 to 4 has no layer. The node stays without a parent and is not drawn,
    // although the entry is still listed and can be found.
    if (layer == nullptr) {
        return;
    }
    if (entry->cfg->Zorder != 0) {
        layer->addChild(node, static_cast<int>(entry->cfg->Zorder));
    } else {
        layer->addChild(node);
    }
}

// Windows with the same nonzero Group exclude each other. At most one is hidden per call, the
// newest: if A and then B of group 3 are listed, opening C hides B and returns B's id, which the
// new window keeps as mutexUiType. Group 0 takes no part.
std::optional<WindowId> GameScene::uiMutex(const UiRow& row) {
    if (row.Group == 0 || uiDatas_.empty()) {
        return std::nullopt;
    }
    // A copy, because hideUIByData can close the window or run callbacks that change uiDatas_
    // during the walk.
    const std::vector<UIDataPtr> entries = uiDatas_;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const UIDataPtr& entry = *it;
        if (entry->cfg->Group != row.Group) {
            continue;
        }
        // Copies of a window with IsSingle 0 may stand side by side, so it does not displace its
        // own kind.
        if (entry->ui->id() == row.id() && row.IsSingle == 0) {
            continue;
        }
        const WindowId hidden = entry->ui->id();
        hideUIByData(entry, false);
        return hidden;
    }
    return std::nullopt;
}

void GameScene::addUI(const UIDataPtr& entry) {
    attachToLayer(entry, false);
    entry->ui->status = eUIStatus::UIS_Loaded;
    // Marks the window as under construction, so that closeUIByObj can recognise it before it is
    // listed. It works as a stack because onAdd may open further windows, and BuildDone pops the
    // mark even if onAdd throws.
    building_.push_back(entry->ui.get());
    struct BuildDone {
        std::vector<const GameUI*>& building;
        ~BuildDone() { building.pop_back(); }
    };
    {
        const BuildDone done{building_};
        entry->ui->onAdd(*this);
    }
    // Listed after onAdd, so a window opened from inside onAdd comes earlier in the list than the
    // one that opened it.
    uiDatas_.push_back(entry);
    if (entry->cfg->HideOther == 1) {
        optimizeRnder(false);
    }
    // The check follows optimizeRnder, so the covered windows are already in hideOthers and
    // closeUIByData gives them back.
    if (std::erase(closeWhenBuilt_, entry->ui.get()) > 0) {
        // Closed from its own build (no data to show): it never shows.
        closeUIByData(entry);
        return;
    }
    // The arguments are empty because init has already received the real ones; raise passes them
    // to onShow instead.
    entry->ui->onShow(UIArgs());
    EventManager::sendEvent(evt::UI_SHOW{toInt(entry->ui->id())});
    onUiOrderChange();
}

// Walks from the newest entry and stops at the first with the same id or the same UiType and
// Zorder. With A and B both on type 2 and C on type 3, opened in that order, C is skipped, B
// answers true and A false. Hidden windows count as well.
bool GameScene::isTopInSameType(const UIDataPtr& entry) const {
    for (auto it = uiDatas_.rbegin(); it != uiDatas_.rend(); ++it) {
        const UIDataPtr& other = *it;
        if (other->ui->id() == entry->ui->id()) {
            return true;
        }
        if (other->cfg->UiType == entry->cfg->UiType && other->cfg->Zorder == entry->cfg->Zorder) {
            return false;
        }
    }
    return false;
}

// Brings an open window forward without onShow or UI_SHOW, unlike raise. A window already in front
// among its equals is left as it is, even when hidden.
void GameScene::setTopWindowInSameType(WindowId id) {
    if (UiTable::row(id) == nullptr) {
        return;
    }
    const UIDataPtr entry = topmost(id);
    if (!entry || isTopInSameType(entry)) {
        return;
    }
    removeUiFromOptimizeQueue(entry);
    std::erase(uiDatas_, entry);
    uiDatas_.push_back(entry);
    // Made visible before the next check, since isShown would otherwise skip the covering step for
    // a window that had been hidden.
    if (entry->ui->status == eUIStatus::UIS_Hided) {
        entry->ui->frameNode->setVisible(true);
        entry->ui->status = eUIStatus::UIS_Loaded;
    }
    if (entry->cfg->HideOther == 1 && isShown(entry)) {
        optimizeRnder(true);
    }
    if (entry->cfg->Zorder == 0) {
        attachToLayer(entry, true);
    }
    onUiOrderChange();
}

// --- Drawing order and covering windows ------------------------------------------------------------------

std::vector<UIDataPtr> GameScene::getOrderlyUiDatas() const {
    // Starts from the newest, and the stable sort keeps that order among equals. If X (type 2), Y
    // (type 3) and Z (type 2) were opened in turn with the same Zorder, the result is Y, Z, X,
    // front to back.
    std::vector<UIDataPtr> ordered(uiDatas_.rbegin(), uiDatas_.rend());
    std::stable_sort(ordered.begin(), ordered.end(), [](const UIDataPtr& a, const UIDataPtr& b) {
        if (a->cfg->UiType != b->cfg->UiType) {
            return a->cfg->UiType > b->cfg->UiType;
        }
        return a->cfg->Zorder > b->cfg->Zorder;
    });
    return ordered;
}

std::vector<WindowId> GameScene::getUIOrder() const {
    std::vector<WindowId> ids;
    for (const UIDataPtr& entry : getOrderlyUiDatas()) {
        ids.push_back(entry->ui->id());
    }
    return ids;
}

void GameScene::onUiOrderChange() {
    // The bar is settled first, so listeners of the event see its final state. Hiding the bar
    // calls this method again, but the inner fitStartBar then finds the bar as wanted and stops.
    fitStartBar();
    EventManager::sendEvent(EVT::UI_ORDER_CHANGE);
}

bool GameScene::floatsOver(WindowId overlay, std::span<const WindowId> windows) const {
    const UIDataPtr entry = topmost(overlay);
    return entry && frontBeneathIsOneOf(entry, windows);
}

// Goes from front to back. A shown full-screen window in front of the overlay gives false, smaller
// ones there are passed over, and the first shown window beneath decides. The overlay is matched
// before its status is looked at, so the question also works for a bar that is hidden. With bar,
// inventory, main from front to back, inventory decides.
bool GameScene::frontBeneathIsOneOf(const UIDataPtr& overlay, std::span<const WindowId> windows) const {
    bool beneath = false;
    for (const UIDataPtr& entry : getOrderlyUiDatas()) {
        if (entry == overlay) {
            beneath = true;
            continue;
        }
        // The chat windows float over every screen, as the bar does.
        if (!isShown(entry) || ignoreTab().contains(entry->ui->id())) {
            continue;
        }
        if (!beneath) {
            if (entry->cfg->HideOther == 1) {
                return false;
            }
            continue;
        }
        return std::ranges::find(windows, entry->ui->id()) != windows.end();
    }
    // Nothing shown lies beneath the overlay, which counts as a match: the start bar then stays
    // visible.
    return true;
}

void GameScene::fitStartBar() {
    const UIDataPtr bar = topmost(eUI::UI_STARTBAR);
    if (!bar || bar->ui->status == eUIStatus::UIS_Unload) {
        return;
    }
    const bool wanted = frontBeneathIsOneOf(bar, kStartBarWindows);
    if (wanted == isShown(bar)) {
        return;
    }
    if (wanted) {
        giveBack(bar);
    } else {
        // keep is true so that the bar is hidden but not closed, whatever IsClose says, and can be
        // given back later.
        hideUIByData(bar, true);
    }
}

// Hides what the newest window covers and records it in hideOthers for the way back. "Beneath"
// refers to the drawing order, so an older window on a higher layer stays visible.
void GameScene::optimizeRnder(bool inherit) {
    if (uiDatas_.empty()) {
        return;
    }
    const UIDataPtr covering = uiDatas_.back();
    const std::vector<UIDataPtr> ordered = getOrderlyUiDatas();
    std::vector<UIDataPtr> covered;
    bool beneath = false;
    for (const UIDataPtr& entry : ordered) {
        if (entry == covering) {
            beneath = true;
            continue;
        }
        // The start bar is never covered: whether it shows follows the window in front (fitStartBar).
        if (!beneath || !isShown(entry) || entry->ui->id() == eUI::UI_STARTBAR) {
            continue;
        }
        // Windows sharing the covering one's nonzero group are left out, as uiMutex deals with
        // them.
        if (covering->cfg->Group == 0 || entry->cfg->Group != covering->cfg->Group) {
            covered.push_back(entry);
        }
    }

    std::vector<UIDataPtr> old = std::move(covering->hideOthers);
    covering->hideOthers.clear();
    if (inherit) {
        // Say W hid A and B, then full-screen F covered W, and W is raised again. F, now covered,
        // takes over A and B, and W records F. Closing W brings back F, and closing F brings back
        // A and B. Dropping the old list would leave A and B hidden with nobody to give them back.
        const auto heir = std::find_if(covered.begin(), covered.end(),
                                       [](const UIDataPtr& entry) { return entry->cfg->HideOther == 1; });
        std::vector<UIDataPtr>& target = heir != covered.end() ? (*heir)->hideOthers : covering->hideOthers;
        target.insert(target.end(), old.begin(), old.end());
    }
    covering->hideOthers.insert(covering->hideOthers.end(), covered.begin(), covered.end());

    for (const UIDataPtr& entry : covered) {
        // Done directly and not through hideUIByData, which would close a window with IsClose 1
        // and give back what it had hidden itself. A covered window must survive to return.
        entry->ui->frameNode->setVisible(false);
        entry->ui->status = eUIStatus::UIS_Hided;
        entry->ui->onHide();
        EventManager::sendEvent(evt::UI_HIDE{toInt(entry->ui->id())});
    }
}

// onShow gets empty arguments, so a returning window has to rely on the state it kept. No order
// change is announced here; that is left to the caller.
void GameScene::giveBack(const UIDataPtr& entry) {
    entry->ui->frameNode->setVisible(true);
    entry->ui->status = eUIStatus::UIS_Loaded;
    entry->ui->onShow(UIArgs());
    EventManager::sendEvent(evt::UI_SHOW{toInt(entry->ui->id())});
}

void GameScene::showHidedUI(const UIDataPtr& entry) {
    // The list is detached before the loop because onShow may open or close windows and so change
    // it. Windows closed in the meantime are skipped.
    const std::vector<UIDataPtr> hidden = std::move(entry->hideOthers);
    entry->hideOthers.clear();
    for (const UIDataPtr& other : hidden) {
        if (other->ui->status != eUIStatus::UIS_Unload) {
            giveBack(other);
        }
    }
}

void GameScene::removeUiFromOptimizeQueue(const UIDataPtr& entry) {
    for (const UIDataPtr& other : uiDatas_) {
        std::erase(other->hideOthers, entry);
    }
}

bool GameScene::checkHideOther(WindowId id) const {
    const UIDataPtr entry = topmost(id);
    return entry && !entry->hideOthers.empty();
}

// Forgets the windows hidden by this one and, in turn, those hidden by them. They stay hidden, and
// closing the covering window no longer brings them back.
void GameScene::clearOptimizeQueue(WindowId id) {
    const UIDataPtr entry = topmost(id);
    if (!entry) {
        return;
    }
    std::set<const UIData*> visited;
    std::function<void(const UIDataPtr&)> clear = [&](const UIDataPtr& current) {
        // Lists can point at each other in a ring; without this check the recursion would not end.
        if (!visited.insert(current.get()).second) {
            return;
        }
        const std::vector<UIDataPtr> children = current->hideOthers;
        for (const UIDataPtr& child : children) {
            clear(child);
        }
        current->hideOthers.clear();
    };
    clear(entry);
}

// True when no full-screen window is visible; one that is itself hidden does not count.
bool GameScene::isBlack() const {
    return std::none_of(uiDatas_.begin(), uiDatas_.end(),
                        [](const UIDataPtr& entry) { return isShown(entry) && entry->cfg->HideOther == 1; });
}

// --- Hiding and closing ----------------------------------------------------------------------------------

void GameScene::hideUIByData(const UIDataPtr& entry, bool keep) {
    // Even a window that is already hidden gives back what it covers. The steps for its own
    // hiding, such as onHide, the parent's return and the events, are tied to wasShown, so they do
    // not run twice.
    GameUI& window = *entry->ui;
    if (window.status == eUIStatus::UIS_Unload) {
        return;
    }
    const bool wasShown = window.status == eUIStatus::UIS_Loaded;
    if (wasShown) {
        window.frameNode->setVisible(false);
        window.status = eUIStatus::UIS_Hided;
    }
    showHidedUI(entry);
    if (wasShown) {
        window.onHide();
        GameUI* parent = window.getParent();
        // A parent that a full-screen window opened since covers stays hidden: raised, it would take the
        // status bar from the window on top.
        const UIDataPtr parentEntry = parent != nullptr ? entryOf(parent) : nullptr;
        const bool covered =
            parentEntry != nullptr && std::ranges::any_of(uiDatas_, [&](const UIDataPtr& other) {
                return other != entry &&
                       std::ranges::find(other->hideOthers, parentEntry) != other->hideOthers.end();
            });
        // Hiding a child brings its hidden parent back, unless another window's list still claims
        // the parent.
        if (parent != nullptr && parent->frameNode && !parent->frameNode->isVisible() && !covered) {
            parent->frameNode->setVisible(true);
            parent->status = eUIStatus::UIS_Loaded;
            parent->onShow(UIArgs());
            EventManager::sendEvent(evt::UI_SHOW{toInt(parent->id())});
        }
        onUiOrderChange();
        EventManager::sendEvent(evt::UI_HIDE{toInt(window.id())});
    }
    // For such a row hiding means closing, unless keep is set. closeUIByData passes keep as true
    // when it calls back here, which stops the two methods from calling each other endlessly.
    if (entry->cfg->IsClose == 1) {
        removeUiFromOptimizeQueue(entry);
        if (!keep) {
            closeUIByData(entry);
        }
    }
}

void GameScene::hideUI(WindowId id, bool keep) {
    const UIDataPtr entry = topmost(id);
    if (entry && isShown(entry)) {
        hideUIByData(entry, keep);
    }
}

// Has no isShown check, unlike hideUI: on a hidden window it still gives back what that window
// covers, and closes it if IsClose is 1.
void GameScene::hideUIByObj(const GameUI* window) {
    if (const UIDataPtr entry = entryOf(window)) {
        hideUIByData(entry, false);
    }
}

void GameScene::closeUIByData(const UIDataPtr& entry) {
    // A reference of its own, because the window is still used after removeUI has taken the entry
    // off the list.
    const std::shared_ptr<GameUI> window = entry->ui;
    // A second close of the same window (an animation ending after another close) must not count twice.
    if (window->status == eUIStatus::UIS_Unload) {
        return;
    }
    // A visible window goes through the full hiding, with onHide and its parent's return. A hidden
    // one has had that already and just gives back what it covers.
    if (isShown(entry)) {
        hideUIByData(entry, true);
    } else {
        showHidedUI(entry);
    }
    // Cleared after the hiding step, which needs the parent in order to show it again.
    window->setParent(nullptr);
    window->onRemove();
    // Set before the events below, so a listener that closes the same window again returns at the
    // check above.
    window->status = eUIStatus::UIS_Unload;
    removeUI(entry);
    onUiOrderChange();
    EventManager::sendEvent(evt::UI_CLOSE{toInt(window->id())});
    if (entry->cfg->hasTextures()) {
        releaseSheet(*entry->cfg);
    }
}

void GameScene::closeUI(WindowId id) {
    if (const UIDataPtr entry = topmost(id)) {
        closeUIByData(entry);
    }
}

void GameScene::closeUIByObj(const GameUI* window) {
    if (const UIDataPtr entry = entryOf(window)) {
        closeUIByData(entry);
    } else if (std::ranges::find(building_, window) != building_.end() &&
               std::ranges::find(closeWhenBuilt_, window) == closeWhenBuilt_.end()) {
        // The window is still in its onAdd and has no entry yet, so the wish is noted once and
        // addUI carries it out after the build. A window that is neither open nor being built is
        // ignored.
        closeWhenBuilt_.push_back(window);
    }
}

void GameScene::removeUI(const UIDataPtr& entry) {
    // The tick list holds raw pointers, so the window must leave it before it can be destroyed.
    unregistHearbeat(entry->ui.get());
    std::erase(uiDatas_, entry);
    // A window often closes itself from one of its own methods. Holding it until the next
    // scheduler pass lets that method finish before the object goes.
    keepUntilNextFrame(entry->ui);
    entry->ui->frameNode->removeFromParent(true);
}

void GameScene::keepUntilNextFrame(std::shared_ptr<GameUI> window) {
    closing_.push_back(std::move(window));
    // One callback serves the whole batch: three windows closed before the flush share a single
    // scheduled clear.
    if (closingFlushQueued_) {
        return;
    }
    closingFlushQueued_ = true;
    engine::Director::get().scheduler().scheduleOnce(
        [weak = std::weak_ptr<engine::Node>(std::static_pointer_cast<engine::Node>(shared_from_this()))] {
            auto node = weak.lock();
            if (auto* scene = dynamic_cast<GameScene*>(node.get())) {
                scene->closingFlushQueued_ = false;
                scene->closing_.clear();
            }
        },
        0);
}

// Closes what is drawn in front of the given window: everything when all is true, otherwise the
// full-screen windows alone. The start bar and chat stay, though what they had hidden is still
// collected for return.
void GameScene::closeHigherUI(WindowId id, bool all) {
    const UIDataPtr reference = topmost(id);
    if (!reference) {
        return;
    }
    std::vector<UIDataPtr> closeList;
    std::vector<UIDataPtr> marked;
    for (const UIDataPtr& entry : getOrderlyUiDatas()) {
        if (entry == reference) {
            break;
        }
        if (entry->cfg->HideOther != 1 && !all) {
            continue;
        }
        if (ignoreTab().count(entry->ui->id()) == 0) {
            closeList.push_back(entry);
        }
        marked.insert(marked.end(), entry->hideOthers.begin(), entry->hideOthers.end());
    }
    // A window hidden by one being closed may be due to close too. If F covers M and G covers F,
    // closing above M collects F and M; F is dropped here and M alone is given back.
    std::erase_if(marked, [&](const UIDataPtr& entry) {
        return std::find(closeList.begin(), closeList.end(), entry) != closeList.end();
    });

    for (const UIDataPtr& entry : closeList) {
        const std::shared_ptr<GameUI> window = entry->ui;
        // An earlier onRemove in this loop may have closed this window already.
        if (window->status == eUIStatus::UIS_Unload) {
            continue;
        }
        engine::log::info("start closeui Index {}", toInt(window->id()));
        // Closes directly, without hideUIByData: onHide is not called, and no parent or covered
        // window flashes up between two closes. The return of covered windows waits for the loop
        // below.
        window->onRemove();
        window->status = eUIStatus::UIS_Unload;
        removeUI(entry);
        EventManager::sendEvent(evt::UI_CLOSE{toInt(window->id())});
        // Released like every other close, so the sheet's count stays true.
        if (entry->cfg->hasTextures()) {
            releaseSheet(*entry->cfg);
        }
    }
    for (const UIDataPtr& entry : marked) {
        if (entry->ui->status != eUIStatus::UIS_Unload && getUI(entry->ui->id()) != nullptr) {
            giveBack(entry);
        }
    }
    // No order change is told here, but the window in front may be another one now.
    fitStartBar();
}

// --- Sprite sheets ---------------------------------------------------------------------------------------

void GameScene::loadSheet(const UiRow& row) {
    engine::ui::SpriteFrameCache::get().addSpriteFramesWithFile(sheetFile(row));
    // Counts the windows using the sheet, starting from 0 for a new name, so that several can
    // share it.
    ++textureCount[row.Textures];
}

// With two users the first release lowers the count to 1 and keeps the frames; the second removes
// them and erases the entry. A sheet that was never counted is ignored.
void GameScene::releaseSheet(const UiRow& row) {
    auto found = textureCount.find(row.Textures);
    if (found == textureCount.end()) {
        return;
    }
    if (found->second == 1) {
        engine::ui::SpriteFrameCache::get().removeSpriteFramesFromFile(sheetFile(row));
    }
    if (--found->second <= 0) {
        textureCount.erase(found);
    }
}

// --- Plain nodes -----------------------------------------------------------------------------------------

void GameScene::addCCNode(const engine::Node::Ptr& node) {
    // Such a node shares the layer of UiType 1 but gets no entry, so the ordering, covering and
    // closing of windows do not touch it.
    bottomLayer->addChild(node);
}

void GameScene::removeCCNode(const engine::Node::Ptr& node) {
    bottomLayer->removeChild(node.get());
}

// --- Ticks, ping, back key -------------------------------------------------------------------------------

void GameScene::registHearbeat(HeartbeatTarget* target) {
    // Null and repeated targets are ignored, so a target ticks once per pass. The pointer is not
    // owned: whoever registers something other than a window must unregister it before it dies.
    if (target != nullptr && !isTicking(target)) {
        uiTickList_.push_back(target);
    }
}

void GameScene::unregistHearbeat(HeartbeatTarget* target) {
    std::erase(uiTickList_, target);
}

bool GameScene::isTicking(const HeartbeatTarget* target) const {
    return std::find(uiTickList_.begin(), uiTickList_.end(), target) != uiTickList_.end();
}

void GameScene::heartbeat(double seconds) {
    uiTickCount += seconds;
    // The count grows by scene beats, so the tick falls on the first beat at or past the interval.
    // With beats of 1 s and an interval of 2.5 s the targets are called at 3 s and receive 3.
    if (uiTickCount >= uiHeartbeatInterval) {
        const double gathered = uiTickCount;
        uiTickCount = 0;
        // A copy, since a tick may register or unregister targets. One registered during the pass
        // waits for the next.
        const std::vector<HeartbeatTarget*> targets = uiTickList_;
        for (HeartbeatTarget* target : targets) {
            // A target that left the list during this pass (a window closed by an earlier tick) is skipped.
            if (isTicking(target)) {
                target->heartbeat(gathered);
            }
        }
    }
    if (isMainScene) {
        serverTick += seconds;
        // The count goes on growing while isGameServer is false, so once it turns true the next
        // beat can ping at once instead of waiting a full period.
        if (serverTick > kPingSeconds && LoginMgr::get().isGameServer) {
            SceneServices::get().CSPing();
            serverTick = 0;
        }
    }
}

// Returns 0 when the key is passed on as an event and 1 when it ends here. During a battle, its
// opening animation or a guide, and outside the main scene, the key does nothing.
int GameScene::backButtonCallback() {
    const auto shown = [this](WindowId id) {
        const std::shared_ptr<GameUI> window = getUI(id);
        return window && window->status == eUIStatus::UIS_Loaded;
    };
    if (shown(eUI::UI_BATTLE) || shown(eUI::UI_BATTLE_BEFORE_ANIM) || SceneServices::get().isGuiding()) {
        return 1;
    }
    if (!isMainScene) {
        return 1;
    }
    if (std::ranges::any_of(kStartBarWindows, shown)) {
        PushManager::scheduleNotifications();
        if (isDesktop(Config::get().platform)) {
            // The question is asked on desktop builds alone, and the game ends inside the callback
            // when the first button is pressed. The method itself returns before the player
            // answers.
            engine::Native::get().showAlert("", "确定退出游戏 ?", "确定", "取消", [](int pressed) {
                if (pressed == 1) {
                    engine::log::info("玩家选择了 YES 按钮");
                    PushManager::scheduleNotifications();
                    engine::Director::get().end();
                    engine::Native::get().exitApp();
                } else {
                    engine::log::info("玩家选择了 NO 按钮");
                }
            });
        }
        return 1;
    }
    EventManager::sendEvent(EVT::OPEN_UI_BY_STARTBAR_INDEX);
    return 0;
}

// --- Life ------------------------------------------------------------------------------------------------

void GameScene::onEnter() {
    engine::Scene::onEnter();
    // The headless engine keeps no texture cache to purge; sprite sheets go with their last window.
    engine::log::info("GameScene:onEnter()");
    PushManager::removeAllNotifications();
    loadFinish();
}

void GameScene::onExit() {
    engine::Scene::onExit();
}

// Called by enter on the scene about to be replaced. The handlers go first, so events sent from an
// onRemove no longer reach them, and the copied list allows onRemove to change uiDatas_.
void GameScene::preExit() {
    unregistAllEvents();
    const std::vector<UIDataPtr> entries = uiDatas_;
    for (const UIDataPtr& entry : entries) {
        entry->ui->onRemove();
    }
}

void GameScene::enter(bool push) {
    preEnter();
    auto self = std::static_pointer_cast<engine::Scene>(shared_from_this());
    auto& director = engine::Director::get();
    // Read before curScene is overwritten, as current() would return this scene afterwards.
    GameScene* previous = current();
    // Set first: the engine switches at once, and the new scene's enter hooks already ask for it.
    Game::get().curScene = self;
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(self);
    } else if (push) {
        // A pushed scene leaves the one below intact: preExit is not called, so its windows and
        // handlers are still there when it returns.
        setStack();
        director.pushScene(self);
    } else {
        // There is nothing to wind down if the old scene was no GameScene, and a scene entering
        // again must not strip its own windows.
        if (previous != nullptr && previous != this) {
            previous->preExit();
        }
        director.replaceScene(self);
    }
}

// --- Events and logs -------------------------------------------------------------------------------------

void GameScene::registEvent(const EventId& event, const EventHandler& handler, const void* object) {
    // Registered through manageEvt_ so that unregistAllEvents and the destructor can drop every
    // handler together; one registered elsewhere would not be covered.
    manageEvt_.regist(event, handler, object);
}

void GameScene::unregistEvent(const EventId& event, const EventHandler& handler, const void* object) {
    manageEvt_.unregist(event, handler, object);
}

void GameScene::unregistAllEvents() {
    manageEvt_.unregistAll();
}

void GameScene::printUIOrder() {
    printUI(getUIOrder());
}

void GameScene::printUI(const std::vector<WindowId>& ids) {
    std::string text = "===================================\n当前场景中的 UI , 按照层级由高到低顺序\n";
    for (const WindowId id : ids) {
        // The ids are looked up again to get the row's name, the status and the hidden windows; an
        // id with no open window is left out of the text.
        const Lookup found = getUiData(id);
        if (!found.entry) {
            continue;
        }
        std::string hidden = " ";
        for (const UIDataPtr& other : found.entry->hideOthers) {
            hidden += ", " + other->cfg->UiName;
        }
        text += fmt::format("{} \t value: {} \t hideUI: {} \n", found.entry->cfg->UiName,
                            static_cast<int>(found.status), hidden);
    }
    engine::log::info("{}", text);
}

void GameScene::enterBattle() {
    // Opens like any other window, by its row's rules for group and covering. It gets no
    // arguments, so the battle window must find its data elsewhere.
    showUIWithArgs(eUI::UI_BATTLE, {});
}
