/*
 * Keeps the opening arguments from init so that build can fill the shared box and onYes can find
 * the callback, which may be empty.
 */
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"

#include "app/ui/GameUI/UIFactory.h"

HG_REGISTER_WINDOW(CommonNewMessageBox);

void CommonNewMessageBox::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void CommonNewMessageBox::build() {
    bindBox(kLayout, "//ImageView_back", args_.text, args_.kind);
}

void CommonNewMessageBox::onYes() {
    if (args_.confirm) {
        args_.confirm();
    }
    closeAnimated();
}

void CommonNewMessageBox::onNo() {
    closeAnimated();
}
