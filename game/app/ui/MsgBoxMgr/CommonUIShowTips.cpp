#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"

#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/actions/Actions.h"

HG_REGISTER_WINDOW(CommonUIShowTips);

void CommonUIShowTips::init(const UIArgs& args) {
    text_ = args.getOr<std::string>(0, "");
}

void CommonUIShowTips::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    panel_ = GlobalFun::findUIObject<engine::Node>(root.get(), "//Image_1");
    if (panel_ != nullptr) {
        panelScale_ = panel_->getScale();
    }
    if (auto* label = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Text_1")) {
        label->setString(text_);
    }
}

void CommonUIShowTips::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    engine::Node* timed = panel_ != nullptr ? panel_ : frameNode.get();
    timed->stopAllActions();
    std::vector<engine::FiniteTimeActionPtr> steps;
    if (panel_ != nullptr) {
        panel_->setScale(0);
        steps.push_back(engine::EaseIn::create(engine::ScaleTo::create(kPopSeconds, panelScale_), 2.0));
    }
    steps.push_back(engine::DelayTime::create(kStaySeconds));
    steps.push_back(engine::CallFunc::create([this] { close(); }));
    timed->runAction(engine::Sequence::create(std::move(steps)));
}
