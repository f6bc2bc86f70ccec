/*
 * Asks whether to leave the destiny tab while progress is pending, and carries out the answer.
 * Leaving runs a continuation or the window request parked in PendingWindowCall; continuing sends
 * the hero back to the destiny tab. Both ways end by closing this window.
 */
#include "app/ui/wujiangchengzhang/WJTianMingTipsUI.h"

#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include <algorithm>
#include <array>

HG_REGISTER_WINDOW(WJTianMingTipsUI);

namespace {

constexpr int kDestinyTab = 4;

// Held windows that are tabs the growth window shows again itself.
bool isFrameTab(WindowId id) {
    constexpr std::array<WindowId, 4> kTabs{eUI::UI_WuJiangChengZhang, eUI::UI_WJTuPo, eUI::UI_WJPeiYang,
                                            eUI::UI_WJAwake};
    // For these windows leave sends an update event instead of showing them itself.
    return std::find(kTabs.begin(), kTabs.end(), id) != kTabs.end();
}

}  // namespace

void WJTianMingTipsUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void WJTianMingTipsUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_bg"),
    };
    binder.onClick("//Button_leave", [this] { leave(); });
    binder.onClick("//Button_continue", [this] { keepGoing(); });
}

void WJTianMingTipsUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // A show without arguments keeps the ones from init or an earlier show.
    if (!args.empty()) {
        args_ = readArgs<Args>(args);
    }
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void WJTianMingTipsUI::leave() {
    PendingWindowCall& pending = PendingWindowCall::get();
    // Cleared before anything is opened, so that the request below does not meet the pending mark
    // and lead back to this reminder.
    pending.OpenCallback.clear();
    // Taken out before it is run, so the slot is already empty if running it parks a new request.
    const std::optional<PendingWindowCall::Held> held = std::exchange(pending.PreCallBack, std::nullopt);
    // Held: running the continuation or the request may close this window.
    const std::shared_ptr<GameUI> self = shared_from_this();
    // A continuation wins; the held request is then dropped, as it has already been taken from the
    // slot.
    if (args_.continuation) {
        args_.continuation();
    } else if (held) {
        if (isFrameTab(held->id)) {
            EventManager::sendEvent(EVT::WJCZ_MAINTOP_UPDATE);
        } else if (getScene() != nullptr) {
            showUIWithArgs(held->id, held->args.firstOnly());
            // Sent after the show, so the inventory window has been requested before it is told
            // its page.
            if (held->id == eUI::UI_INVENTORY) {
                EventManager::sendEvent(evt::INVENTORYUI_UPDATE_PAGE{1});
            }
        }
    }
    close();
}

void WJTianMingTipsUI::keepGoing() {
    const std::shared_ptr<GameUI> self = shared_from_this();
    if (args_.hero) {
        EventManager::sendEvent(evt::OPEN_WJCZ_CHILD_UI{args_.hero, kDestinyTab, std::nullopt});
    }
    // Unlike leave, this ends with a mark set, so the progress still counts as pending.
    PendingWindowCall::get().OpenCallback = "tianming";
    close();
}
