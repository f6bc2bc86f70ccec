#include "app/ui/common/NoticeLayer.h"

#include "app/ui/UIFactory.h"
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
    kind_ = args.getOr<int>(0, 1);
    text_ = args.getOr<std::string>(1, "");
}

void NoticeLayer::build() {
    const engine::Node::Ptr layout = GlobalFun::loadUI(kLayout);
    if (!layout) {
        return;
    }
    addCCNode(layout);
    const engine::Node* panel = GlobalFun::findUIObject<engine::Node>(layout.get(), "//Panel_18");
    top_ = GlobalFun::findUIObject<engine::ui::Layout>(panel, "Panel_Top");
    banner_ = GlobalFun::findUIObject<engine::ui::ImageView>(panel, "Image_Spindle");
    bannerText_ = GlobalFun::findUIObject<engine::ui::Layout>(banner_, "Panel_Bg");
    if (top_ == nullptr || banner_ == nullptr || bannerText_ == nullptr) {
        return;
    }
    if (kind_ == 2) {
        top_->setVisible(false);
        banner_->setVisible(true);
        banner_->setScale(0);
        std::weak_ptr<GameUI> weak = weak_from_this();
        banner_->runAction(engine::Sequence::create(engine::ScaleTo::create(kBannerSeconds, 1),
                                                    engine::CallFunc::create([weak] {
                                                        if (const auto self = weak.lock()) {
                                                            static_cast<NoticeLayer&>(*self).AniFinish();
                                                        }
                                                    })));
        return;
    }
    top_->setVisible(true);
    banner_->setVisible(false);
    AniFinish();
}

void NoticeLayer::AniFinish() {
    engine::Node* host = kind_ == 2 ? static_cast<engine::Node*>(bannerText_) : top_;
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
    x_ = bannerText_->getContentSize().width;
    richText_->setPosition(x_, 6);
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
    x_ -= kSpeed * static_cast<float>(scale > 0 ? dt / scale : dt);
    richText_->setPosition(x_, 0);
    if (x_ < -width_) {
        frameNode->unschedule(update_);
        update_ = 0;
        std::weak_ptr<GameUI> weak = weak_from_this();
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
    if (kind_ != 2 || banner_ == nullptr) {
        RunClose();
        return;
    }
    std::weak_ptr<GameUI> weak = weak_from_this();
    banner_->runAction(
        engine::Sequence::create(engine::FadeOut::create(kBannerSeconds), engine::CallFunc::create([weak] {
                                     if (const auto self = weak.lock()) {
                                         static_cast<NoticeLayer&>(*self).RunClose();
                                     }
                                 })));
}

void NoticeLayer::RunClose() {
    close();
}
