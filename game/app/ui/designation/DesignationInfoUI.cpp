/*
 * Shows one title with its bonus, rewards and, unless opened for viewing, the buttons that fit its
 * state. Wear and take-off requests go to the server; the store applies the reply and sends one of
 * two notices, which close the window with its animation. The content is drawn once in build from
 * the store's live row, so a state that changes while the window is open does not alter the
 * buttons shown.
 */
#include "app/ui/designation/DesignationInfoUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/designation/DesignationData.h"
#include "app/ui/designation/DesignationEvents.h"
#include "app/ui/designation/DesignationMsg.h"
#include "app/ui/designation/DesignationUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(DesignationInfoUI);

namespace {

constexpr std::int64_t kPeriodText = 110520;
constexpr const char* kPermanentText = "称号令可激活永久称号";

}  // namespace

void DesignationInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args opened = readArgs<Args>(args);
    titleId_ = opened.titleId;
    // True means view only, despite the name: build shows the buttons when this is false.
    normal = opened.viewOnly;
}

void DesignationInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Image_content"),
        .tapToGoOn = binder.ref<engine::Node>("//Image_continue"),
    };
    auto* goTo = binder.need<engine::ui::Widget>("//Button_goto");
    auto* takeOff = binder.need<engine::ui::Widget>("//Button_xiexia");
    auto* wear = binder.need<engine::ui::Widget>("//Button_dress");
    auto* period = binder.need<engine::ui::Text>("//Text_desc2");
    auto* noReward = binder.need<engine::Node>("//noRewardLabel");
    auto* rewards = binder.need<engine::ui::ListView>("//rewardListView");
    auto* model = binder.need<engine::ui::Widget>("//Item_model");
    // Serves just as a template for the reward cells, so it stays hidden itself.
    model->setVisible(false);
    // Everything that depends on the state starts hidden, and the code below reveals what applies.
    // Leaving early for an unknown title therefore shows no button.
    for (engine::Node* hidden : {static_cast<engine::Node*>(goTo), static_cast<engine::Node*>(takeOff),
                                 static_cast<engine::Node*>(wear), static_cast<engine::Node*>(period)}) {
        hidden->setVisible(false);
    }
    auto* root = binder.need<engine::ui::Widget>("//Panel_Root");
    // The root panel takes touches, so a tap on it closes the window.
    root->setTouchEnabled(true);
    UIExtends::onClicked(root, [this](engine::ui::Widget*) { closeAnimated(); });
    registEvent(EventHandler([this](const evt::NOTICE_DESIGNATIONINFO_CLOSE& event) {
                    // Copied out of the event, because the callback may run after the event object
                    // is gone.
                    const std::int64_t id = event.titleId;
                    closeAnimated([id] { EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{id}); });
                }),
                this);
    // Sent after a title was put on. It carries no id, since the store itself sends the redraws
    // for the old and the new title.
    registEvent(EVT::NOTICE_DESIGNATIONINFO_CLOSE2,
                EventHandler([this](const EventArgs&) { closeAnimated(); }), this);

    const DesignationRow* row = DesignationData::get().rowOf(titleId_);
    if (row == nullptr) {
        noReward->setVisible(true);
        return;
    }
    binder.need<engine::ui::ImageView>("//Image_title")->loadTexture(row->Icon);
    binder.need<engine::ui::Text>("//Text_desc")->setString(row->Describe);
    // The layout has two bonus lines. A title with one bonus hides the second line, and a third
    // bonus would not be shown.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string index = std::to_string(i + 1);
        auto* title = binder.need<engine::ui::Text>("//Text_attr_title_" + index);
        auto* value = binder.need<engine::ui::Text>("//Text_attr_value_" + index);
        const bool shown = i < row->attrText.size();
        title->setVisible(shown);
        value->setVisible(shown);
        if (shown) {
            title->setString(row->attrText[i].title + ":");
            value->setString("+" + row->attrText[i].value);
        }
    }
    const std::int64_t titleId = titleId_;
    binder.onClick("//Button_xiexia",
                   [titleId] { DesignationMsg::SendC2S_TitleOperate(titleId, TitleOperate::TakeOff); });
    binder.onClick("//Button_dress",
                   [titleId] { DesignationMsg::SendC2S_TitleOperate(titleId, TitleOperate::Wear); });
    binder.onClick("//Button_goto", [titleId] {
        // Looked up again at the click, because a row pointer taken in build could be stale after
        // the store is reset.
        if (const DesignationRow* live = DesignationData::get().rowOf(titleId)) {
            designation::runSourceJump(*live);
        }
    });
    if (!normal) {
        // A title the server has not reported counts as not owned. Not owned gives the jump button
        // and the period, except for exclusive titles; in use gives exactly one of take off and
        // wear. Ready and held by another player show none of them.
        const int state = row->State.value_or(TitleState::NotOwned);
        const bool exclusive = row->TitleType == gamedata::kExclusiveTitleType;
        if (state == TitleState::NotOwned && !exclusive) {
            goTo->setVisible(true);
            period->setVisible(true);
            // A permanent title gets a fixed phrase; otherwise the number of days goes into text
            // 110520.
            period->setString(row->EffectiveTime == gamedata::kPermanentTitleDays
                                  ? std::string(kPermanentText)
                                  : gamedata::getConsStr(kPeriodText, {row->EffectiveTime}));
        } else if (state == TitleState::InUse) {
            const bool worn = DesignationData::get().isCurTitleID(titleId_);
            takeOff->setVisible(worn);
            wear->setVisible(!worn);
        }
    }
    noReward->setVisible(row->reward.empty());
    rewards->setVisible(!row->reward.empty());
    for (const gamedata::RewardEntry& reward : row->reward) {
        // The clone copies the template's hidden state, so it has to be made visible. Its parts
        // are then looked up within the clone, not in the whole window.
        engine::Node::Ptr cell = model->clone();
        cell->setVisible(true);
        WidgetBinder parts = binderFor(*cell, std::string(kLayout) + " reward");
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.RewardType, reward.DefineID);
        // Brings the colour into 1 to 8 before subtracting: 3 picks entry 2, 0 picks entry 0 and 9
        // picks entry 7.
        const auto quality = static_cast<std::size_t>(std::clamp<std::int64_t>(info.color, 1, 8) - 1);
        parts.need<engine::ui::ImageView>("//Image_diban")
            ->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
        auto* icon = parts.need<engine::ui::ImageView>("//Image_icon");
        icon->loadTexture(info.icon);
        GlobalFun::showFragment(icon, reward.DefineID, reward.RewardType);
        // The click handler outlives this loop, so it gets copies of the two numbers instead of a
        // reference to the reward.
        const std::int64_t rewardType = reward.RewardType;
        const std::int64_t defineId = reward.DefineID;
        icon->setTouchEnabled(true);
        UIExtends::onClicked(icon, [rewardType, defineId](engine::ui::Widget*) {
            const auto [listedId, showType] = GlobalFun::rewardType2ItemShowType(defineId, rewardType);
            GlobalFun::showInfo(listedId, showType);
        });
        parts.need<engine::ui::ImageView>("//Image_frame")
            ->loadTexture(GlobalFun::getQuilityBorder(info.color));
        const engine::Color4B colour = designation::qualityColour(info.color);
        auto* count = parts.need<engine::ui::Text>("//Label_count");
        count->setString("x" + std::to_string(reward.Count));
        count->setTextColor(colour);
        auto* name = parts.need<engine::ui::Text>("//Label_name");
        name->setString(info.name);
        name->setTextColor(colour);
        rewards->pushBackCustomItem(cell);
    }
}

// Both animations need the nodes bound in build, so build has to come first.
void DesignationInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    GlobalFun::BlinkAni(widgets_->tapToGoOn, 1);
}

// Every way of closing this window from the code here passes through this method. The optional
// callback is handed on with the animation; callers with nothing left to do pass none.
void DesignationInfoUI::closeAnimated(std::function<void()> then) {
    GlobalFun::closeMsgBoxAni(this, widgets_->content, std::move(then));
}
