/*
 * Plays one announcement on a hidden panel for each REDPACKETS_TIPS event. build() hides the panel
 * and saves its laid-out position, and showTips() starts from that position, so a notice that
 * arrives in mid-animation restarts the movement instead of adding to it.
 */
#include "app/ui/redPackets/RedPacketsTipsUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/redPackets/RedPacketsEvents.h"

#include "engine/actions/Actions.h"

HG_REGISTER_WINDOW(RedPacketsTipsUI);

void RedPacketsTipsUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_tips"),
        .text = binder.ref<engine::ui::Text>("//Text_tips"),
    };
    widgets_->panel->setVisible(false);
    start_ = widgets_->panel->getPosition();
    registEvent([this](const evt::REDPACKETS_TIPS& tip) { showTips(tip.text); });
}

void RedPacketsTipsUI::showTips(const std::string& text) {
    widgets_->text->setString(text);
    // Stopping comes before the resets: a move or fade still running would go on changing the
    // panel alongside the new sequence.
    widgets_->panel->stopAllActions();
    widgets_->panel->setPosition(start_);
    widgets_->panel->setVisible(true);
    widgets_->panel->setOpacity(0);
    widgets_->panel->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kFadeSeconds, {0, kRise}),
                              engine::FadeIn::create(kFadeSeconds)),
        engine::DelayTime::create(kStaySeconds),
        engine::Spawn::create(engine::MoveTo::create(kFadeSeconds, {start_.x, start_.y + 2 * kRise}),
                              engine::FadeOut::create(kFadeSeconds)),
        engine::Hide::create()));
}
