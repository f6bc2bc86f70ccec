/*
 * Plays the opening animation over a touch-blocking panel and turns the animation's callbacks into
 * the two events that drive the battle's start. build() puts up the panel with its spinning image,
 * then createKaiChangEffect() starts the armature. Both callbacks share entered_, so ENTER_BATTLE
 * goes out once, and before BATTLE_MAP_APPER.
 */
#include "app/ui/battle/window/BattleBeforeAnim.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/skill/BattleHelper.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

// The waiting layer's sign: until the battle window stands beneath, the curtain would show only black.
constexpr const char* kLoadingImage = "common/loading_circle.png";
constexpr const char* kLoadingName = "Image_loading";

}  // namespace

HG_REGISTER_WINDOW(BattleBeforeAnim);

void BattleBeforeAnim::init(const UIArgs& args) {
    GameUI::init(args);
}

void BattleBeforeAnim::build() {
    const auto& director = engine::Director::get();
    // A touchable full-screen panel: nothing below may be pressed while the battle is being set up.
    auto blocker = engine::ui::Layout::create();
    blocker->setName("Panel_Block");
    blocker->setContentSize({director.visibleWidth(), director.visibleHeight()});
    blocker->setTouchEnabled(true);
    blocker->setSwallowTouches(true);
    addCCNode(blocker);
    auto loading = engine::ui::ImageView::create(kLoadingImage);
    loading->setName(kLoadingName);
    loading->setPosition(director.visibleWidth() / 2, director.visibleHeight() / 2);
    // One full turn a second, without end; hideLoading() is what stops it.
    loading->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 360)));
    blocker->addChild(loading);
    loading_ = loading;
    createKaiChangEffect();
}

void BattleBeforeAnim::createKaiChangEffect() {
    const auto& director = engine::Director::get();
    effect_ = BattleHelper::createUiEffect(kEffect);
    effect_->setPosition(director.visibleWidth() / 2 + 300, director.visibleHeight() / 2 + 500);
    frameNode->addChild(effect_);
    effect_->getAnimation().setFrameEventCallFunc([this](engine::Bone*, const std::string& name, int, int) {
        if (name != kEnterFrame || entered_) {
            return;
        }
        // Raised before the event goes out, so a handler that leads back here already finds it
        // set.
        entered_ = true;
        hideLoading();
        EventManager::sendEvent(EVT::ENTER_BATTLE);
    });
    effect_->getAnimation().setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType type, const std::string&) {
            if (type != engine::MovementEventType::COMPLETE) {
                return;
            }
            // An animation without the frame event must still bring the battle window up.
            if (!entered_) {
                entered_ = true;
                hideLoading();
                EventManager::sendEvent(EVT::ENTER_BATTLE);
            }
            // The local pointer keeps the armature alive to the end of this callback. Resetting
            // the member and detaching the node could otherwise drop the last references while the
            // armature is still calling us.
            const engine::Armature::Ptr keep = effect_;
            effect_.reset();
            keep->removeFromParent();
            close();
            EventManager::sendEvent(EVT::BATTLE_MAP_APPER);
        });
    effect_->getAnimation().playWithIndex(0, -1, 0);
}

void BattleBeforeAnim::hideLoading() {
    if (loading_) {
        loading_->stopAllActions();
        // Only the image is hidden. Its parent panel stays and goes on swallowing touches until
        // the window closes.
        loading_->setVisible(false);
    }
}
