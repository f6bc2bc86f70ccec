#include "app/ui/common/FullLightUI.h"

#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/platform/FileUtils.h"

HG_REGISTER_WINDOW(FullLightUI);

void FullLightUI::init(const UIArgs& args) {
    callback_ = callbackArg(args, 0);
}

void FullLightUI::build() {
    engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (root) {
        addCCNode(root);
    }
    // The layout marks where the flash stands; the skeletal node itself is made here.
    light_ = GlobalFun::createUiEffect(kEffect, 0, {}, false);
    light_->setName("ArmatureNode_light");
    engine::Node* holder = root ? root.get() : frameNode.get();
    if (engine::Node* marker = GlobalFun::findUIObject<engine::Node>(holder, "//ArmatureNode_light")) {
        light_->setPosition(marker->getPosition());
        engine::Node* parent = marker->getParent();
        marker->removeFromParent();
        holder = parent != nullptr ? parent : holder;
    }
    holder->addChild(light_);
    light_->setVisible(false);
    GlobalFun::playerUIEffect(light_.get(), 0, [this] {
        if (callback_) {
            callback_();
        }
        close();
    });
}

void FullLightUI::teardown() {
    // The same path the effect was registered under when it was made.
    const std::string fullPath = engine::FileUtils::get().fullPathForFilename(kEffectFile);
    GlobalFun::removeArmatureData(fullPath.empty() ? kEffectFile : fullPath);
}
