#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"

#include "app/global/helper/RewardEnums.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(ShopGoldNotEnoughUI);

namespace {

using DialogParts::find;

}  // namespace

void ShopGoldNotEnoughUI::init(const UIArgs& args) {
    GameUI::init(args);
    if (args.has(0)) {
        title_ = args.get<std::string>(0);
    }
    moneyType_ = DialogParts::integerArg(args, 1);
}

void ShopGoldNotEnoughUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    content_ = find<engine::Node>(root.get(), "Panel_Content");
    auto* title = find<engine::ui::Text>(find<engine::Node>(root.get(), "Panel_26"), "Label_title");
    auto* claim = find<engine::ui::Widget>(root.get(), "Button_02");
    auto* recharge = find<engine::ui::Widget>(root.get(), "Button_03");
    if (title_) {
        DialogParts::setText(title, *title_);
    }
    const bool diamonds = moneyType_ == RewardType::liquan;
    DialogParts::setVisible(claim, diamonds);
    DialogParts::setVisible(recharge, !diamonds);
    if (diamonds) {
        DialogParts::setText(title, kDiamondTitle);
    }
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_01"), [this] {
        if (content_ == nullptr) {
            close();
            return;
        }
        GlobalFun::closeMsgBoxAni(this, content_);
    });
    DialogParts::onClick(claim, [this] { leaveFor(eUI::UI_WUXIANZIYUAN_UI); });
    DialogParts::onClick(recharge, [this] { leaveFor(eUI::UI_CHARGE); });
}

void ShopGoldNotEnoughUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!popped_) {
        popped_ = true;
        GlobalFun::AttachMsgBoxAni(content_);
    }
}

void ShopGoldNotEnoughUI::leaveFor(eUI window) {
    showUI(window);
    close();
}
