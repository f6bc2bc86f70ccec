/*
 * Decides when the level-up popup opens and closes covering windows after a feature jump. One
 * static state is shared by the request, the hide listener and the show listener: a request either
 * opens the popup or marks it pending, and the hide of a releasing window then opens it with the
 * stored level. A jump records its target windows first, and the show listener uses them up once.
 * The listeners work only after onModuleLoad has registered them.
 */
#include "app/ui/knight/LevelUpPopup.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/LevelupUI.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace {

// Windows that hold the popup back; all but the battle intro release it when they hide.
constexpr std::array<WindowId, 5> kDeferring{eUI::UI_TREASURESAODANG, eUI::UI_CLEANUP, eUI::UI_BATTLE,
                                             eUI::UI_BATTLE_BEFORE_ANIM, eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI};
// The hide of the intro leaves the popup waiting; with a battle behind it, the battle's hide is
// what opens the popup.
constexpr std::array<WindowId, 4> kReleasing{eUI::UI_TREASURESAODANG, eUI::UI_CLEANUP, eUI::UI_BATTLE,
                                             eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI};

struct State {
    bool pending = false;
    std::int64_t level = 0;
    // The windows whose showing ends the last row jump.
    std::vector<WindowId> jumpTargets;
};

State& state() {
    static State instance;
    return instance;
}

const int kListenerOwner = 0;

void openPopup(std::int64_t level) {
    openWindow(eUI::UI_LevelupUI, LevelupUI::Args{.level = level});
}

void onHide(const evt::UI_HIDE& hidden) {
    State& s = state();
    const auto window = static_cast<WindowId>(hidden.window);
    if (!s.pending || std::find(kReleasing.begin(), kReleasing.end(), window) == kReleasing.end()) {
        return;
    }
    // Cleared before opening, so the hide of a second releasing window finds nothing pending and
    // opens no second popup.
    s.pending = false;
    openPopup(s.level);
}

void onShow(const evt::UI_SHOW& shown) {
    State& s = state();
    const auto window = static_cast<WindowId>(shown.window);
    if (std::find(s.jumpTargets.begin(), s.jumpTargets.end(), window) == s.jumpTargets.end()) {
        return;
    }
    // Dropped before the windows close, so one jump closes windows at most once.
    s.jumpTargets.clear();
    if (GameScene* scene = GameScene::current()) {
        scene->closeHigherUI(window);
    }
}

// Target windows by jump index. Jump 41 lists two, and whichever shows first ends the jump.
const std::map<std::int64_t, std::vector<WindowId>>& jumpTargets() {
    static const std::map<std::int64_t, std::vector<WindowId>> kTargets{
        {5, {eUI::UI_HEROSTORESTORE}},   {6, {eUI::UI_EQUIPMENTSTORE}},
        {11, {eUI::UI_MOSHEN}},          {12, {eUI::UI_JinDiMainUI}},
        {13, {eUI::UI_TREASURECOMPOSE}}, {14, {eUI::UI_SJZDMain}},
        {36, {eUI::UI_ChengZhangMain}},  {37, {eUI::UI_ChengZhangMain}},
        {38, {eUI::UI_ChengZhangMain}},  {39, {eUI::UI_ChengZhangMain}},
        {40, {eUI::UI_ChengZhangMain}},  {41, {eUI::UI_LegionMainUI, eUI::UI_LegionSearchUI}},
        {45, {eUI::UI_DressMain}},
    };
    return kTargets;
}

}  // namespace

void g_ShowLevelUp(std::int64_t level) {
    State& s = state();
    if (std::any_of(kDeferring.begin(), kDeferring.end(),
                    [](WindowId id) { return GlobalFun::isUiVisible(id); })) {
        s.pending = true;
    }
    // Stored even when the popup waits: levels 30 and then 31 during one battle leave a single
    // popup for 31.
    s.level = level;
    if (!s.pending) {
        openPopup(level);
        // The extended sweep shows its summary; the sweep itself goes on.
        EventManager::sendEvent(EVT::CLEANUPEX_FINISH);
    }
}

bool g_getNeedShowLevelUp() {
    return state().pending;
}

namespace LevelUpPopup {

std::int64_t rememberedLevel() {
    return state().level;
}

void showUI(std::int64_t jumpIndex) {
    const auto found = jumpTargets().find(jumpIndex);
    // One listener at a time: a jump whose window never showed does not close windows at a later showing.
    state().jumpTargets = found == jumpTargets().end() ? std::vector<WindowId>{} : found->second;
    // Comes last, so a target window that shows during the call already finds its entry.
    TransitionManager::jump_(jumpIndex);
}

void reset() {
    state() = State();
}

void holdForTest(bool pending) {
    state().pending = pending;
}

void onModuleLoad() {
    reset();
    // Static, so the handlers outlive this call.
    static const EventHandler hide(onHide);
    static const EventHandler show(onShow);
    EventManager::registEvent(hide, &kListenerOwner);
    EventManager::registEvent(show, &kListenerOwner);
    MainSceneExit::join(MainSceneExit::Step::LineupStore, "LevelUpPopup", reset);
}

}  // namespace LevelUpPopup

HG_REGISTER_POOL("LevelUpPopup", [] { LevelUpPopup::reset(); });
