/*
 * Shows a slider puzzle in which a cut-out piece of the background has to be moved over a hole.
 * Dragging moves the piece, and letting go compares it with the hole: a fit reports a pass, a miss
 * puts everything back for another try. The time comes from `OnLineCheckData`, whose ticks arrive
 * in `onTime`, and reaching zero reports a failure. Both endings set `done_`, so one window
 * reports one outcome.
 */
#include "app/ui/onlineCheck/OnLineCheckUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/onlineCheck/OnLineCheckData.h"

#include "engine/base/Clock.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

HG_REGISTER_WINDOW(OnLineCheckUI);

namespace {

constexpr std::int64_t kTextCountdown = 168005;
constexpr const char* kPassTip = "验证成功！";
constexpr const char* kStencil = "online/ui_yanzheng_pingtu_xinghzuang.png";
constexpr int kBackgrounds = 6;
constexpr float kStencilAlpha = 0.5f;

}  // namespace

void OnLineCheckUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .bg = binder.ref<engine::ui::ImageView>("//Image_bg"),
        .hole = binder.ref<engine::ui::ImageView>("//Image_end"),
        .piece = binder.ref<engine::ui::ImageView>("//Image_star"),
        .slider = binder.ref<engine::ui::Slider>("//Slider"),
        .hint = binder.ref<engine::ui::Text>("//Text_zhi"),
    };
    engine::ui::Widget* richPanel = binder.need<engine::ui::Widget>("//richPanel");

    widgets_->bg->loadTexture("online/ui_yanzheng_0" +
                              std::to_string(engine::Random::intBetween(1, kBackgrounds)) + ".png");
    // The hole is placed before the piece is cut, because the cut-out below is taken from its
    // position.
    widgets_->hole->setPositionX(static_cast<float>(engine::Random::intBetween(kHoleLeast, kHoleMost)));
    // Kept as the zero point of the slide and as the place a missed piece returns to.
    startX_ = widgets_->piece->getPosition().x;

    // The piece shows the part of the background under the hole, cut out in the stencil's shape.
    auto cut = engine::ui::ClippingNode::create();
    auto stencil = engine::ui::Sprite::create();
    stencil->setTexture(kStencil);
    stencil->setContentSize(widgets_->piece->getContentSize());
    cut->setStencil(stencil);
    cut->setAlphaThreshold(kStencilAlpha);
    auto under = engine::ui::Sprite::create();
    // Uses the texture the background has just loaded, so the piece matches whichever picture was
    // drawn.
    under->setTexture(widgets_->bg->getRenderFile());
    under->setAnchorPoint({0, 0});
    // Shifts the picture back by the hole's position: with the hole at (300, 100) it sits at
    // (-300, -100), which brings the background's point (300, 100) to the origin of the cut.
    under->setPosition(-widgets_->hole->getPosition().x, -widgets_->hole->getPosition().y);
    cut->addChild(under);
    widgets_->piece->addChild(cut);

    countdown_ = engine::ui::RichText::create();
    countdown_->ignoreContentAdaptWithSize(false);
    countdown_->setContentSize({272, 89});
    richPanel->addChild(countdown_);
    // Shows 59 at once, the same value the first tick will send.
    showCountdown(OnLineCheckData::kAnswerSeconds - 1);

    widgets_->slider->setPercent(0);
    widgets_->slider->addEventListener([this](engine::ui::Slider* slider, engine::ui::SliderEventType type) {
        if (type == engine::ui::SliderEventType::PercentChanged) {
            slideTo(slider->getPercent());
        } else if (type == engine::ui::SliderEventType::SlideBallUp ||
                   type == engine::ui::SliderEventType::SlideBallCancel) {
            release();
        }
    });
    registMember<&OnLineCheckUI::onTime>();
}

void OnLineCheckUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    widgets_->hint->setVisible(true);
    // Started on show, when the widgets and the tick handler from `build` are already in place.
    OnLineCheckData::get().startTimer();
}

float OnLineCheckUI::holeX() const {
    return widgets_->hole->getPosition().x;
}

float OnLineCheckUI::pieceX() const {
    return widgets_->piece->getPosition().x;
}

void OnLineCheckUI::slideTo(float percent) {
    widgets_->hint->setVisible(false);
    // Stops the piece near the right edge whatever the slider says: a background 600 wide and a
    // piece 100 wide give 600 - 50 + 5 = 555.
    const float furthest =
        widgets_->bg->getContentSize().width - widgets_->piece->getContentSize().width / 2 + 5;
    widgets_->piece->setPositionX(std::min(startX_ + kTravelPerPercent * percent, furthest));
}

void OnLineCheckUI::release() {
    if (done_) {
        return;
    }
    const int at = engine::saturatingWhole<int>(pieceX());
    // Compared in whole units, and a distance of exactly `kFit` still passes.
    if (std::abs(static_cast<int>(holeX()) - at) <= kFit) {
        // Set before sending and closing, so that a later tick or release cannot report a second
        // outcome.
        done_ = true;
        sendOnlineCheckAnswer(true);
        close();
        GlobalFun::showErroTips(kPassTip);
        return;
    }
    // A miss is not reported to the server; the player may try again until the time runs out.
    widgets_->slider->setPercent(0);
    widgets_->hint->setVisible(true);
    widgets_->piece->setPositionX(startX_);
}

void OnLineCheckUI::onTime(const evt::ONLINE_UPDATE_TIME& time) {
    if (done_) {
        return;
    }
    showCountdown(time.seconds);
    // Zero is the only way to fail, and it closes the window even in the middle of a slide.
    if (time.seconds <= 0) {
        done_ = true;
        sendOnlineCheckAnswer(false);
        close();
    }
}

void OnLineCheckUI::showCountdown(int seconds) {
    countdownText_ = GlobalFun::getConsStr(kTextCountdown, seconds);
    // Elements are appended, so the previous second's text has to be removed first.
    countdown_->clearElements();
    countdown_->pushBackElement(
        engine::ui::RichElement::makeText(0, {255, 255, 255}, 255, countdownText_, "", 24));
}
