/*
 * Presents one goods offer at a reduced price and carries the player's choice to the server: a
 * purchase sends 1, a confirmed refusal sends 0. The arguments kept by init feed build, so init
 * has to run first. A purchase leaves the window open until the server's reply arrives, and the
 * reply handler then ends it through finish. A refusal starts closing the window at once. Both
 * paths take the caller's callback out of the arguments before using it, so whichever comes second
 * finds it empty.
 */
#include "app/ui/activity/ActivityKuangshiBuyUI.h"

#include "app/ModuleRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(ActivityKuangshiBuyUI);
HG_WINDOW_SAMPLE(ActivityKuangshiBuyUI, [] {
    return UIArgs::of(
        ActivityKuangshiBuyUI::Args{{std::nullopt, RewardType::commodity, 40012, 5, 100, 50}, {}});
});

namespace {

constexpr std::int64_t kTextDecline = 154038;
constexpr std::int64_t kTextKeep = 110735;
constexpr std::int64_t kTextConfirmDecline = 154033;

// Only retCode 1 opens the award window, but the steps after it run for every code, so a refused
// purchase also ends the offer.
void RecvS2C_InvestBuyGoodsRet(const pkt::SC_InvestBuyGoodsRet& msg) {
    if (msg.retCode == 1) {
        openWindow(eUI::UI_CommonAwardTips,
                   CommonAwardTips::Args{
                       .rewards = {CommonAwardTips::make(static_cast<int>(msg.GoodType),
                                                         static_cast<int>(msg.GoodId), msg.GoodNum)}});
    }
    ActivityKuangshiMsg::updateCanBuyAwardData(std::nullopt);
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    // The cast gives null when no such window is open, and the status test keeps finish away from
    // one that is not in the loaded state.
    if (auto dialog = std::dynamic_pointer_cast<ActivityKuangshiBuyUI>(scene->getUI(eUI::UI_KuangshiBuyUI));
        dialog && dialog->status == eUIStatus::UIS_Loaded) {
        dialog->finish();
    }
}

}  // namespace

void ActivityKuangshiBuyUI::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void ActivityKuangshiBuyUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // A tap on the root panel counts as a refusal and asks for confirmation first; it does not
    // simply close the window.
    binder.onClick("//Panel_Root", [this] { decline(); });
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Image_click"));
    const KuangshiOffer& offer = args_.data;
    DialogParts::ItemLook look = DialogParts::lookOf(offer.enctype, offer.id);
    DialogParts::paintHead(
        {binder.need<engine::ui::ImageView>("//Image_bg"), binder.need<engine::ui::ImageView>("//Image_icon"),
         binder.need<engine::ui::ImageView>("//Image_color")},
        look, offer.enctype, offer.id);
    auto* count = binder.need<engine::ui::Text>("//Text_num");
    // A count of zero or less hides the label, so the "x0" set next is not seen.
    count->setVisible(offer.num > 0);
    count->setString("x" + std::to_string(offer.num));
    DialogParts::paintName(binder.need<engine::ui::Text>("//Text_name"), look.name, look.color);
    binder.need<engine::ui::Text>("//txt_yuan")->setString(std::to_string(offer.price));
    binder.need<engine::ui::Text>("//txt_zhe")->setString(std::to_string(offer.priceoff));
    binder.onClick("//Button_get", [this] { buy(); });
}

void ActivityKuangshiBuyUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void ActivityKuangshiBuyUI::buy() {
    // A balance equal to the reduced price is enough: with priceoff 50, a balance of 50 sends the
    // purchase and 49 opens the shortage window, leaving this offer open.
    if (static_cast<double>(args_.data.priceoff) > PlayerData::get().getUnbind()) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    ActivityKuangshiMsg::sendBuyMessage(1);
}

void ActivityKuangshiBuyUI::decline() {
    openWindow(eUI::UI_CommonYesOrNo,
               CommonYesOrNoUI::Args{.text = GlobalFun::getConsStr(kTextDecline),
                                     .first = {GlobalFun::getConsStr(kTextKeep), {}},
                                     .second = {GlobalFun::getConsStr(kTextConfirmDecline), [this] {
                                                    ActivityKuangshiMsg::sendBuyMessage(0);
                                                    // A moved-from std::function has no guaranteed
                                                    // content, hence the explicit reset below. With it
                                                    // empty, a reply that reaches finish during the
                                                    // closing animation cannot run the callback again.
                                                    std::function<void()> next = std::move(args_.callback);
                                                    args_.callback = {};
                                                    GlobalFun::closeMsgBoxAni(this, widgets_->content,
                                                                              [next] {
                                                                                  if (next) {
                                                                                      next();
                                                                                  }
                                                                              });
                                                }}});
}

// The callback runs before close, from a local copy, so it still works if it changes this window's
// arguments.
void ActivityKuangshiBuyUI::finish() {
    std::function<void()> next = std::move(args_.callback);
    args_.callback = {};
    if (next) {
        next();
    }
    close();
}

namespace {

void loadKuangshiBuy() {
    ScriptPacketManager::RegistScriptPacket(RecvS2C_InvestBuyGoodsRet);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityKuangshiBuyUI", loadKuangshiBuy);
