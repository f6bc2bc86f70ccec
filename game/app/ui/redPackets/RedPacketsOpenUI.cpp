/*
 * Plays the opening of one packet, from the claim to the share. build fills in the giver from the
 * pool's current packet, starts listening for REDPACKETS_OPEN and then asks the pool to open the
 * packet. The event's amount goes to showReceive, which runs the animation, and finishOpening ends
 * it by setting opened_, after which a tap on the root closes the window.
 */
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
    w_ = Widgets{
        .openWind = binder.ref<engine::Node>("//Panel_openWind"),
        .close = binder.ref<engine::Node>("//Text_close"),
        .animation = binder.ref<engine::Node>("//ArmatureNode_open"),
        .reward = binder.ref<engine::ui::ImageView>("//Image_reward"),
        .rewardText = binder.ref<engine::ui::Text>("//Image_reward/Text_reward"),
        .sorry = binder.ref<engine::Node>("//Text_sorry"),
    };
    // The list's type is spelled out because the refs have different types and must all convert to
    // a plain node pointer.
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{w_->openWind, w_->close, w_->animation,
                                                                     w_->reward, w_->sorry}) {
        hidden->setVisible(false);
    }
    GlobalFun::BlinkAni(w_->close, 1);
    auto* root = binder.need<engine::ui::Widget>("//Panel_root");
    root->setTouchEnabled(true);
    root->addClickEventListener([this](engine::ui::Widget*) {
        if (opened_) {
            close();
        }
    });
    // With no current packet the icon and text keep what the layout gives them.
    if (const auto& packet = RedPacketsDataPool::getCurPacket()) {
        UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_heroIcon2"),
                            RedPacketsDataPool::headIconPath(packet->Icon), false);
        binder.need<engine::ui::Text>("//Text_des2")
            ->setString(gamedata::getConsStr(kGiverText, {packet->Name, packet->Charge}));
    }
    // Listen before asking, so that an answer cannot arrive ahead of its listener.
    registEvent([this](const evt::REDPACKETS_OPEN& open) { showReceive(open.receive); });
    RedPacketsDataPool::openPacket();
}

// Zero means no share: amount 0 shows the apology, while amount 25 shows the reward image with
// "25".
void RedPacketsOpenUI::showReceive(std::uint32_t amount) {
    w_->reward->setVisible(amount > 0);
    w_->sorry->setVisible(amount == 0);
    if (amount > 0) {
        w_->rewardText->setString(std::to_string(amount));
    }
    // An armature reports its own end through the callback; another kind of node is just shown for
    // kOpenSeconds. Both ways lead to finishOpening, without which the window would ignore taps.
    if (auto* effect = dynamic_cast<engine::Armature*>(w_->animation.get())) {
        GlobalFun::playerUIEffect(effect, 0, [this] { finishOpening(); });
        return;
    }
    w_->animation->setVisible(true);
    GlobalFun::delayPerform(
        w_->animation, [this] { finishOpening(); }, kOpenSeconds);
}

void RedPacketsOpenUI::finishOpening() {
    w_->animation->setVisible(false);
    w_->openWind->setVisible(true);
    w_->close->setVisible(true);
    opened_ = true;
}
