/*
 * Shows a box of rewards with an optional confirm button, and gives way to the gift window once
 * the rewards have been received. init merges repeated rewards into items_, build binds the layout
 * and draws them, and onShow arranges the buttons. items_ has to be filled before the drawing, and
 * the success event reuses the same merged list.
 */
#include "app/ui/velkaris/VelkarisRewardPreviewUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/enccenter/Enccenter.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/VelkarisEvents.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(VelkarisRewardPreviewUI);
// The three sample rewards differ in type or id, so merge keeps them as three entries. No confirm
// callback is given.
HG_WINDOW_SAMPLE(VelkarisRewardPreviewUI, [] {
    return UIArgs::of(VelkarisRewardPreviewUI::Args{
        .rewards = {{4, 40100, 2}, {RewardType::unbind, 0, 50}, {4, 40571, 1}}});
});

// Adds up rewards that share both type and id, keeping the order of first appearance. For example,
// {4, 40100, 2}, {4, 40571, 1}, {4, 40100, 3} becomes {4, 40100, 5}, {4, 40571, 1}. An empty list
// stays empty.
std::vector<VlkReward> VelkarisRewardPreviewUI::merge(const std::vector<VlkReward>& rewards) {
    std::vector<VlkReward> items;
    for (const VlkReward& reward : rewards) {
        const auto same = std::find_if(items.begin(), items.end(), [&reward](const VlkReward& item) {
            return item.defineid == reward.defineid && item.rewardtype == reward.rewardtype;
        });
        if (same != items.end()) {
            same->num += reward.num;
        } else {
            items.push_back(reward);
        }
    }
    return items;
}

void VelkarisRewardPreviewUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    items_ = merge(args_.rewards);
}

void VelkarisRewardPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .box = binder.ref<engine::Node>("//ImageView_145"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_76"),
        .list = binder.ref<engine::ui::ListView>("//Panel_ListView"),
        .ok = binder.ref<engine::ui::Button>("//Button_ok"),
        .cancel = binder.ref<engine::ui::Button>("//Button_cancel"),
    };
    // The template is only a source for clones, so it is hidden here and each copy is made visible
    // in drawItems.
    widgets_->rowTemplate->setVisible(false);
    const auto closeBox = [this] { GlobalFun::closeMsgBoxAni(this, widgets_->box); };
    binder.onClick("//Button_close", closeBox);
    DialogParts::onClick(widgets_->cancel, closeBox);
    // Confirming doesn't close the box: it stays until the success event arrives, so a failed
    // request leaves it open. An unset callback makes the click do nothing.
    DialogParts::onClick(widgets_->ok, [this] {
        if (args_.confirm) {
            args_.confirm();
        }
    });
    registEvent(EVT::VELKARIS_GETREWARD_SUCC, EventHandler([this](const EventArgs&) {
                    EncCenterGiftArgs grid;
                    for (const VlkReward& item : items_) {
                        grid.entries.push_back(
                            {static_cast<int>(item.rewardtype), static_cast<int>(item.defineid), item.num});
                    }
                    showUI(eUI::UI_EncCenterGift, grid);
                    close();
                }),
                this);
    drawItems();
}

void VelkarisRewardPreviewUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->box);
    // Without the confirm button, the cancel button moves to its own position for standing alone.
    widgets_->ok->setVisible(args_.showConfirm);
    widgets_->cancel->setPositionX(args_.showConfirm ? kCancelBeside : kCancelAlone);
}

void VelkarisRewardPreviewUI::drawItems() {
    // Emptying the list first keeps a repeated draw from adding rows below the old ones.
    widgets_->list->removeAllItems();
    engine::Node* row = nullptr;
    std::size_t slot = kPerRow;
    for (std::size_t k = 1; k <= items_.size(); ++k) {
        // k counts from 1, so a remainder of 1 marks the first item of a row. With four per row,
        // items 1, 5 and 9 would start rows. One per row needs its own test, since k % 1 is always
        // 0.
        if (k % kPerRow == 1 || kPerRow == 1) {
            engine::Node::Ptr copy = widgets_->rowTemplate->clone();
            copy->setVisible(true);
            widgets_->list->pushBackCustomItem(copy);
            row = copy.get();
            slot = 0;
        }
        ++slot;
        const VlkReward& item = items_[k - 1];
        const std::string j = std::to_string(slot);
        WidgetBinder cell = binderFor(*row, std::string(kLayout) + " slot " + j);
        DialogParts::paintReward({cell.need<engine::ui::ImageView>("//ImageView_bg" + j),
                                  cell.need<engine::ui::ImageView>("//ImageView_head" + j),
                                  cell.need<engine::ui::ImageView>("//ImageView_frame" + j)},
                                 cell.need<engine::ui::Text>("//Label_amount" + j), item.rewardtype,
                                 item.defineid, static_cast<double>(item.num), false);
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(item.rewardtype, item.defineid);
        auto* name = cell.need<engine::ui::Text>("//Label_name" + j);
        DialogParts::paintName(name, info.name, info.color);
        GlobalFun::FitLabelHeight(name, info.name, name->getContentSize().width);
    }
    // Hides the unused slots of the last row. With four per row, six items would end at slot 2, so
    // slots 3 and 4 are hidden. With no items there is no row, and nothing is done.
    if (row != nullptr) {
        WidgetBinder last = binderFor(*row, std::string(kLayout) + " last row");
        for (std::size_t empty = slot + 1; empty <= kPerRow; ++empty) {
            last.need<engine::Node>("//ImageView_item" + std::to_string(empty))->setVisible(false);
        }
    }
}
