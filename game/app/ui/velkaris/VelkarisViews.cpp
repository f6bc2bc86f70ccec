/*
 * Drawing helpers shared by the pass windows: they clone template nodes into containers, paint
 * reward cells and switch buttons. They keep no state, so each refill first clears the container
 * and lays the children out again from the left. The caller owns the templates, usually made once
 * with `takeOut`.
 */
#include "app/ui/velkaris/VelkarisViews.h"

#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace VelkarisViews {

// Clones before removing, since the removal may free the original; the caller must not use `node`
// afterwards.
engine::Node::Ptr takeOut(engine::Node* node) {
    engine::Node::Ptr copy = node->clone();
    node->removeFromParent();
    return copy;
}

void setXueQiNumImg(engine::Node* container, const engine::Node* digitTemplate, int number) {
    if (container == nullptr || digitTemplate == nullptr) {
        return;
    }
    container->removeAllChildren();
    float width = 0;
    // Places the digits side by side: for 12 with pictures 20 wide, the 1 stands at x = 0, the 2
    // at x = 20, and the container ends up 40 wide.
    for (const char digit : std::to_string(number)) {
        engine::Node::Ptr image = digitTemplate->clone();
        image->setVisible(true);
        if (auto* view = dynamic_cast<engine::ui::ImageView*>(image.get())) {
            // Loaded before the width is read below, in case the picture decides the size of the
            // node.
            view->loadTexture(std::string("velkaris/") + digit + ".png");
        }
        image->setAnchorPoint({0, 0.5f});
        image->setPosition({width, container->getContentSize().height / 2});
        width += image->getContentSize().width;
        container->addChild(image);
    }
    container->setContentSize({width, container->getContentSize().height});
}

void velkarisSetRewardItem(GameUI& window, engine::Node* node, const VlkReward* reward) {
    if (node == nullptr || reward == nullptr) {
        return;
    }
    WidgetBinder cell(window, *node, "academy pass reward cell");
    DialogParts::paintReward(
        {cell.need<engine::ui::ImageView>("//Image_iconbg"), cell.need<engine::ui::ImageView>("//Image_icon"),
         cell.need<engine::ui::ImageView>("//Image_color")},
        cell.need<engine::ui::Text>("//Text_num"), reward->rewardtype, reward->defineid,
        static_cast<double>(reward->num), false);
}

void setButtonOn(engine::ui::Widget* button, bool on) {
    if (button == nullptr) {
        return;
    }
    // The dimmed look and the touch lock are separate settings, so both are set, and switching on
    // also restores the white tint.
    button->setBright(on);
    button->setTouchEnabled(on);
    GlobalFun::setColor(button, on ? engine::Color3B{255, 255, 255} : engine::Color3B{166, 166, 166});
}

void askForBadge(GameUI& window) {
    // The first button carries no action; only the second opens the window for buying the badge.
    window.showUI(eUI::UI_CommonYesOrNo,
                  CommonYesOrNoUI::Args{
                      .text = kBadgeQuestion,
                      .first = {.text = gamedata::getConsStr(110735), .callback = {}},
                      .second = {.text = gamedata::getConsStr(110809),
                                 .callback = [] { openWindow(eUI::UI_VELKARIS_BUYMONEYUI); }},
                  });
}

void fillRewardStrip(GameUI& window, engine::Node* strip, const engine::Node* cell,
                     const std::vector<VlkReward>& rewards, float maxWidth) {
    // Anything but a scroll view, null included, is left untouched.
    auto* view = dynamic_cast<engine::ui::ScrollView*>(strip);
    if (view == nullptr || cell == nullptr) {
        return;
    }
    view->removeAllChildren();
    const engine::Size size = cell->getContentSize();
    const float height = view->getContentSize().height;
    float x = 0;
    for (const VlkReward& reward : rewards) {
        engine::Node::Ptr slot = cell->clone();
        slot->setVisible(true);
        slot->setAnchorPoint({0, 0});
        slot->setPosition({x, (height - size.height) / 2});
        velkarisSetRewardItem(window, slot.get(), &reward);
        view->addChild(slot);
        x += size.width + kRewardGap;
    }
    // Takes off the gap added after the last cell. With three cells 100 wide and a gap of 10, x
    // ends at 330 and the content is 320.
    const float content = rewards.empty() ? 0 : x - kRewardGap;
    // The view shrinks to short content but never exceeds `maxWidth`: content 320 with a limit of
    // 250 gives a view of 250 that scrolls over 320. The view is sized first because the next line
    // reads its new width.
    view->setContentSize({std::min(content, maxWidth), height});
    view->setInnerContainerSize({std::max(content, view->getContentSize().width), height});
}

}  // namespace VelkarisViews
