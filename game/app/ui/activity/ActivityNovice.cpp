#include "app/ui/activity/ActivityNovice.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/activity/PromotionData.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(NoviceBox);

namespace {

bool& noviceRegistered() {
    static bool registered = false;
    return registered;
}

ActivityPageSlot<ActivityNovice>& noviceSlot() {
    static ActivityPageSlot<ActivityNovice> pages([] { noviceRegistered() = false; });
    return pages;
}

bool& noviceSwitchedOn() {
    static bool on = false;
    return on;
}

}  // namespace

void setNoviceSwitchedOn(bool on) {
    noviceSwitchedOn() = on;
}

void regActivityNovice() {
    if (!noviceSwitchedOn() || noviceRegistered()) {
        return;
    }
    const Config& config = Config::get();
    if (!(isIos(config.platform) || isDesktop(config.platform)) || config.IOSTISHEN) {
        return;
    }
    g_regActivityPage(
        ActivityType::Novice, [] { return noviceSlot().create(); }, toInt(ActivityType::Novice), "新手礼包",
        [](std::int64_t) {}, true);
    noviceRegistered() = true;
}

namespace ActivityNovicePage {
ActivityNovice* instance() {
    return noviceSlot().instance().get();
}
}  // namespace ActivityNovicePage

void ActivityNovice::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    binder.need<engine::ui::Text>("//Text_title")
        ->setString("Vashtor，30级前绑定老玩家的推广ID，即可领取以下奖励");
    auto* list = binder.need<engine::ui::ListView>("//ListView_items");
    list->removeAllItems();
    const auto& rows = g_getPromotionData().rows();
    if (!rows.empty()) {
        for (const RewardEntry& entry : rows.front().enclist) {
            list->pushBackCustomItem(
                DialogParts::rewardHead(entry.type, entry.defineid, static_cast<double>(entry.count)));
        }
    }
    list->refreshView();
    if (GlobalFun::isWideScene()) {
        auto* panel = binder.need<engine::Node>("//Panel_content");
        panel->setPositionY(panel->getPositionY() - 100);
    }
    widgets_ = Widgets{
        .bind = binder.ref<engine::ui::Button>("//Button_bind"),
        .claim = binder.ref<engine::ui::Button>("//Button_get"),
    };
    binder.onClick("//Button_bind", [this] { openBind(); });
    binder.onClick("//Button_get", [this] { getReward(); });
    setButtonState();
}

void ActivityNovice::setButtonState() {
    const PromotionData& data = g_getPromotionData();
    const bool bound = data.getIsBinding();
    const bool claimed = data.getIsGetPromotionEnc();
    widgets_->bind->setVisible(!bound);
    widgets_->claim->setVisible(bound);
    widgets_->claim->setBright(!claimed);
    widgets_->claim->setTouchEnabled(bound && !claimed);
}

void ActivityNovice::openBind() {
    openWindow(eUI::UI_NoviceBox);
}

void ActivityNovice::getReward() {
    PromotionMsg::getBindingReward();
}

std::string NoviceBox::question(const pkt::SC_TGTryBind& reply) {
    const auto run = [](std::string_view text, std::string_view hex) {
        return GlobalFun::makeRichTextFontData(text, 22, hex);
    };
    return run("是否确定与", "ffffff") + run("【" + SafeMarkup::escape(reply.servername) + "】", "ffd800") +
           run("-", "ffffff") + run(SafeMarkup::escape(reply.playername), "ffd800") +
           run("建立伙伴关系？", "ffffff");
}

void NoviceBox::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .input = binder.ref<engine::Node>("//Panel_input"),
        .sure = binder.ref<engine::Node>("//Panel_sure"),
        .questionPanel = binder.ref<engine::Node>("//Panel_text"),
        .label = binder.ref<engine::ui::Text>("//Text_input"),
        .box = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_id")),
    };
    widgets_->box->setPlaceHolder("");
    widgets_->box->setFontSize(20);
    widgets_->box->setLocalZOrder(widgets_->label->getLocalZOrder() - 1);
    widgets_->box->addEventListener([this](engine::ui::EditBox* edit, engine::ui::EditBoxEventType type) {
        if (type == engine::ui::EditBoxEventType::Began) {
            widgets_->label->setVisible(false);
        } else if (type == engine::ui::EditBoxEventType::Ended) {
            widgets_->label->setVisible(true);
            id_ = edit->getText();
            widgets_->label->setString(id_);
        }
    });
    binder.onClick("//Text_input", [this] { widgets_->box->openKeyboard(); });
    binder.onClick("//Button_cancel", [this] { close(); });
    binder.onClick("//Button_ok", [this] { ok(); });
    registEvent([this](const evt::CHANGE_NOVICEBOX_UI_STATE& change) { turn(change.promoter); }, this);
    turn(std::nullopt);
}

void NoviceBox::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void NoviceBox::turn(const std::optional<pkt::SC_TGTryBind>& reply) {
    if (kind_ == NoviceBoxType::EDITBOX && reply) {
        kind_ = NoviceBoxType::SURE;
        widgets_->input->setVisible(false);
        widgets_->sure->setVisible(true);
        widgets_->questionPanel->removeAllChildren();
        auto text = engine::ui::RichText::create();
        text->setName("RichText_question");
        text->ignoreContentAdaptWithSize(false);
        text->setContentSize({360, widgets_->questionPanel->getContentSize().height});
        SafeMarkup::setString(*text, question(*reply));
        widgets_->questionPanel->addChild(text);
        return;
    }
    kind_ = NoviceBoxType::EDITBOX;
    widgets_->input->setVisible(true);
    widgets_->sure->setVisible(false);
}

void NoviceBox::ok() {
    if (kind_ == NoviceBoxType::SURE) {
        PromotionMsg::bindingPromotion(id_);
        return;
    }
    // The box may hold text the keyboard has not handed over yet; what it shows is what was typed.
    id_ = widgets_->box->getText();
    if (id_.empty()) {
        openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = "请输入正确的推广员ID"});
        return;
    }
    PromotionMsg::applyBinding(id_);
}

namespace {

void loadActivityNovice() {
    noviceSlot().listen();
    static const EventHandler changed([](const EventArgs&) {
        if (ActivityNovice* page = ActivityNovicePage::instance()) {
            page->changeUiState();
        }
    });
    EventManager::registEvent(EVT::CHANGE_NOVICE_UI_STATE, changed);
}

}  // namespace

HG_REGISTER_POOL("ActivityNovice", [] {
    noviceSlot().drop();
    noviceSwitchedOn() = false;
    noviceRegistered() = false;
});
HG_REGISTER_MODULE("app/ui/activity/Novice", loadActivityNovice);
