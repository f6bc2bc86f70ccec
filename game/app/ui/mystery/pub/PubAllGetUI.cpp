/*
 * Builds a scrollable reward list by cloning one hidden template cell for each reward passed in
 * the arguments. The arguments have to be stored by `init` before `build` reads them, and `onShow`
 * needs the widgets that `build` binds. Layout is computed by hand: `rowsFor` fixes the inner
 * height, and cells are placed from the top row down.
 */
#include "app/ui/mystery/pub/PubAllGetUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(PubAllGetUI);

// Integer division rounded up, then raised to two: 9 rewards give (9 + 3) / 4 = 3 rows, while 0 to
// 8 give 2.
std::size_t PubAllGetUI::rowsFor(std::size_t rewards) {
    return std::max<std::size_t>(2, (rewards + kPerRow - 1) / kPerRow);
}

void PubAllGetUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void PubAllGetUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .base = binder.ref<engine::Node>("//Panel_main"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close1", [this] { close(); });
    binder.need<engine::ui::Text>("//Text_str")->setString(kText);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_title"), kTitle, true);
    auto* scroll = binder.need<engine::ui::ScrollView>("//ScrollView_scroll");
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    // The template stays hidden for good, and its clones start hidden too, hence the
    // `setVisible(true)` on each one.
    model->setVisible(false);
    const engine::Size view = scroll->getContentSize();
    // Two rows fill the view exactly, so the two-row minimum keeps the inner container from being
    // shorter than the view.
    const float rowHeight = view.height / 2;
    const std::size_t rows = rowsFor(args_.rewards.size());
    const float height = rowHeight * static_cast<float>(rows);
    scroll->setInnerContainerSize({view.width, height});
    const float cellWidth = view.width / static_cast<float>(kPerRow);
    for (std::size_t i = 0; i < args_.rewards.size(); ++i) {
        const pkt::OneReward& reward = args_.rewards[i];
        engine::Node::Ptr cell = model->clone();
        cell->setVisible(true);
        cell->setAnchorPoint({0, 0});
        const auto row = static_cast<float>(i / kPerRow);
        const auto column = static_cast<float>(i % kPerRow);
        // The origin is at the bottom left, so rows count down from the full height. With 9
        // rewards (3 rows), index 5 is row 1, column 1 and sits at y = 3h - 2h = h; index 8 lands
        // at y = 0.
        cell->setPosition({column * cellWidth, height - (row + 1) * rowHeight});
        WidgetBinder parts = binderFor(*cell, std::string(kLayout) + " reward");
        DialogParts::paintReward({parts.need<engine::ui::ImageView>("//Panel_icon/Image_iconbg"),
                                  parts.need<engine::ui::ImageView>("//Panel_icon/Image_icon"),
                                  parts.need<engine::ui::ImageView>("//Panel_icon/Image_color")},
                                 parts.need<engine::ui::Text>("//Panel_icon/Text_num"), reward.RewardType,
                                 reward.defineid, reward.count, false);
        const DialogParts::ItemLook look = DialogParts::lookOf(reward.RewardType, reward.defineid);
        engine::ui::Text* name = parts.need<engine::ui::Text>("//Text_name");
        DialogParts::paintName(name, look.name, look.color);
        name->enableOutline({0, 0, 0, 255});
        scroll->addChild(cell);
    }
    scroll->jumpToTop();
}

void PubAllGetUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->base);
}
