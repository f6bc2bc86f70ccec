#include "app/ui/common/FullLightUI.h"

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/platform/FileUtils.h"

HG_REGISTER_WINDOW(FullLightUI);

void FullLightUI::init(const UIArgs& args) {
    callback_ = readArgs<Args>(args).callback;
}

void FullLightUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The layout marks where the flash stands; the skeletal node itself is made here.
    light_ = GlobalFun::createUiEffect(kEffect, 0, {}, false);
    light_->setName("ArmatureNode_light");
    engine::Node* marker = binder.need<engine::Node>("//ArmatureNode_light");
    light_->setPosition(marker->getPosition());
    engine::Node* holder = marker->getParent() != nullptr ? marker->getParent() : &binder.root();
    marker->removeFromParent();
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

// Declared with the effect helpers below this floor; defined beside the window it opens.
void GlobalFun::showFullLight(std::function<void()> callback) {
    openWindow(eUI::UI_FullLightUI, FullLightUI::Args{.callback = std::move(callback)});
}
