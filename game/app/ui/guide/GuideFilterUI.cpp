/*
 * Finds the widget a guide step points at, lets the player's touch through to it and gives the
 * step up when that cannot work. A start event leads through a delayed locate to a target
 * rectangle, which the touch handler, the hint and the mask then read. A tap that begins and ends
 * on the rectangle starts a lock: the rectangle is emptied, and the heartbeat counts the lock down
 * and puts it back from its saved copy. Failures go on to GuideManager, which may close this
 * window during the call. The layout is bound in build, so steps can be shown only after it has
 * run.
 */
#include "app/ui/guide/GuideFilterUI.h"

#include "app/public/config/GuideTable.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/guide/GuideEvents.h"
#include "app/ui/guide/GuideManager.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"

HG_REGISTER_WINDOW(GuideFilterUI);

namespace {

// The tag of the pending locate, so that a new step replaces the wait of the one before.
constexpr int kLocateActionTag = 0x6D1D;

}  // namespace

// Binds the layout first, since the touch listener and the event handlers registered below use
// widgets_.
void GuideFilterUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The layout's root panel; without the layout the binder's empty panel, which still has to keep touches
    // off the screen.
    auto* rootPanel = dynamic_cast<engine::ui::Widget*>(&binder.root());
    widgets_ = Widgets{
        .root = rootPanel != nullptr ? *rootPanel : binder.ref<engine::ui::Widget>("//Root"),
        .hand = binder.ref<engine::Node>("//Image_hand"),
        .hintPanel = binder.ref<engine::Node>("//Panel_root"),
        .hintText = binder.ref<engine::ui::Text>("//Label_tip_content"),
    };
    widgets_->root->setTouchEnabled(true);
    // Swallowing is the resting state. onRootTouch lifts it only for a touch that begins on the
    // target and puts it back shortly after that touch ends.
    widgets_->root->setSwallowTouches(true);
    widgets_->root->addTouchEventListener(
        [this](engine::ui::Widget* widget, engine::ui::TouchEventType type) { onRootTouch(widget, type); });
    showCues();
    // A talk opened over the step (a checkpoint's enemy talks before its fight) is what the player reads.
    const auto talkUp = [this](int window, bool up) {
        if (window == toInt(eUI::UI_StoryTalk)) {
            talking_ = up;
            showCues();
        }
    };
    registEvent([talkUp](const evt::UI_SHOW& shown) { talkUp(shown.window, true); }, this);
    registEvent([talkUp](const evt::UI_HIDE& hidden) { talkUp(hidden.window, false); }, this);
    registEvent([talkUp](const evt::UI_CLOSE& closed) { talkUp(closed.window, false); }, this);
    // The talk may have opened before this window did, in which case its UI_SHOW has already gone
    // by. Its present status is read instead.
    if (GameScene* scene = getScene()) {
        const std::shared_ptr<GameUI> talk = scene->getUI(eUI::UI_StoryTalk);
        talking_ = talk && talk->status == eUIStatus::UIS_Loaded;
    }
    registMember<&GuideFilterUI::onNodeStart>();
    registMember<&GuideFilterUI::onNodeStop>(EVT::GUIDE_NODESTOP);
    registMember<&GuideFilterUI::onNodeHide>(EVT::GUIDE_NODEHIDE);
    // The heartbeat drives the lock countdown. teardown takes the registration back.
    registHearbeat();
}

void GuideFilterUI::teardown() {
    unregistHearbeat();
    // The target belongs to another window, so the share held on it is dropped here together with
    // the filter.
    widget_.reset();
    GlobalFun::removeArmatureData(kFingerEffect);
}

// Needs widgets_, so the window must have been built. A negative delay counts as 0.
void GuideFilterUI::runAfter(double seconds, std::function<void()> fn) {
    engine::Node* host = widgets_->root;
    host->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(seconds, 0.0)),
                                             engine::CallFunc::create(std::move(fn))));
}

// --- Locate ---

void GuideFilterUI::onNodeStart(const evt::GUIDE_NODESTART& step) {
    // The fields are copied because the locate runs later, when the event reference can no longer
    // be relied on.
    const auto windowId = static_cast<WindowId>(step.locatorUI);
    const std::string locator = step.locatorNode;
    const std::string hint = step.textHint;
    const double delay = step.cd;
    const bool hand = step.hand == 1;
    // The finger of the step before is hidden during the wait. locate shows it again once the new
    // target is known.
    fingerWanted_ = false;
    showCues();
    // Without this, a wait still pending from an earlier step would locate the old target after
    // the new one.
    widgets_->root->stopActionByTag(kLocateActionTag);
    // Both counters belong to one step. Carried over, they would make the new step give up too
    // early.
    fruitlessTaps_ = 0;
    coveredLooks_ = 0;
    auto wait = engine::Sequence::create(engine::DelayTime::create(std::max(delay, 0.0)),
                                         engine::CallFunc::create([this, windowId, locator, hint, hand] {
                                             locate(windowId, locator, hint, hand);
                                         }));
    wait->setTag(kLocateActionTag);
    widgets_->root->runAction(wait);
}

// Runs after the step's delay and again for a covered target. It either ends with a target
// rectangle, finger and hint, or gives up. A missing window or widget costs only this step through
// giveUp, while a target that stays covered costs the whole row through giveUpRow.
void GuideFilterUI::locate(WindowId windowId, const std::string& locator, const std::string& hint,
                           bool hand) {
    GameScene* scene = getScene();
    const std::shared_ptr<GameUI> target = scene != nullptr ? scene->getUI(windowId) : nullptr;
    // The window is looked up at this moment and not when the step began, since it may have opened
    // or closed during the delay.
    if (!target || target->status == eUIStatus::UIS_Unload || !target->frameNode ||
        !target->frameNode->isVisible()) {
        engine::log::info("guide: window {} is not shown; step given up", toInt(windowId));
        giveUp();
        return;
    }
    std::string fault;
    // The locator is text from the table and is parsed as a getter call with arguments. A text
    // that does not parse leaves found null and takes the same way out as a getter that finds
    // nothing.
    const std::optional<gamedata::GuideCall> call = gamedata::parseGuideCall(locator, &fault);
    engine::Node* found = nullptr;
    if (!call) {
        engine::log::error("guide: locator '{}' of window {} is not a getter call: {}", locator,
                           toInt(windowId), fault);
    } else {
        found = GuideTargets::find(windowId, call->name, *target, GuideTargetArgs(call->args));
    }
    if (found == nullptr) {
        engine::log::info("guide: {} of window {} found nothing; step given up", locator, toInt(windowId));
        giveUp();
        return;
    }
    if (const std::string blocked = unreachable(*found); !blocked.empty()) {
        // A floating tip or a window on its way out may lie over the target for a moment.
        if (++coveredLooks_ < kCoveredLooks) {
            auto again =
                engine::Sequence::create(engine::DelayTime::create(kCoveredLookSeconds),
                                         engine::CallFunc::create([this, windowId, locator, hint, hand] {
                                             locate(windowId, locator, hint, hand);
                                         }));
            // The retry carries the same tag as the first wait, so a new step cancels it too.
            again->setTag(kLocateActionTag);
            widgets_->root->runAction(again);
            return;
        }
        // giveUpRow closes this window through the scene, which could otherwise drop the last
        // reference while this method is still running.
        const auto keepAlive = shared_from_this();
        GuideManager::get().giveUpRow(locator + " of window " + std::to_string(toInt(windowId)) + " " +
                                      blocked);
        return;
    }
    widget_.reset();
    const engine::Node* parent = found->getParent();
    const engine::Vec2 position =
        parent != nullptr ? parent->convertToWorldSpace(found->getPosition()) : found->getPosition();
    const engine::Size size = found->getContentSize();
    const engine::Vec2 anchor = found->getAnchorPoint();
    // The node's position is that of its anchor point, so the lower left corner lies size times
    // anchor before it. A target at (300, 200), 100 by 40 with anchor (0.5, 0.5), gives the origin
    // (250, 180).
    rect_ = engine::Rect{position.x - size.width * anchor.x, position.y - size.height * anchor.y, size.width,
                         size.height};
    // startLock empties rect_ to block touches, and heartbeat restores it from this copy.
    savedRect_ = rect_;
    widget_ = found->sharedPtr();
    widgets_->hand->stopAllActions();
    widgets_->hand->setScale(1);
    fingerWanted_ = hand;
    showCues();
    // The finger goes to the rectangle's centre, whatever the target's anchor is.
    widgets_->hand->setPosition(rect_->origin.x + rect_->size.width / 2,
                                rect_->origin.y + rect_->size.height / 2);
    showMask();
    if (!hint.empty()) {
        showHint(hint);
    }
}

// Walks the dispatcher's candidates at the target's centre in the order given. The first one that
// belongs to the target, or that would take the touch away from it, settles the answer, so the
// result depends on that order.
std::string GuideFilterUI::unreachable(const engine::Node& target) const {
    const auto within = [](const engine::Node* node, const engine::Node* root) {
        for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
            if (at == root) {
                return true;
            }
        }
        return false;
    };
    const engine::Vec2 centre = engine::ui::worldCenter(target);
    for (const auto& candidate : engine::ui::TouchDispatcher::get().candidatesAt(centre)) {
        // The filter's own layer swallows touches over the target, so without this skip it would
        // be named as the cover itself.
        if (within(candidate.get(), frameNode.get())) {
            continue;
        }
        // The target, a part of it, or the panel it belongs to takes the touch.
        if (within(candidate.get(), &target) || within(&target, candidate.get())) {
            return "";
        }
        // Candidates are not hit yet: a widget takes the touch on its own rectangle when it is enabled, a
        // listener (a modal layer) is taken to on its bounds.
        const auto* widget = dynamic_cast<const engine::ui::Widget*>(candidate.get());
        const bool hit = widget != nullptr ? widget->isTouchEnabled() && widget->isEnabledInTree() &&
                                                 widget->hitTest(centre)
                                           : candidate->getWorldBoundingBox().containsPoint(centre);
        // A widget that does not swallow lets the touch go on to the next candidate, so it does
        // not cover the target.
        if (!hit || (widget != nullptr && !widget->isSwallowTouches())) {
            continue;
        }
        std::string coveredBy = candidate->getName();
        if (const engine::Node* parent = candidate->getParent()) {
            coveredBy = parent->getName() + "/" + coveredBy;
        }
        const engine::Rect box = candidate->getWorldBoundingBox();
        return fmt::format("is covered at ({:.0f}, {:.0f}) by '{}' ({:.0f}, {:.0f} to {:.0f}, {:.0f})",
                           centre.x, centre.y, coveredBy, box.minX(), box.minY(), box.maxX(), box.maxY());
    }
    return "takes no touch";
}

// Ends the step although the player never tapped the target. endGuide still marks it finished, so
// the guide moves on and does not return to it.
void GuideFilterUI::giveUp() {
    hideAll();
    // Held: closing drops the scene's reference, and the engine's next step runs after it.
    const auto keepAlive = shared_from_this();
    close();
    GuideManager& guide = GuideManager::get();
    // True means endGuide has already started a following row. Calling keepGuide then would start
    // its step a second time.
    if (!guide.endGuide()) {
        guide.keepGuide();
    }
}

void GuideFilterUI::showHint(const std::string& hint) {
    if (!rect_) {
        return;
    }
    widgets_->hintText->setString(hint);
    const auto& director = engine::Director::get();
    const engine::Size panel = widgets_->hintPanel->getContentSize();
    // The hint goes to the side with more room, centred in it, and above when both are equal. On a
    // screen 640 high, a target from 100 to 160 leaves 480 above and 100 below, so a panel 80 high
    // gets y = 160 + (480 - 80) / 2 = 360.
    const float roomAbove = director.visibleHeight() - rect_->maxY();
    const float roomBelow = rect_->minY();
    const float x = (director.visibleWidth() - panel.width) / 2;
    const float y = roomBelow <= roomAbove ? rect_->maxY() + (roomAbove - panel.height) / 2
                                           : (roomBelow - panel.height) / 2;
    widgets_->hintPanel->setPosition(x, y);
    hintWanted_ = true;
    showCues();
}

// The wanted flags keep what the step asked for while a talk hides it, so both cues come back when
// the talk closes.
void GuideFilterUI::showCues() {
    widgets_->hand->setVisible(fingerWanted_ && !talking_);
    widgets_->hintPanel->setVisible(hintWanted_ && !talking_);
}

void GuideFilterUI::showMask() {
    if (!GuideConfig::get().isShowMask) {
        return;
    }
    // The mask is built on first use and kept. Later calls only move its hole.
    if (!mask_) {
        const auto& director = engine::Director::get();
        mask_ = engine::ui::ClippingNode::create();
        mask_->setName("GuideMask");
        mask_->setInverted(true);
        auto shade = engine::ui::Layout::create();
        shade->setContentSize({director.visibleWidth(), director.visibleHeight()});
        shade->setColor({0, 255, 0});
        shade->setOpacity(0);
        mask_->addChild(shade);
        frameNode->addChild(mask_, -1);
    }
    // During the lock there is no rectangle, so the hole shrinks to nothing.
    const engine::Rect hole = rect_.value_or(engine::Rect{0, 0, 0, 0});
    mask_->setStencilRect(hole);
    mask_->setVisible(true);
}

// --- Hide and stop ---

void GuideFilterUI::hideAll() {
    hintWanted_ = false;
    fingerWanted_ = false;
    widgets_->hand->stopAllActions();
    showCues();
    rect_.reset();
    savedRect_.reset();
    widget_.reset();
    // A lock left running would put the old target's rectangle back once its time was up.
    lockTimer_ = 0;
    if (mask_) {
        mask_->setVisible(false);
    }
}

void GuideFilterUI::onNodeStop(const EventArgs&) {
    hideAll();
    close();
}

// The window stays open with no target, so it can go on holding touches until the next step
// starts.
void GuideFilterUI::onNodeHide(const EventArgs&) {
    hideAll();
}

// --- Touches ---

void GuideFilterUI::onRootTouch(engine::ui::Widget* root, engine::ui::TouchEventType type) {
    switch (type) {
        case engine::ui::TouchEventType::Began: {
            if (!rect_) {
                beganInside_ = false;
                return;
            }
            // The layer decides by where the touch began, so a finger sliding onto the target from
            // outside does not open it.
            const engine::Vec2 point = root->getTouchBeganPosition();
            if (GuideConfig::get().isShowTouchPoint) {
                if (!touchMarker_) {
                    touchMarker_ = engine::Node::create();
                    touchMarker_->setName("GuideTouchPoint");
                    frameNode->addChild(touchMarker_, 1);
                }
                touchMarker_->setPosition(point);
            }
            beganInside_ = rect_->containsPoint(point);
            // Let through to the target below; the dispatcher reads the flag after this handler.
            root->setSwallowTouches(!beganInside_);
            return;
        }
        case engine::ui::TouchEventType::Moved:
            return;
        case engine::ui::TouchEventType::Ended:
        case engine::ui::TouchEventType::Canceled: {
            const engine::Vec2 point = root->getTouchEndPosition();
            // A tap counts only if it began and ended on the target. The rectangle is tested again
            // because the step may have been hidden during the touch.
            if (rect_ && beganInside_ && type == engine::ui::TouchEventType::Ended &&
                rect_->containsPoint(point)) {
                startLock();
            }
            beganInside_ = false;
            runAfter(kSwallowBackSeconds, [this] { widgets_->root->setSwallowTouches(true); });
            return;
        }
    }
}

void GuideFilterUI::startLock() {
    // savedRect_ is left alone, as it is the only record of where the target was.
    rect_.reset();
    lockTimer_ = kLockSeconds;
    showMask();
}

void GuideFilterUI::heartbeat(double seconds) {
    // At 0 no lock is running. hideAll also sets 0, so a step that was ended during the lock does
    // not reach the fruitless count below.
    if (lockTimer_ <= 0) {
        return;
    }
    lockTimer_ -= seconds;
    if (lockTimer_ > 0) {
        return;
    }
    lockTimer_ = 0;
    rect_ = savedRect_;
    // The step is still up after its target was tapped: that tap did nothing the guide could see.
    if (++fruitlessTaps_ >= kFruitlessTaps) {
        // Not from inside the scene's window tick, which closing this window would disturb.
        runAfter(0, [this] {
            const auto keepAlive = shared_from_this();
            GuideManager::get().giveUpRow("its target was tapped " + std::to_string(fruitlessTaps_) +
                                          " times and the step did not end");
        });
        return;
    }
    showMask();
}
