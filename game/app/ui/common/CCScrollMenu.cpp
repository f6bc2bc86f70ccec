/*
 * Shows a ring of items as a carousel: a large one in the middle, a gray one on each side, the
 * others hidden. A touch ends either as a tap, which reports the item hit, or as a horizontal
 * swipe, which slides the items one place and then passes the roles on in ScrollAnimationEnd.
 * items_ keeps its order throughout; only the left, middle and right pointers and the 1-based
 * selectpos_ move. isMoving_ bars new touches from the first touch until the tap or scroll is
 * over, and the listener hears of each stage through actionEndCallBack.
 */
#include "app/ui/common/CCScrollMenu.h"

#include "app/ui/helper/GlobalFunEffects.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"

#include <cmath>

namespace {

constexpr engine::Color3B kGray{127, 127, 127};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr const char* kEffectChild = "animation";

}  // namespace

CCScrollMenu::Ptr CCScrollMenu::create() {
    auto menu = std::make_shared<CCScrollMenu>();
    // init needs sharedPtr() for its listener, which works only once a shared_ptr owns the menu,
    // so it cannot be part of the constructor.
    menu->init();
    return menu;
}

CCScrollMenu::CCScrollMenu() = default;

void CCScrollMenu::init() {
    const engine::Director& director = engine::Director::get();
    // The slots are all worked out from this size; a visible area of 1200 x 720 gives a menu of
    // 1200 x 480.
    setContentSize({director.visibleWidth(), director.visibleHeight() * 2 / 3});
    setAnchorPoint({0.5f, 0.5f});
    // The callbacks hold the menu weakly, so that the registered listener does not keep it alive.
    std::weak_ptr<CCScrollMenu> weak = std::static_pointer_cast<CCScrollMenu>(sharedPtr());
    engine::ui::TouchListener listener;
    listener.swallowTouches = false;
    listener.onBegan = [weak](const engine::ui::Touch& touch) {
        const auto self = weak.lock();
        return self && self->onTouchBegan(touch);
    };
    listener.onEnded = [weak](const engine::ui::Touch& touch) {
        if (const auto self = weak.lock()) {
            self->onTouchend(touch);
        }
    };
    // A touch the system takes away started no scroll, so the menu is free again.
    listener.onCancelled = [weak](const engine::ui::Touch&) {
        if (const auto self = weak.lock(); self && !self->scrolling_) {
            self->isMoving_ = false;
        }
    };
    atteLayerListener_ = engine::ui::TouchDispatcher::get().addListener(sharedPtr(), std::move(listener));
}

engine::Node::Ptr CCScrollMenu::createItemModel(const engine::Node::Ptr& item) {
    auto effect = GlobalFun::createUiEffect(kEffectName, 0, {}, false);
    effect->setPosition(177, 111);
    item->addChild(effect, -1, kEffectChild);
    // Keyed by the item's address, so an entry has to go when its node does; otherwise a later
    // node at the same address could find it.
    effects_[item.get()] = effect;
    return item;
}

engine::Armature* CCScrollMenu::effectOf(const engine::Node& item) const {
    const auto found = effects_.find(&item);
    // Null both for an item without an entry and for an effect that is already gone; the callers
    // then leave out the effect.
    return found == effects_.end() ? nullptr : found->second.lock().get();
}

void CCScrollMenu::addMenuItem(const engine::Node::Ptr& item) {
    if (!item) {
        return;
    }
    createItemModel(item);
    addChild(item);
    // Lets the gray or white set on the item reach its children too.
    item->setCascadeColorEnabled(true);
    items_.push_back(item);
    updatePosition();
    // Comes after updatePosition, which starts the middle item's animation. The very first item is
    // that middle item, so it stands still until another is added or startAni is called.
    stopAnimation(*item);
}

engine::Vec2 CCScrollMenu::middleSlot() const {
    const engine::Size size = getContentSize();
    // The middle item sits 25 lower than the side items; startScrollAnimation adds the same 25
    // when it moves out to a side.
    return {size.width / 2, size.height / 2 - 25};
}

float CCScrollMenu::leftSlotX(const engine::Node& item) const {
    // Uses the unscaled width. In a menu 1200 wide, an item 200 wide gets x = 400 - 100 = 300 here
    // and 800 + 100 = 900 on the right, both 300 from the centre.
    return getContentSize().width / 3 - item.getContentSize().width / 2;
}

float CCScrollMenu::rightSlotX(const engine::Node& item) const {
    return getContentSize().width * 2 / 3 + item.getContentSize().width / 2;
}

void CCScrollMenu::placeMiddle(engine::Node& item) {
    item.setPosition(middleSlot());
    item.setScale(orgScale_ * 1.7f);
    item.setColor(kWhite);
    item.setLocalZOrder(1);
    item.setVisible(true);
}

void CCScrollMenu::placeSide(engine::Node& item, bool left) {
    item.setPosition(left ? leftSlotX(item) : rightSlotX(item), getContentSize().height / 2);
    item.setScale(orgScale_);
    item.setColor(kGray);
    item.setLocalZOrder(0);
    item.setVisible(true);
}

void CCScrollMenu::placeWaiting(engine::Node& item) {
    const engine::Size size = getContentSize();
    // Parked just past the right edge and at the side items' height, which startScrollAnimation
    // later reads as the height to enter at.
    item.setPosition(size.width + item.getContentSize().width / 2, size.height / 2);
    item.setScale(orgScale_);
    item.setLocalZOrder(0);
    item.setVisible(false);
}

void CCScrollMenu::updatePosition() {
    if (items_.empty()) {
        return;
    }
    // The scale is read once, before any item is placed, because placing overwrites it. A first
    // item at scale 1 gives 0.5 and is then shown at 0.85; reading it again would give 0.425.
    if (!orgScaleSet_) {
        orgScale_ = items_.front()->getScale() * 0.5f;
        orgScaleSet_ = true;
    }
    // The roles are always given from the start of the ring.
    middleItem_ = items_[0];
    // One item has only the middle role and two fill middle and right. From three on, the last in
    // the ring stands on the left.
    rightItem_ = items_.size() >= 2 ? items_[1] : nullptr;
    leftItem_ = items_.size() >= 3 ? items_.back() : nullptr;
    for (const auto& item : items_) {
        if (item == middleItem_) {
            placeMiddle(*item);
            startAnimation(*item);
        } else if (item == leftItem_) {
            placeSide(*item, true);
        } else if (item == rightItem_) {
            placeSide(*item, false);
        } else {
            placeWaiting(*item);
        }
    }
}

// Puts the three visible items back into their slots without changing who holds which role, and
// opens the menu to touches again.
void CCScrollMenu::startAni() {
    if (middleItem_) {
        placeMiddle(*middleItem_);
        startAnimation(*middleItem_);
    }
    if (leftItem_) {
        placeSide(*leftItem_, true);
    }
    if (rightItem_) {
        placeSide(*rightItem_, false);
    }
    isMoving_ = false;
}

void CCScrollMenu::startAnimation(engine::Node& item) {
    if (engine::Armature* effect = effectOf(item)) {
        effect->getAnimation().playWithIndex(0);
    }
    // Clears an earlier bob first, so that repeated calls do not run several at once. This also
    // ends any other action on the item, so it must not be called in the middle of a slide.
    item.stopAllActions();
    auto bob = engine::Sequence::create(engine::MoveBy::create(kBobSeconds, {0, kBobHeight}),
                                        engine::MoveBy::create(kBobSeconds, {0, -kBobHeight}));
    item.runAction(engine::RepeatForever::create(bob));
}

void CCScrollMenu::stopAnimation(engine::Node& item) {
    item.stopAllActions();
    if (engine::Armature* effect = effectOf(item)) {
        effect->getAnimation().gotoAndPause(0);
    }
}

void CCScrollMenu::actionEndCallBack(const Event& event) {
    if (aniOverEventListener_) {
        // The listener may let go of the menu or replace itself while it runs, so both the menu
        // and the function are held until it returns.
        const auto keepAlive = sharedPtr();
        const Listener listener = aniOverEventListener_;
        listener(event);
    }
}

bool CCScrollMenu::onTouchBegan(const engine::ui::Touch& touch) {
    if (isMoving_) {
        return false;
    }
    // Set before the listener is told, so the menu already counts as busy during the "touchBegan"
    // event.
    isMoving_ = true;
    startposition_ = touch.location;
    actionEndCallBack(Event{"touchBegan", nullptr});
    return true;
}

void CCScrollMenu::onTouchend(const engine::ui::Touch& touch) {
    handleReleaseLogic(touch.location);
}

void CCScrollMenu::handleReleaseLogic(engine::Vec2 location) {
    endposition_ = location;
    const float dx = endposition_.x - startposition_.x;
    // Only horizontal travel counts, so a purely vertical drag is handled as a tap at the point of
    // release.
    if (std::abs(dx) < kSwipeTravel) {
        isMoving_ = false;
        onTouchItem(location);
        return;
    }
    direction_ = dx > 0 ? Direction::RIGHT : Direction::LEFT;
    // A swipe to the right brings the left item to the middle and so needs one, and the reverse.
    // With two items fresh from updatePosition, only a swipe to the left does anything.
    if ((direction_ == Direction::RIGHT && !leftItem_) || (direction_ == Direction::LEFT && !rightItem_)) {
        isMoving_ = false;
        return;
    }
    // getEnterItemIdx counts from 1, the vector from 0.
    enterItem_ = items_[static_cast<std::size_t>(getEnterItemIdx() - 1)];
    startScrollAnimation();
}

void CCScrollMenu::onTouchItem(engine::Vec2 location) {
    // Works on a copy, since the listener may add items and so invalidate an iteration over
    // items_.
    const std::vector<engine::Node::Ptr> ring = items_;
    for (const auto& item : ring) {
        if (item != leftItem_ && item != middleItem_ && item != rightItem_) {
            continue;
        }
        // The touch is in world coordinates while an item's position is relative to its parent, so
        // the centre is converted before the box is built around it.
        const engine::Vec2 center = item->getParent() != nullptr
                                        ? item->getParent()->convertToWorldSpace(item->getPosition())
                                        : item->getPosition();
        const engine::Size size = item->getContentSize();
        const float width = size.width * item->getScaleX();
        const float height = size.height * item->getScaleY();
        const engine::Rect box(center.x - width / 2, center.y - height / 2, width, height);
        if (box.containsPoint(location)) {
            actionEndCallBack(Event{"selected", item.get()});
        }
    }
}

int CCScrollMenu::getEnterItemIdx() const {
    const int count = static_cast<int>(items_.size());
    int index = selectpos_;
    // Two steps from the middle: the first reaches the neighbour about to become the middle, the
    // second the item that takes the emptied side. With five items and selectpos_ 4, a swipe to
    // the left goes 5, then 1.
    for (int step = 0; step < 2; ++step) {
        if (direction_ == Direction::LEFT) {
            index = index >= count ? 1 : index + 1;
        } else {
            index = index <= 1 ? count : index - 1;
        }
    }
    return index;
}

void CCScrollMenu::runSlide(engine::Node& item, engine::Vec2 target, const float* scale,
                            void (CCScrollMenu::*hook)()) {
    std::weak_ptr<CCScrollMenu> weak = std::static_pointer_cast<CCScrollMenu>(sharedPtr());
    engine::FiniteTimeActionPtr slide = engine::MoveTo::create(animationDuration, target);
    // A null scale means the item keeps its size, as those leaving or entering at the edge do.
    if (scale != nullptr) {
        slide = engine::Spawn::create(slide, engine::ScaleTo::create(animationDuration, *scale));
    }
    item.runAction(engine::Sequence::create(slide, engine::CallFunc::create([weak, hook] {
                                                if (const auto self = weak.lock()) {
                                                    ((*self).*hook)();
                                                }
                                            })));
}

void CCScrollMenu::startScrollAnimation() {
    // Tells the cancel handler that a scroll is under way, so that it leaves isMoving_ set.
    scrolling_ = true;
    const engine::Size size = getContentSize();
    const float middleScale = orgScale_ * 1.7f;
    const float sideScale = orgScale_;
    const bool left = direction_ == Direction::LEFT;
    if (leftItem_) {
        if (left) {
            runSlide(*leftItem_, {-leftItem_->getContentSize().width, size.height / 2}, nullptr,
                     &CCScrollMenu::LeftItemAnimationEnd);
        } else {
            runSlide(*leftItem_, middleSlot(), &middleScale, &CCScrollMenu::LeftItemAnimationEnd);
        }
    }
    if (middleItem_) {
        const float x = left ? leftSlotX(*middleItem_) : rightSlotX(*middleItem_);
        runSlide(*middleItem_, {x, middleItem_->getPositionY() + 25}, &sideScale,
                 &CCScrollMenu::MiddleItemAnimationEnd);
    }
    if (rightItem_) {
        if (left) {
            runSlide(*rightItem_, middleSlot(), &middleScale, &CCScrollMenu::RightItemAnimationEnd);
        } else {
            runSlide(*rightItem_, {size.width + rightItem_->getContentSize().width, size.height / 2}, nullptr,
                     &CCScrollMenu::RightItemAnimationEnd);
        }
    }
    // With two items, two steps round the ring lead back to the middle item, which is already
    // sliding to a side. Nothing enters then, and that role ends up empty.
    if (enterItem_ && enterItem_ != middleItem_) {
        engine::Node::Ptr mover = enterItem_;
        if (enterItem_ == leftItem_ || enterItem_ == rightItem_) {
            // In a ring of three the item leaving on one side is the one entering on the other: a copy
            // enters.
            mover = enterItem_->clone();
            // The copy gets an effect of its own through createItemModel, which also enters it in
            // effects_; a copied effect child would not be registered there.
            mover->removeChildByName(kEffectChild);
            createItemModel(mover);
            mover->setPosition(enterItem_->getPosition());
            addChild(mover);
            tempItem_ = mover;
        }
        mover->setVisible(true);
        mover->setColor(kGray);
        // Read before the item is moved to the edge, so it slides in at the height it had; a copy
        // has just taken this from its original.
        const float y0 = mover->getPositionY();
        const float width = mover->getContentSize().width;
        if (left) {
            mover->setPosition(size.width + width, size.height / 2);
            runSlide(*mover, {rightSlotX(*mover), y0}, nullptr, &CCScrollMenu::RightItemAnimationEnd);
        } else {
            mover->setPosition(-width, size.height / 2);
            runSlide(*mover, {leftSlotX(*mover), y0}, nullptr, &CCScrollMenu::RightItemAnimationEnd);
        }
    } else {
        enterItem_ = nullptr;
    }
    std::weak_ptr<CCScrollMenu> weak = std::static_pointer_cast<CCScrollMenu>(sharedPtr());
    // The menu runs its own timer, as long as the slides, so the roles change once per scroll
    // however many items moved.
    runAction(engine::Sequence::create(engine::DelayTime::create(animationDuration),
                                       engine::CallFunc::create([weak] {
                                           if (const auto self = weak.lock()) {
                                               self->ScrollAnimationEnd();
                                           }
                                       })));
}

void CCScrollMenu::ScrollAnimationEnd() {
    if (tempItem_) {
        if (enterItem_) {
            // The real item has slid out on the far side, so it takes over the place the copy
            // reached before the copy is removed.
            enterItem_->setPosition(tempItem_->getPosition());
        }
        tempItem_->setVisible(false);
        tempItem_->removeFromParent();
        // Done while tempItem_ still holds the node, whose address is the key.
        effects_.erase(tempItem_.get());
        tempItem_ = nullptr;
    }
    const int count = static_cast<int>(items_.size());
    if (direction_ == Direction::LEFT) {
        // Each role is read before it is overwritten, so the order matters. With A in the middle,
        // B right and C left, a swipe to the left gives A left, B middle, C right, and selectpos_
        // goes from 1 to 2.
        leftItem_ = middleItem_;
        middleItem_ = rightItem_;
        rightItem_ = enterItem_;
        selectpos_ = selectpos_ >= count ? 1 : selectpos_ + 1;
    } else {
        rightItem_ = middleItem_;
        middleItem_ = leftItem_;
        leftItem_ = enterItem_;
        selectpos_ = selectpos_ <= 1 ? count : selectpos_ - 1;
    }
    enterItem_ = nullptr;
    for (engine::Node* side : {leftItem_.get(), rightItem_.get()}) {
        if (side != nullptr) {
            side->setColor(kGray);
            side->setLocalZOrder(0);
            // Ends the bob of the item that has just left the middle.
            stopAnimation(*side);
        }
    }
    if (middleItem_) {
        middleItem_->setColor(kWhite);
        middleItem_->setLocalZOrder(1);
        startAnimation(*middleItem_);
    }
    scrolling_ = false;
    // isMoving_ is still written after the listener returns, so the menu must outlive the call.
    // Clearing it last also keeps touches out while "scroll_end" is handled.
    const auto keepAlive = sharedPtr();
    actionEndCallBack(Event{"scroll_end", middleItem_.get()});
    isMoving_ = false;
}

void CCScrollMenu::regOnEnterOrExit() {
    if (exitHookInstalled_) {
        return;
    }
    // Later calls add no second hook, so the effect data is removed once per exit.
    exitHookInstalled_ = true;
    addNodeEventListener([](engine::NodeEvent event) {
        if (event == engine::NodeEvent::Exit) {
            const std::string fullPath = engine::FileUtils::get().fullPathForFilename(kEffectFile);
            // Falls back to the plain file name when no full path is found.
            GlobalFun::removeArmatureData(fullPath.empty() ? kEffectFile : fullPath);
        }
    });
}
