#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"

#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(CommonNewMessageBox);

void CommonNewMessageBox::init(const UIArgs& args) {
    text_ = args.getOr<std::string>(0, "");
    kind_ = args.getOr<int>(1, 1);
    confirm_ = callbackArg(args, 2);
}

void CommonNewMessageBox::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    panel_ = GlobalFun::findUIObject<engine::Node>(root.get(), "//ImageView_back");
    auto* yes = GlobalFun::findUIObject<engine::ui::Widget>(root.get(), "//Button_yes");
    auto* no = GlobalFun::findUIObject<engine::ui::Widget>(root.get(), "//Button_no");
    auto* ok = GlobalFun::findUIObject<engine::ui::Widget>(root.get(), "//Button_ok");
    if (auto* label = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Label_content")) {
        label->setString(text_);
    }
    const bool twoButtons = kind_ == 2;
    if (ok != nullptr) {
        ok->setVisible(!twoButtons);
    }
    if (yes != nullptr) {
        yes->setVisible(twoButtons);
    }
    if (no != nullptr) {
        no->setVisible(twoButtons);
    }
    const auto confirm = [this] {
        if (confirm_) {
            confirm_();
        }
        closeAnimated();
    };
    GlobalFun::BindClickEventWithCtrl(yes, confirm);
    GlobalFun::BindClickEventWithCtrl(ok, confirm);
    GlobalFun::BindClickEventWithCtrl(no, [this] { closeAnimated(); });
}

void CommonNewMessageBox::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(panel_);
}

void CommonNewMessageBox::closeAnimated() {
    if (panel_ == nullptr) {
        close();
        return;
    }
    GlobalFun::closeMsgBoxAni(this, panel_);
}
