/*
 * Lets the player type a code on either of two pages and sends it by one shared route, from
 * `getReward` through `GiftCodeRules::sendCode` to `ActivityMsg::sendGiftCode`. The gift page is
 * registered when its module loads, while the follow page comes and goes with the server's
 * `S2C_WeiXinFocus`. With `IOSTISHEN` set neither page is registered. Each page has its own slot,
 * which creates it and hands out the current instance.
 */
#include "app/ui/activity/GiftCode.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/WelfarePacket.h"
#include "app/scene/GameScene.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace {

ActivityPageSlot<GiftCode>& giftSlot() {
    static ActivityPageSlot<GiftCode> pages;
    return pages;
}

ActivityPageSlot<WeixinFocus>& followSlot() {
    static ActivityPageSlot<WeixinFocus> pages;
    return pages;
}

// Pages must keep the box returned here and not the layout's text field, which it replaces.
engine::ui::EditBox& codeField(WidgetBinder& binder, const char* name) {
    return GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>(name));
}

void S2C_WeiXinFocus_func(const pkt::S2C_WeiXinFocus& msg) {
    if (Config::get().IOSTISHEN) {
        return;
    }
    // Open adds the page to the activity list. Closed takes it out of the data pool first and then
    // sends the event, so a listener that reads the list finds the page gone.
    if (msg.Open) {
        g_regActivityPage(
            ActivityType::WeixinFocus, [] { return followSlot().create(); }, toInt(ActivityType::WeixinFocus),
            "微信关注", {}, true);
        return;
    }
    ActivityDataPool::get().delActivityToList(toInt(ActivityType::WeixinFocus));
    EventManager::sendEvent(evt::REMOVE_ACTIVITY_FROM_LIST{toInt(ActivityType::WeixinFocus)});
}

}  // namespace

namespace GiftCodeRules {

// Only emptiness is checked: a single space is still sent. False means that no request went out.
bool sendCode(const std::string& code, const std::string& accepttag) {
    if (code.empty()) {
        return false;
    }
    ActivityMsg::sendGiftCode(code, accepttag);
    return true;
}

}  // namespace GiftCodeRules

namespace GiftCodePages {
GiftCode* gift() {
    return giftSlot().instance().get();
}
WeixinFocus* follow() {
    return followSlot().instance().get();
}
}  // namespace GiftCodePages

void GiftCode::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    widgets_ = Widgets{.box = codeField(binder, "//TextField_giftcode")};
    binder.onClick("//Button_ok", [this] { getReward(); });
}

void GiftCode::getReward() {
    // `widgets_` is empty until `build` has run, so an earlier call does nothing. `IOSTISHEN` is
    // checked again at each press, apart from the check at loading.
    if (widgets_ && !Config::get().IOSTISHEN) {
        GiftCodeRules::sendCode(widgets_->box->getText(), GiftCodeRules::kGiftTag);
    }
}

void WeixinFocus::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    widgets_ = Widgets{.box = codeField(binder, "//TextField_code")};
    binder.need<engine::ui::Text>("//Text_desc")->setString(GlobalFun::getConsStr(110776));
    binder.onClick("//Button_follow", [this] { follow(); });
    binder.onClick("//Button_get", [this] { getReward(); });
}

void WeixinFocus::follow() {
    openWindow(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = GlobalFun::getConsStr(110775), .kind = 2, .confirm = [] {
                                             // The text is copied before WeChat opens, so it is
                                             // already on the clipboard when the player gets
                                             // there.
                                             SdkMgr::copy(GlobalFun::getConsStr(110778));
                                             SdkMgr::openWeiXin();
                                         }});
}

// Sends the code with an empty accept tag. The result is not used, so a press on an empty box
// passes without a message.
void WeixinFocus::getReward() {
    if (widgets_) {
        GiftCodeRules::sendCode(widgets_->box->getText(), "");
    }
}

namespace {

void loadGiftCode() {
    // Comes before the `IOSTISHEN` check, so the slot listens even when the page is not
    // registered.
    giftSlot().listen();
    if (Config::get().IOSTISHEN) {
        return;
    }
    g_regActivityPage(
        ActivityType::GiftCode, [] { return giftSlot().create(); }, toInt(ActivityType::GiftCode), "礼品码");
}

void loadWeixinFocus() {
    followSlot().listen();
    // Registered whatever the configuration says; the handler reads `IOSTISHEN` itself at each
    // message.
    ScriptPacketManager::RegistScriptPacket(S2C_WeiXinFocus_func);
}

}  // namespace

// One entry drops both pages, although their modules load separately; a further page slot in this
// file would have to be dropped here too.
HG_REGISTER_POOL("GiftCodePages", [] {
    giftSlot().drop();
    followSlot().drop();
});
HG_REGISTER_MODULE("app/ui/activity/GiftCode", loadGiftCode);
HG_REGISTER_MODULE("app/ui/activity/WeixinFocus", loadWeixinFocus);
