#include "app/ui/MsgBoxMgr/WaitingTips.h"

#include "app/scene/GameScene.h"
#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/base/Director.h"
#include "engine/ui/Layout.h"

HG_REGISTER_WINDOW(WaitingTips);

void WaitingTips::init(const UIArgs& args) {
    showMsg = args.getOr<std::string>(0, "");
}

void WaitingTips::build() {
    if (const engine::Node::Ptr root = GlobalFun::loadUI(kLayout)) {
        addCCNode(root);
        Label_content = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Text_1");
    }
    setTips(showMsg);
    auto catcher = engine::ui::Layout::create();
    catcher->setName("Panel_touchCatcher");
    catcher->setTouchEnabled(true);
    addCCNode(catcher);
}

void WaitingTips::onShow(const UIArgs&) {}

void WaitingTips::setTips(const std::string& text) {
    showMsg = text;
    if (Label_content != nullptr) {
        Label_content->setString(text);
    }
}

void showWaitingTips(const std::string& text) {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    if (const auto open = scene->getUIAs<WaitingTips>(eUI::UI_WAITINGTIPS)) {
        open->setTips(text);
        return;
    }
    scene->showUI(eUI::UI_WAITINGTIPS, text);
}
