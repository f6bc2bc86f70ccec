/*
 * Offers the player a way to get more of a currency that ran short. init stores the arguments and
 * build turns them into a title and one visible exit button, chosen by moneyType; that button
 * opens its window and closes this one, while the remaining button closes with the message box
 * animation.
 */
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"

#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(ShopGoldNotEnoughUI);

void ShopGoldNotEnoughUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void ShopGoldNotEnoughUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
    };
    auto* title = binder.need<engine::ui::Text>("//Panel_26//Label_title");
    if (args_.title) {
        title->setString(*args_.title);
    }
    // An absent moneyType compares unequal, so it counts as not diamonds. Both exits are bound and
    // just one is shown.
    const bool diamonds = args_.moneyType == RewardType::liquan;
    DialogParts::onClick(binder, "//Button_02", [this] {
        leaveFor(eUI::UI_WUXIANZIYUAN_UI);
    })->setVisible(diamonds);
    DialogParts::onClick(binder, "//Button_03", [this] { leaveFor(eUI::UI_CHARGE); })->setVisible(!diamonds);
    // Runs after the opener's title was set, so for diamonds the fixed text wins.
    if (diamonds) {
        title->setString(kDiamondTitle);
    }
    DialogParts::onClick(binder, "//Button_01",
                         [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
}

void ShopGoldNotEnoughUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!popped_) {
        popped_ = true;
        GlobalFun::AttachMsgBoxAni(widgets_->content);
    }
}

void ShopGoldNotEnoughUI::leaveFor(WindowId window) {
    showUI(window);
    close();
}
