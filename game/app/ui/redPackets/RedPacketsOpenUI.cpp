#include "app/ui/redPackets/RedPacketsOpenUI.h"

#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"
#include "app/ui/redPackets/RedPacketsEvents.h"

#include "engine/armature/Armature.h"

HG_REGISTER_WINDOW(RedPacketsOpenUI);

void RedPacketsOpenUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_.openWind = binder.need<engine::Node>("//Panel_openWind");
    w_.close = binder.need<engine::Node>("//Text_close");
    w_.animation = binder.need<engine::Node>("//ArmatureNode_open");
    w_.reward = binder.need<engine::ui::ImageView>("//Image_reward");
    w_.rewardText = binder.need<engine::ui::Text>("//Image_reward/Text_reward");
    w_.sorry = binder.need<engine::Node>("//Text_sorry");
    for (engine::Node* hidden :
         {w_.openWind, w_.close, w_.animation, static_cast<engine::Node*>(w_.reward), w_.sorry}) {
        hidden->setVisible(false);
    }
    GlobalFun::BlinkAni(w_.close, 1);
    auto* root = binder.need<engine::ui::Widget>("//Panel_root");
    root->setTouchEnabled(true);
    root->addClickEventListener([this](engine::ui::Widget*) {
        if (opened_) {
            close();
        }
    });
    if (const auto& packet = RedPacketsDataPool::getCurPacket()) {
        UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_heroIcon2"),
                            RedPacketsDataPool::headIconPath(packet->Icon), false);
        binder.need<engine::ui::Text>("//Text_des2")
            ->setString(gamedata::getConsStr(kGiverText, {packet->Name, packet->Charge}));
    }
    registEvent([this](const evt::REDPACKETS_OPEN& open) { showReceive(open.receive); });
    RedPacketsDataPool::openPacket();
}

void RedPacketsOpenUI::showReceive(std::uint32_t amount) {
    w_.reward->setVisible(amount > 0);
    w_.sorry->setVisible(amount == 0);
    if (amount > 0) {
        w_.rewardText->setString(std::to_string(amount));
    }
    if (auto* effect = dynamic_cast<engine::Armature*>(w_.animation)) {
        GlobalFun::playerUIEffect(effect, 0, [this] { finishOpening(); });
        return;
    }
    w_.animation->setVisible(true);
    GlobalFun::delayPerform(
        w_.animation, [this] { finishOpening(); }, kOpenSeconds);
}

void RedPacketsOpenUI::finishOpening() {
    w_.animation->setVisible(false);
    w_.openWind->setVisible(true);
    w_.close->setVisible(true);
    opened_ = true;
}
