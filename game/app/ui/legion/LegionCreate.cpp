/*
 * Runs the dialog in which a player founds a guild. `build` binds the layout and picks emblem 1,
 * `chooseEmblem` keeps the visible check mark and `iconId_` in step, and `create` checks the name
 * and the balance before it hands name and icon to `LegionMsg`. Sending the request does not close
 * the dialog; that is left to the `CLOSE_SEARCH_CREATE_UI` event.
 */
#include "app/ui/legion/LegionCreate.h"

#include "app/global/EventManager.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionMsg.h"

HG_REGISTER_WINDOW(LegionCreate);

void LegionCreate::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .name = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_name")),
        .checks = refsOf<engine::Node, kEmblems>([&binder](std::size_t k) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_check" + std::to_string(k + 1));
        }),
    };
    widgets_->name->setMaxLength(kNameCharacters);
    for (int emblem = 1; emblem <= kEmblems; ++emblem) {
        binder.onClick("//Image_icon" + std::to_string(emblem), [this, emblem] { chooseEmblem(emblem); });
    }
    binder.onClick("//Button_create", [this] { create(); });
    for (const char* button : {"//Button_close", "//Button_cancel"}) {
        binder.onClick(button, [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    }
    registEvent(EVT::CLOSE_SEARCH_CREATE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    // Has to come after `widgets_` is filled, because it switches the check marks.
    chooseEmblem(1);
}

void LegionCreate::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void LegionCreate::chooseEmblem(int emblem) {
    if (emblem < 1 || emblem > kEmblems) {
        return;
    }
    // The marks are stored from 0 while emblems count from 1, so emblem 2 shows `checks[1]` and
    // gives icon 2 * 100 + 1 = 201.
    for (int i = 1; i <= kEmblems; ++i) {
        DialogParts::setVisible(widgets_->checks[static_cast<std::size_t>(i - 1)], i == emblem);
    }
    // A new guild always has the ordinary border.
    iconId_ = static_cast<std::uint32_t>(emblem * 100 + 1);
}

void LegionCreate::create() {
    const std::string name = widgets_->name->getText();
    if (name.empty()) {
        GlobalFun::showErroTips("请输入名字");
        return;
    }
    if (GlobalFun::checkSpecialCharacters(name)) {
        GlobalFun::showErroTips("名字中包含非法字符");
        return;
    }
    // A balance of exactly 500 is enough; below it nothing is sent and the shortage window opens
    // instead.
    if (PlayerData::get().getUnbind() >= _CREATE_LEGION_NEED) {
        LegionMsg::createLegion(name, iconId_);
        return;
    }
    showUI(eUI::UI_ShopGoldNotEnough,
           ShopGoldNotEnoughUI::Args{.title = "礼券不足，请充值", .moneyType = RewardType::unbind});
}
