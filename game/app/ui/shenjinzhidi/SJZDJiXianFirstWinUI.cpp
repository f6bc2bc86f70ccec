/*
 * Fills the reward window for one won position and closes it on a touch. The position comes in
 * through init and picks the table row that build draws, so init has to store it before build
 * runs. dismiss plays the closing animation and passes on the event that tells listeners to redraw
 * their reward mark.
 */
#include "app/ui/shenjinzhidi/SJZDJiXianFirstWinUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDEvents.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(SJZDJiXianFirstWinUI);
HG_WINDOW_SAMPLE(SJZDJiXianFirstWinUI, [] { return UIArgs::of(SJZDJiXianFirstWinUI::Args{.position = 1}); });

void SJZDJiXianFirstWinUI::init(const UIArgs& args) {
    GameUI::init(args);
    position_ = readArgs<Args>(args).position;
}

void SJZDJiXianFirstWinUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Label_continue"));
    binder.onClick("//Panel_bg", [this] { dismiss(); });
    binder.onClick("//Panel_content", [this] { dismiss(); });
    const SjzdJxtzRow* row = SJZDData::get().getDataWithPos(position_);
    // The click handlers are bound above, so without a row the window keeps the layout's own texts
    // and pictures but can still be closed.
    if (row == nullptr) {
        engine::log::error("SJZDJiXianFirstWinUI: no sjzdjxtz row for position {}", position_);
        return;
    }
    if (row->monsterCfg) {
        binder.need<engine::ui::Text>("//Label_bossName")->setString(row->monsterCfg->name);
        binder.need<engine::ui::ImageView>("//Image_boss")
            ->loadTexture(GlobalFun::getKnightPictureByModelID(row->monsterCfg->modelID));
    }
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::sw, 0);
    // Turns a colour of 1 to 8 into an array index of 0 to 7. The clamp keeps other values inside
    // the arrays: 0 gives index 0 and 12 gives index 7.
    const auto quality = static_cast<std::size_t>(std::clamp<std::int64_t>(info.color, 1, 8) - 1);
    binder.need<engine::ui::ImageView>("//Image_rewardBg")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    binder.need<engine::ui::ImageView>("//Image_rewardIcon")->loadTexture(info.icon);
    binder.need<engine::ui::ImageView>("//Image_rewardFrame")
        ->loadTexture(GlobalFun::getQuilityBorder(info.color));
    auto* text = binder.need<engine::ui::Text>("//Label_reward");
    text->setString(std::to_string(row->winget1) + info.name);
    const auto colour = GlobaVar::COLOR_ARRAY[quality];
    text->setTextColor({colour.r, colour.g, colour.b, 255});
}

void SJZDJiXianFirstWinUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void SJZDJiXianFirstWinUI::dismiss() {
    // Both panels lead here, so a second touch during the animation would otherwise start it again
    // and send the event twice.
    if (closing_) {
        return;
    }
    closing_ = true;
    // The event goes in as a callback, so it is sent when the closing helper calls back and not at
    // the touch.
    GlobalFun::closeMsgBoxAni(this, widgets_->content,
                              [] { EventManager::sendEvent(EVT::JXTZ_UPDATE_TWINREWARD_STATUS); });
}
