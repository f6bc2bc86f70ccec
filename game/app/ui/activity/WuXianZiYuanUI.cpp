/*
 * Shows either purchase controls or claim controls, chosen by the single flag in WxzyData. A
 * server message writes that flag and raises an event, and the open window answers by redrawing.
 * The two buttons only send requests and leave the flag alone, so a click by itself never switches
 * the controls. Claiming also locks its button for a second, through a delayed action that the
 * window tracks so that hiding can stop it.
 */
#include "app/ui/activity/WuXianZiYuanUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/activity/WxShopData.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

HG_REGISTER_WINDOW(WuXianZiYuanUI);

void WuXianZiYuanUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::WXZY_STATE_UPDATE, EventHandler([this](const EventArgs&) { redraw(); }), this);
}

void WuXianZiYuanUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_top"),
        .buy = binder.ref<engine::ui::Button>("//Button_buy"),
        .claim = binder.ref<engine::ui::Button>("//Button_get"),
        .claimPanel = binder.ref<engine::Node>("//Panel_get"),
        .activation = binder.ref<engine::Node>("//Image_jihuo"),
    };
    // Nothing shows until redraw at the end of build picks the pair that fits the flag.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             widgets_->buy, widgets_->claim, widgets_->claimPanel, widgets_->activation}) {
        node->setVisible(false);
    }
    DialogParts::onClick(widgets_->buy, [this] { buy(); });
    DialogParts::onClick(widgets_->claim, [this] { claim(); });
    binder.onClick("//Button_back", [this] { close(); });
    redraw();
}

void WuXianZiYuanUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
}

void WuXianZiYuanUI::onHide() {
    // The delayed callback captures this window and uses its widgets, so it must not fire after
    // hiding. Once the action is destroyed, lock gives null and there is nothing to stop.
    if (const auto running = reenable_.lock(); running && frameNode) {
        frameNode->stopAction(running.get());
    }
    reenable_.reset();
}

void WuXianZiYuanUI::redraw() {
    const bool active = WxzyData::get().state;
    widgets_->claimPanel->setVisible(active);
    widgets_->claim->setVisible(active);
    widgets_->buy->setVisible(!active);
    widgets_->activation->setVisible(!active);
}

void WuXianZiYuanUI::buy() {
    // Only the server's state push moves the window to the claim controls.
    reCharge(chargeGoodsById(kPassMark));
}

void WuXianZiYuanUI::claim() {
    // Locked before the request goes out, so quick repeated taps send one claim. The lock ends by
    // time, not by a reply, so a lost answer cannot leave the button dead.
    widgets_->claim->setEnabled(false);
    widgets_->claim->setTouchEnabled(false);
    SendCS_InfiniteUnbindGe();
    engine::Action* started = GlobalFun::delayPerform(
        frameNode.get(),
        [this] {
            reenable_.reset();
            widgets_->claim->setEnabled(true);
            widgets_->claim->setTouchEnabled(true);
        },
        1.0);
    // Only a weak reference is held, so the window does not prolong the action's life. If no
    // action started, the pointer is empty and onHide skips the stop.
    reenable_ = started != nullptr ? started->weak_from_this() : std::weak_ptr<engine::Action>();
}

namespace {

void InfiniteUnbindMain(const pkt::SC_InfiniteUnbindMain& msg) {
    // Stored before the event is sent, because redraw reads the flag from WxzyData and not from
    // the event's arguments.
    WxzyData::get().state = msg.state;
    EventManager::sendEvent(EVT::WXZY_STATE_UPDATE);
}

void loadWuXianZiYuan() {
    // The handler is a free function, independent of any window, so a state that arrives while
    // none is open is still kept for the next build to read.
    ScriptPacketManager::RegistScriptPacket(InfiniteUnbindMain);
    EnterMainCall::replace("SendCS_InfiniteUnbindMain", [] { SendCS_InfiniteUnbindMain(); });
    MainSceneExit::keepForReconnect("WxzyData", [] { WxzyData::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/WuXianZiYuanUI", loadWuXianZiYuan);
