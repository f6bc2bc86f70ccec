/*
 * Shows a text with either one OK button or a yes and no pair. init reads the arguments that build
 * needs for the text, buttons and label pictures. All three buttons go through finish, which plays
 * the closing animation and then runs the chosen callback.
 */
#include "app/ui/dragonlegend/DragonConfirmBox.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(confirmMsBox);

void confirmMsBox::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void confirmMsBox::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//ImageView_145"),
    };
    binder.need<engine::ui::Text>("//Label_content")->setString(args_.text);
    auto* yes = binder.onClick<engine::ui::Button>("//Button_yes", [this] { finish(args_.confirm); });
    auto* no = binder.onClick<engine::ui::Button>("//Button_no", [this] { finish(args_.cancel); });
    auto* ok = binder.onClick<engine::ui::Button>("//Button_ok", [this] { finish(args_.confirm); });
    // Any kind other than 2 gets the single OK button, which shares its callback with yes.
    const bool twoButtons = args_.kind == 2;
    yes->setVisible(twoButtons);
    no->setVisible(twoButtons);
    ok->setVisible(!twoButtons);
    no->loadTextureNormal("common/btn_blue_small.png");
    relabel(ok, args_.ok);
    relabel(yes, args_.yes);
    relabel(no, args_.no);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void confirmMsBox::relabel(engine::ui::Button* button, const std::string& picture) {
    if (picture.empty()) {
        return;
    }
    button->setTitleText("");
    // The old children are hidden before the picture is added; afterwards the loop would hide the
    // new label too.
    for (const engine::Node::Ptr& child : button->getChildren()) {
        child->setVisible(false);
    }
    auto label = engine::ui::ImageView::create(picture);
    label->setName("Image_label");
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition({button->getContentSize().width / 2, button->getContentSize().height / 2});
    button->addChild(label);
}

void confirmMsBox::finish(const UICallback& then) {
    if (closing_) {
        return;
    }
    // Further presses during the animation are ignored, so only the first button's callback runs.
    closing_ = true;
    // The callback is captured by copy, because then refers to a member of the window that is
    // being closed.
    GlobalFun::closeMsgBoxAni(this, widgets_->panel, [then] {
        if (then) {
            then();
        }
    });
}
