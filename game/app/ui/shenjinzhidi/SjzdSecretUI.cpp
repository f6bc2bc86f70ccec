/*
 * Presents a single discounted offer and carries its purchase through. The offer is not stored in
 * the window: drawing, pricing and buying each read it afresh from the shared tower state. The buy
 * button opens the confirm dialog with this window as its host, and the host methods supply the
 * price and send the request. The purchase event then redraws the window and runs the opener's
 * callback, if one was given.
 */
#include "app/ui/shenjinzhidi/SjzdSecretUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopUnbindPurchaseUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/ui/RichText.h"

#include <array>

HG_REGISTER_WINDOW(sjzdsecretUI);

namespace {

constexpr engine::Color3B kDescriptionColour{0x50, 0x3E, 0x32};

// Returns a copy, and a blank offer when there is no tower record, so callers test the reward type
// instead of checking for a missing record.
pkt::SjzdSecret offer() {
    const auto& record = SjzdState::get().sjzd;
    return record ? record->secret : pkt::SjzdSecret{};
}

}  // namespace

void sjzdsecretUI::init(const UIArgs& args) {
    GameUI::init(args);
    callbackpay_ = readArgs<Args>(args).callbackpay;
    // The redraw comes first, so the window already reflects the current state when the callback
    // runs. The callback may be empty and is therefore tested.
    registEvent(EVT::SJZD_BuySecret, EventHandler([this](const EventArgs&) {
                    draw();
                    if (callbackpay_) {
                        callbackpay_();
                    }
                }),
                this);
}

void sjzdsecretUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    binder.onClick<engine::ui::Widget>("//Panel_bg",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick<engine::ui::Widget>("//Button_buy", [this] { buy(); });
    auto* description = binder.need<engine::Node>("//Node_description");
    auto rich = engine::ui::RichText::create();
    // Adapting to the content is switched off so that the text keeps to the 450 by 81 box set
    // next.
    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize({450, 81});
    rich->setAnchorPoint({0, 0});
    rich->setVerticalSpace(-10);
    rich->pushBackElement(
        engine::ui::RichElement::makeText(1, kDescriptionColour, 255, kDescription, "", 22));
    description->addChild(rich);
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Text_close"), 1);
    draw();
}

void sjzdsecretUI::draw() {
    WidgetBinder binder = binderFor(*frameNode, kLayout);
    const pkt::SjzdSecret secret = offer();
    const bool bought = secret.buyalready > 0;
    // Reward type 0 is no offer: nothing to draw or to buy.
    const bool none = secret.enctype == 0;
    // The button needs an offer that exists and is not yet bought. With type 3 and buyalready 0 it
    // shows; with buyalready 1 the bought mark takes its place; with type 0 the button stays
    // hidden.
    binder.need<engine::Node>("//Button_buy")->setVisible(!bought && !none);
    binder.need<engine::Node>("//Image_bought")->setVisible(bought);
    binder.need<engine::ui::Text>("//Label_price")->setString(std::to_string(secret.price));
    binder.need<engine::ui::Text>("//Label_priceoff")->setString(std::to_string(secret.priceoff));
    auto* count = binder.need<engine::ui::Text>("//Label_count");
    count->setString(gamedata::getConsStr(kTextCount, {secret.num}));
    // Without an item there is nothing for the count to count.
    count->setVisible(!none);
    if (none) {
        return;
    }
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(secret.enctype, secret.id);
    // One index serves both the background picture and the name colour, so the two stay in step
    // for the same item.
    const std::size_t colour = sjzd::colourIndex(info.color);
    binder.need<engine::ui::ImageView>("//Image_bg")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[colour]));
    auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
    icon->loadTexture(info.icon);
    // This call takes the id before the type, the reverse of getRewardUiInfo above.
    GlobalFun::showFragment(icon, secret.id, secret.enctype);
    binder.need<engine::ui::ImageView>("//Image_frame")->loadTexture(GlobalFun::getQuilityBorder(info.color));
    // One glow, whatever the redraws before.
    auto* glow = binder.need<engine::Node>("//Node_glow");
    glow->removeAllChildren();
    glow->addChild(GlobalFun::createUiEffect(kEffect, GlobalFun::qualityGlowMovement(info.color)));
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(info.name);
    const auto& c = GlobaVar::COLOR_ARRAY[colour];
    name->setTextColor({c.r, c.g, c.b, 255});
}

void sjzdsecretUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Drops the data of the glow that draw() creates; both use kEffect, so the name released is the
// name loaded.
void sjzdsecretUI::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kEffect));
}

// The method is public and does not rely on the hidden button: it repeats the test for a missing
// or already bought offer.
void sjzdsecretUI::buy() {
    const pkt::SjzdSecret secret = offer();
    if (secret.enctype == 0 || secret.buyalready != 0) {
        return;
    }
    const UnbindPurchaseRecord record = ShopUnbindPurchaseUI::makeData(
        secret.enctype, secret.id,
        std::vector<PurchaseCost>{{RewardType::unbind, 0, static_cast<double>(secret.priceoff)}},
        std::nullopt, std::nullopt, secret.num);
    // PurchaseHost is a second base of this class, so the shared pointer is cast at run time to
    // that side of the same object.
    showUI(eUI::UI_ShopUnbindPurchase,
           ShopUnbindPurchaseUI::Args{.host = std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()),
                                      .record = record});
}

// The price is linear in the count: at a priceoff of 30, a count of 2 is quoted as 60.
PurchaseQuote sjzdsecretUI::calPrice(std::int64_t count, const PurchaseExtras&) {
    return {count, {static_cast<double>(offer().priceoff) * static_cast<double>(count)}};
}

// The offer is checked again because it may have changed while the dialog was open. The count is
// ignored, since the request names neither an item nor an amount.
void sjzdsecretUI::purchase(std::int64_t, const PurchaseExtras&) {
    const pkt::SjzdSecret secret = offer();
    if (secret.enctype == 0 || secret.buyalready != 0) {
        return;
    }
    if (PlayerData::get().UnbindEnough(static_cast<double>(secret.priceoff))) {
        SJZDMsg::sendBuySecret();
    }
}
