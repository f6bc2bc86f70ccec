/*
 * Plays a light effect in the middle of the screen and clears away the windows of the finished
 * conversion. build starts the effect and a timer on frameNode, and teardown removes the armature
 * data of two effects.
 */
#include "app/ui/mirror/MirrorSuccessUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/mirror/MirrorWindowIds.h"

#include "engine/base/Director.h"

HG_REGISTER_WINDOW(MirrorSuccessUI);

void MirrorSuccessUI::build() {
    const engine::Director& director = engine::Director::get();
    if (engine::Armature::Ptr light =
            GlobalFun::createUiEffect("effect_fulllight", 0, [this](engine::Armature*) { close(); })) {
        light->setPosition(director.visibleWidth() / 2, director.visibleHeight() / 2);
        frameNode->addChild(light);
    }
    GlobalFun::delayPerform(
        frameNode.get(),
        [this] {
            // The flash is not told which flow opened it, so it closes both target windows before
            // itself.
            close(eUI::UI_MIRROR_TO);
            close(eUI::UI_MIRROR_TO_WING);
            close();
        },
        kSeconds);
}

void MirrorSuccessUI::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath("effect_jingxiang_xiangchang"));
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath("effect_fulllight"));
}
