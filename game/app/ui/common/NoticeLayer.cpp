/*
 * Runs one line of text from right to left and then closes the window. `init` stores the kind and
 * text, and `build` picks the strip, which starts the run at once, or the banner, which starts it
 * when its growing action ends. `AniFinish` creates the text and schedules `Update` for each
 * frame; when the text has left the area, `runOver` follows and `RunClose` ends it. The delayed
 * callbacks hold weak references, so they do nothing once the window is gone.
 */
#include "app/ui/common/NoticeLayer.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"

HG_REGISTER_WINDOW(NoticeLayer);

std::string NoticeLayer::noticeMarkup(const std::string& text) {
    if (text.find("color=") != std::string::npos) {
        return text;
    }
    // Plain text may come from a player: escaped, it can only ever be one white run.
    return "<font size=\"22\" color=\"FFFFFF\"> " + SafeMarkup::escape(text) + "</font>";
}

void NoticeLayer::init(const UIArgs& args) {
    GameUI::init(args);
    Args request = readArgs<Args>(args);
    kind_ = request.kind;
    text_ = std::move(request.text);
}

void NoticeLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .top = binder.ref<engine::ui::Layout>("//Panel_18/Panel_Top"),
        .banner = binder.ref<engine::ui::ImageView>("//Panel_18/Image_Spindle"),
        .bannerText = binder.ref<engine::ui::Layout>("//Panel_18/Image_Spindle/Panel_Bg"),
    };
    if (kind_ == 2) {
        widgets_->top->setVisible(false);
        widgets_->banner->setVisible(true);
        widgets_->banner->setScale(0);
        std::weak_ptr<GameUI> weak = weak_from_this();
        widgets_->banner->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kBannerSeconds, 1), engine::CallFunc::create([weak] {
                if (const auto self = weak.lock()) {
                    static_cast<NoticeLayer&>(*self).AniFinish();
                }
            })));
        return;
    }
    widgets_->top->setVisible(true);
    widgets_->banner->setVisible(false);
    AniFinish();
}

void NoticeLayer::AniFinish() {
    // Kind 2 runs in the banner; any other kind is treated as the top strip, as in `build` and
    // `runOver`.
    engine::Node* host = kind_ == 2 ? static_cast<engine::Node*>(widgets_->bannerText) : widgets_->top;
    if (host == nullptr) {
        return;
    }
    if (richText_) {
        richText_->removeFromParent();
    }
    richText_ = engine::ui::RichText::create();
    richText_->setAnchorPoint({0, 0});
    SafeMarkup::setString(*richText_, noticeMarkup(text_));
    host->addChild(richText_);
    // The run starts at the width of the banner's text panel for both kinds, the top strip
    // included.
    x_ = widgets_->bannerText->getContentSize().width;
    richText_->setPosition(x_, 6);
    // Measured only after the markup is set, since `Update` ends the run by this width.
    width_ = richText_->getLaidOutSize().width;
    std::weak_ptr<GameUI> weak = weak_from_this();
    update_ = frameNode->scheduleUpdate([weak](double dt) {
        if (const auto self = weak.lock()) {
            static_cast<NoticeLayer&>(*self).Update(dt);
        }
    });
}

void NoticeLayer::Update(double dt) {
    const double scale = engine::Director::get().scheduler().getTimeScale();
    // `dt` is scaled time, so dividing by the scale gives real time: at scale 2 a `dt` of 0.04 is
    // 0.02 real seconds and moves the text 1.2 points. A scale of zero or less takes `dt` as it
    // is, which avoids a division by zero.
    x_ -= kSpeed * static_cast<float>(scale > 0 ? dt / scale : dt);
    richText_->setPosition(x_, 0);
    // `x_` is the text's left edge, so the text is out once its whole width lies below zero: 300
    // points of text starting at 500 travel 800, a little over 13 seconds.
    if (x_ < -width_) {
        frameNode->unschedule(update_);
        update_ = 0;
        std::weak_ptr<GameUI> weak = weak_from_this();
        // `runOver` is put off to a scheduler callback of its own, so the window does not close
        // from inside its own `Update`.
        frameNode->scheduleOnce(
            [weak] {
                if (const auto self = weak.lock()) {
                    static_cast<NoticeLayer&>(*self).runOver();
                }
            },
            0);
    }
}

void NoticeLayer::runOver() {
    if (kind_ != 2 || !widgets_) {
        RunClose();
        return;
    }
    std::weak_ptr<GameUI> weak = weak_from_this();
    widgets_->banner->runAction(
        engine::Sequence::create(engine::FadeOut::create(kBannerSeconds), engine::CallFunc::create([weak] {
                                     if (const auto self = weak.lock()) {
                                         static_cast<NoticeLayer&>(*self).RunClose();
                                     }
                                 })));
}

void NoticeLayer::RunClose() {
    close();
}
