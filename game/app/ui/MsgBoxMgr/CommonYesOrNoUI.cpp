#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"

#include "app/ui/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/base/Crash.h"
#include "engine/ui/Button.h"

HG_REGISTER_WINDOW(CommonYesOrNoUI);

void CommonYesOrNoUI::init(const UIArgs& args) {
    text_ = args.getOr<std::string>(0, "");
    if (!args.has(1) || !args.has(2)) {
        throw engine::ScriptError("CommonYesOrNoUI needs both button records");
    }
    first_ = args.get<Button>(1);
    second_ = args.get<Button>(2);
    first_.callback = wrap(std::move(first_.callback));
    second_.callback = wrap(std::move(second_.callback));
    closeOnBackground_ = args.getOr<bool>(3, true);
    if (args.has(4)) {
        background_ = args.get<Action>(4);
        background_->callback = wrap(std::move(background_->callback));
    }
}

UICallback CommonYesOrNoUI::wrap(UICallback callback) {
    return [this, callback = std::move(callback)] {
        if (callback) {
            callback();
        }
        closeAnimated();
    };
}

void CommonYesOrNoUI::closeAnimated() {
    if (panel_ == nullptr) {
        close();
        return;
    }
    GlobalFun::closeMsgBoxAni(this, panel_);
}

void CommonYesOrNoUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    panel_ = GlobalFun::findUIObject<engine::Node>(root.get(), "//Image_content");
    auto* background = GlobalFun::findUIObject<engine::ui::Widget>(root.get(), "//Panel_Root");
    desc_ = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Text_desc");
    firstButton_ = GlobalFun::findUIObject<engine::ui::Button>(root.get(), "//Button_1");
    secondButton_ = GlobalFun::findUIObject<engine::ui::Button>(root.get(), "//Button_2");
    UIExtends::onClicked(background, [this](engine::ui::Widget*) {
        if (background_) {
            background_->callback();
        } else if (closeOnBackground_) {
            closeAnimated();
        }
    });
    UIExtends::onClicked(firstButton_, [this](engine::ui::Widget*) { first_.callback(); });
    UIExtends::onClicked(secondButton_, [this](engine::ui::Widget*) { second_.callback(); });
}

void CommonYesOrNoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (desc_ != nullptr) {
        desc_->setString(text_);
    }
    if (firstButton_ != nullptr) {
        firstButton_->setTitleText(first_.text);
    }
    if (secondButton_ != nullptr) {
        secondButton_->setTitleText(second_.text);
    }
    GlobalFun::AttachMsgBoxAni(panel_);
}
