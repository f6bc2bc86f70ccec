/*
 * Draws the gift window from the record in UserRegDataPool and keeps no copy of its own. Building
 * the window binds the widgets, subscribes to the claim event and lays out the reward row once; a
 * later claim switches the button for the mark and opens the award popup. The claim itself travels
 * through sendUserRegGet and comes back as USERREG_GET_OK.
 */
#include "app/ui/userReg/UserRegUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/SignInViews.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/userReg/UserRegDataPool.h"
#include "app/ui/userReg/UserRegEvents.h"
#include "app/ui/userReg/UserRegMsg.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <cmath>

HG_REGISTER_WINDOW(UserRegUI);

std::string UserRegUI::dateOf(std::int64_t time) {
    const GlobalFun::TimeData date = GlobalFun::getTimeData(time);
    return fmt::format("{}年{}月{}日", date.Year, date.Month, date.Day);
}

void UserRegUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .get = binder.onClickRef<engine::ui::Widget>("//Button_Get", [] { sendUserRegGet(); }),
        .got = binder.ref<engine::Node>("//Image_16"),
        .period = binder.ref<engine::ui::Text>("//Text_23_0"),
        .model = binder.ref<engine::ui::Widget>("//Panel_icon"),
        .row = binder.ref<engine::ui::ScrollView>("//ScrollView_reward"),
    };
    binder.onClick("//Button_back", [this] { close(); });
    widgets_->got->setVisible(false);
    // This panel is the template for the reward cells: it stays hidden, and showReward makes each
    // clone visible.
    widgets_->model->setVisible(false);
    registEvent(EVT::USERREG_GET_OK, EventHandler([this](const EventArgs&) { getRewardOk(); }), this);
    showReward();
}

void UserRegUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, true);
}

// Meant to run once per build: the clones are added without clearing the row, so a second call
// would show every reward twice.
void UserRegUI::showReward() {
    const auto& record = UserRegDataPool::get().getBaseData();
    widgets_->row->setTouchEnabled(false);
    const std::size_t n = record ? record->enclist.size() : 0;
    const engine::Size cell = widgets_->model->getContentSize();
    // Two margins, the gaps between cells and the cells themselves. Three cells 100 wide give 10 +
    // 20 + 300 = 330. The count becomes a float before 1 is taken off, so zero rewards give 10 -
    // 10 + 0 = 0 and no unsigned wrap.
    const float total = kMargin * 2 + kGap * (static_cast<float>(n) - 1) + cell.width * static_cast<float>(n);
    const float frame = widgets_->row->getContentSize().width;
    // A row shorter than its frame shrinks to its content and moves right by half the spare width:
    // 330 in a frame of 500 moves by 85. A longer row keeps the frame and its place.
    if (total < frame) {
        widgets_->row->setContentSize({total, cell.height});
        widgets_->row->setPositionX(widgets_->row->getPositionX() + std::abs(total - frame) / 2);
    }
    widgets_->row->setInnerContainerSize({total, cell.height});
    if (!record) {
        widgets_->period->setString("");
        showGetOrGetted();
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const pkt::OneReward& reward = record->enclist[i];
        engine::Node::Ptr item = widgets_->model->clone();
        item->setVisible(true);
        // With cells 100 wide the left edges fall at 5, 115 and 225.
        item->setPosition(kMargin + (cell.width + kGap) * static_cast<float>(i), 0);
        WidgetBinder part = binderFor(*item, std::string(kLayout) + " reward");
        DialogParts::paintReward({part.need<engine::ui::ImageView>("//Image_iconbg"),
                                  part.need<engine::ui::ImageView>("//Image_icon"),
                                  part.need<engine::ui::ImageView>("//Image_color")},
                                 part.need<engine::ui::Text>("//Text_num"), reward.RewardType,
                                 reward.defineid, static_cast<double>(reward.count), false);
        const DialogParts::ItemLook look = DialogParts::lookOf(reward.RewardType, reward.defineid);
        engine::Armature::Ptr glow = GlobalFun::createUiEffect(kGlow, SignInViews::glowMovement(look.color));
        glow->setPosition(cell.width / 2, cell.height / 2);
        item->addChild(glow);
        widgets_->row->addChild(item);
    }
    widgets_->period->setString(dateOf(record->sarttime) + " - " + dateOf(record->endtime));
    showGetOrGetted();
}

void UserRegUI::showGetOrGetted() {
    const auto& record = UserRegDataPool::get().getBaseData();
    // A missing record counts as not claimed, so the button shows and the mark stays hidden.
    const bool claimed = record && record->encstate != 0;
    widgets_->get->setVisible(!claimed);
    widgets_->got->setVisible(claimed);
}

void UserRegUI::getRewardOk() {
    showGetOrGetted();
    const auto& record = UserRegDataPool::get().getBaseData();
    if (!record) {
        return;
    }
    showUI(eUI::UI_CommonAwardTips,
           CommonAwardTips::Args{.rewards = CommonAwardTips::fromWire(record->enclist)});
}
