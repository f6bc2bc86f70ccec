#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"

#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(CommonUIMsBox);

void CommonUIMsBox::init(const UIArgs& args) {
    text_ = args.getOr<std::string>(0, "");
    kind_ = args.getOr<int>(1, 1);
    confirm_ = callbackArg(args, 2);
    cancel_ = callbackArg(args, 3);
}

void CommonUIMsBox::onAdd(GameScene& scene) {
    GameUI::onAdd(scene);
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    panel_ = GlobalFun::findUIObject<engine::Node>(root.get(), "//ImageView_145");
    auto* yes = GlobalFun::findUIObject<engine::ui::Button>(root.get(), "//Button_yes");
    auto* no = GlobalFun::findUIObject<engine::ui::Button>(root.get(), "//Button_no");
    auto* ok = GlobalFun::findUIObject<engine::ui::Button>(root.get(), "//Button_ok");
    if (auto* label = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Label_content")) {
        label->setString(text_);
    }
    if (auto* shownImage = GlobalFun::findUIObject<engine::Node>(root.get(), "//ImageView_no")) {
        shownImage->setVisible(true);
    }
    if (auto* hiddenImage = GlobalFun::findUIObject<engine::Node>(root.get(), "//Image_fq")) {
        hiddenImage->setVisible(false);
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
        no->setSwallowTouches(true);
    }
    GlobalFun::BindClickEventWithCtrl(yes, [this] { onYes(); });
    GlobalFun::BindClickEventWithCtrl(ok, [this] { onYes(); });
    GlobalFun::BindClickEventWithCtrl(no, [this] { onNo(); });
}

void CommonUIMsBox::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(panel_);
}

void CommonUIMsBox::onYes() {
    if (panel_ == nullptr) {
        close();
        if (confirm_) {
            confirm_();
        }
        return;
    }
    GlobalFun::closeMsgBoxAni(this, panel_, confirm_);
}

void CommonUIMsBox::onNo() {
    if (cancel_) {
        const UICallback cancel = cancel_;
        cancel();
        close();
        return;
    }
    if (panel_ == nullptr) {
        close();
        return;
    }
    GlobalFun::closeMsgBoxAni(this, panel_);
}
