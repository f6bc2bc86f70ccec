#include "app/ui/redPackets/RedPacketsTipsUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/redPackets/RedPacketsEvents.h"

#include "engine/actions/Actions.h"

HG_REGISTER_WINDOW(RedPacketsTipsUI);

void RedPacketsTipsUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    panel_ = binder.need<engine::Node>("//Panel_tips");
    text_ = binder.need<engine::ui::Text>("//Text_tips");
    panel_->setVisible(false);
    start_ = panel_->getPosition();
    registEvent([this](const evt::REDPACKETS_TIPS& tip) { showTips(tip.text); });
}

void RedPacketsTipsUI::showTips(const std::string& text) {
    text_->setString(text);
    panel_->stopAllActions();
    panel_->setPosition(start_);
    panel_->setVisible(true);
    panel_->setOpacity(0);
    panel_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kFadeSeconds, {0, kRise}),
                              engine::FadeIn::create(kFadeSeconds)),
        engine::DelayTime::create(kStaySeconds),
        engine::Spawn::create(engine::MoveTo::create(kFadeSeconds, {start_.x, start_.y + 2 * kRise}),
                              engine::FadeOut::create(kFadeSeconds)),
        engine::Hide::create()));
}
