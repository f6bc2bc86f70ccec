/*
 * Builds on the shared message box with two callbacks: confirm is handed to the closing animation,
 * while cancel runs before an immediate close.
 */
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"

#include "app/ui/GameUI/UIFactory.h"

HG_REGISTER_WINDOW(CommonUIMsBox);

void CommonUIMsBox::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void CommonUIMsBox::build() {
    WidgetBinder binder = bindBox(kLayout, "//ImageView_145", args_.text, args_.kind);
    binder.need<engine::Node>("//ImageView_no")->setVisible(true);
    binder.need<engine::Node>("//Image_fq")->setVisible(false);
    noButton().setSwallowTouches(true);
}

void CommonUIMsBox::onYes() {
    closeAnimated(args_.confirm);
}

void CommonUIMsBox::onNo() {
    if (args_.cancel) {
        // A local copy stays alive even if args_ changes while the callback runs.
        const UICallback cancel = args_.cancel;
        cancel();
        close();
        return;
    }
    closeAnimated();
}
