#include "app/ui/legion/LegionCreate.h"

#include "app/global/EventManager.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionMsg.h"

HG_REGISTER_WINDOW(LegionCreate);

void LegionCreate::build() {
    WidgetBinder binder = bindLayout(kLayout);
    content_ = binder.need<engine::Node>("//Panel_content");
    name_ = GlobalFun::replaceTextField(binder.need<engine::ui::Widget>("//TextField_name"));
    if (name_ != nullptr) {
        name_->setMaxLength(kNameCharacters);
    }
    for (int emblem = 1; emblem <= kEmblems; ++emblem) {
        const std::string n = std::to_string(emblem);
        binder.onClick("//Image_icon" + n, [this, emblem] { chooseEmblem(emblem); });
        checks_[static_cast<std::size_t>(emblem - 1)] = binder.need<engine::Node>("//Image_check" + n);
    }
    binder.onClick("//Button_create", [this] { create(); });
    for (const char* button : {"//Button_close", "//Button_cancel"}) {
        binder.onClick(button, [this] { GlobalFun::closeMsgBoxAni(this, content_); });
    }
    registEvent(EVT::CLOSE_SEARCH_CREATE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    chooseEmblem(1);
}

void LegionCreate::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(content_);
}

void LegionCreate::chooseEmblem(int emblem) {
    if (emblem < 1 || emblem > kEmblems) {
        return;
    }
    for (int i = 1; i <= kEmblems; ++i) {
        DialogParts::setVisible(checks_[static_cast<std::size_t>(i - 1)], i == emblem);
    }
    // A new guild always has the ordinary border.
    iconId_ = static_cast<std::uint32_t>(emblem * 100 + 1);
}

void LegionCreate::create() {
    const std::string name = name_ != nullptr ? name_->getText() : std::string();
    if (name.empty()) {
        GlobalFun::showErroTips("请输入名字");
        return;
    }
    if (GlobalFun::checkSpecialCharacters(name)) {
        GlobalFun::showErroTips("名字中包含非法字符");
        return;
    }
    if (PlayerData::get().getUnbind() >= _CREATE_LEGION_NEED) {
        LegionMsg::createLegion(name, iconId_);
        return;
    }
    showUI(eUI::UI_ShopGoldNotEnough,
           ShopGoldNotEnoughUI::Args{.title = "礼券不足，请充值", .moneyType = RewardType::unbind});
}
