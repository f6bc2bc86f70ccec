/*
 * Builds frame animations and plays them on a sprite as a timed action. An Animate takes its
 * length from an Animation at construction, remembers the sprite's picture on start, turns
 * progress into a frame index on update and lets go of the sprite on stop. The cache hands out
 * shared animations by name, so a change made through one holder is seen by the others.
 */
#include "engine/ui/Animate.h"

#include "engine/base/Log.h"
#include "engine/ui/TextureSizes.h"

#include <cmath>

namespace engine::ui {

Animation::Ptr Animation::create(const std::vector<SpriteFramePtr>& frames, float delayPerUnit,
                                 unsigned loops) {
    Ptr animation = create();
    for (const SpriteFramePtr& frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

// A null frame is dropped, so frames_ holds no null and Animate::update can pass its entries on
// unchecked.
void Animation::addSpriteFrame(SpriteFramePtr frame, float delayUnits) {
    if (frame) {
        frames_.push_back({std::move(frame), delayUnits});
    }
}

void Animation::addSpriteFrameWithFile(const std::string& path) {
    SpriteFrame frame;
    frame.name = path;
    frame.texture = path;
    frame.originalSize = TextureSizes::get().sizeOf(path);
    frame.rect = {0, 0, frame.originalSize.width, frame.originalSize.height};
    addSpriteFrame(std::make_shared<const SpriteFrame>(std::move(frame)));
}

bool Animation::addSpriteFrameWithName(const std::string& frameName) {
    SpriteFramePtr frame = SpriteFrameCache::get().getSpriteFrameByName(frameName);
    if (!frame) {
        log::error("Animation: sprite frame '{}' not found", frameName);
        return false;
    }
    addSpriteFrame(std::move(frame));
    return true;
}

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (const AnimationFrame& frame : frames_) {
        units += frame.delayUnits;
    }
    return units;
}

std::shared_ptr<Animate> Animate::create(Animation::Ptr animation) {
    return std::make_shared<Animate>(std::move(animation));
}

// The base is built first, so it reads the animation before the move below empties the pointer. A
// null animation gives length 0 and an empty Animation, which keeps animation_ non-null for the
// other methods.
Animate::Animate(Animation::Ptr animation)
    : ActionInterval(animation ? animation->getDuration() * animation->getLoops() : 0),
      animation_(animation ? std::move(animation) : Animation::create()) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update sets a picture even for frame 0.
    currentFrame_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target);
    if (sprite_ == nullptr) {
        log::error("Animate: the target '{}' is not a sprite", target ? target->getName() : std::string());
        return;
    }
    originalFrame_ = sprite_->getSpriteFrame();
    originalTexture_ = sprite_->getTexture();
}

void Animate::stop() {
    // Restoring needs sprite_, so it comes before the pointer is cleared.
    if (sprite_ != nullptr && animation_->getRestoreOriginalFrame()) {
        if (originalFrame_) {
            sprite_->setSpriteFrame(originalFrame_);
        } else {
            sprite_->setTexture(originalTexture_);
        }
    }
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(double progress) {
    const std::vector<AnimationFrame>& frames = animation_->getFrames();
    if (sprite_ == nullptr || frames.empty()) {
        return;
    }
    const unsigned loops = animation_->getLoops();
    double t = progress;
    if (loops > 1) {
        // With 3 loops, progress 0.5 gives 1.5 and so 0.5 within the second loop. At the very end
        // the remainder would be 0 and show the first frame, hence the 1.0 below.
        t = std::fmod(progress * loops, 1.0);
        if (progress >= 1.0) {
            t = 1.0;
        }
    }
    const double units = t * animation_->getTotalDelayUnits();
    int index = static_cast<int>(frames.size()) - 1;
    double end = 0;
    // Delays 1, 2, 1 at t 0.5 give units 2; the ends 1 and 3 select index 1. When no end lies
    // beyond units, as at t 1, the last frame stays chosen.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        end += frames[i].delayUnits;
        if (units < end) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index != currentFrame_) {
        currentFrame_ = index;
        sprite_->setSpriteFrame(frames[static_cast<std::size_t>(index)].frame);
    }
}

std::shared_ptr<Action> Animate::clone() const {
    // The clone gets its own delays and loops; the picture frames stay shared.
    return create(animation_->clone());
}

AnimationCache& AnimationCache::get() {
    static AnimationCache* instance = new AnimationCache();
    return *instance;
}

void AnimationCache::addAnimation(Animation::Ptr animation, const std::string& name) {
    if (animation) {
        animations_[name] = std::move(animation);
    }
}

Animation::Ptr AnimationCache::getAnimation(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
    animations_.erase(name);
}

}  // namespace engine::ui
