/*
 * Keeps one tips window whose text can change while it is open. showWaitingTips is the way in: it
 * updates the open window or opens a new one.
 */
#include "app/ui/MsgBoxMgr/WaitingTips.h"

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "engine/ui/Layout.h"

HG_REGISTER_WINDOW(WaitingTips);

void WaitingTips::init(const UIArgs& args) {
    showMsg = readArgs<Args>(args).text;
}

void WaitingTips::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{.Label_content = binder.ref<engine::ui::Text>("//Text_1")};
    setTips(showMsg);
    // Takes the touches, so that they do not reach what lies under the tips.
    auto catcher = engine::ui::Layout::create();
    catcher->setName("Panel_touchCatcher");
    catcher->setTouchEnabled(true);
    addCCNode(catcher);
}

void WaitingTips::onShow(const UIArgs&) {}

void WaitingTips::setTips(const std::string& text) {
    // Stored as well as shown, so text() matches the label.
    showMsg = text;
    widgets_->Label_content->setString(text);
}

void showWaitingTips(const std::string& text) {
    GameScene* scene = GameScene::current();
    // Without a running scene the text is dropped.
    if (scene == nullptr) {
        return;
    }
    if (const auto open = scene->getUIAs<WaitingTips>(eUI::UI_WAITINGTIPS)) {
        open->setTips(text);
        return;
    }
    openWindow(eUI::UI_WAITINGTIPS, WaitingTips::Args{.text = text});
}
