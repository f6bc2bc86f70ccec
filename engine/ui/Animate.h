#pragma once

#include "engine/base/Action.h"
#include "engine/ui/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

struct AnimationFrame {
    SpriteFramePtr frame;
    float delayUnits = 1;
};

// Frames shown one after another: each for its delay units times the delay per unit, the whole `loops` times.
class Animation {
  public:
    using Ptr = std::shared_ptr<Animation>;

    static Ptr create() { return std::make_shared<Animation>(); }
    static Ptr create(const std::vector<SpriteFramePtr>& frames, float delayPerUnit, unsigned loops = 1);

    void addSpriteFrame(SpriteFramePtr frame, float delayUnits = 1);
    // A frame showing a whole picture file.
    void addSpriteFrameWithFile(const std::string& path);
    // From the sprite-frame cache; false (logged) when unknown.
    bool addSpriteFrameWithName(const std::string& frameName);

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    // At least 1.
    void setLoops(unsigned loops) { loops_ = loops == 0 ? 1 : loops; }
    unsigned getLoops() const { return loops_; }
    // Whether the sprite shows its earlier picture again when the animation stops.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    const std::vector<AnimationFrame>& getFrames() const { return frames_; }
    float getTotalDelayUnits() const;
    // One loop, in seconds.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
    Ptr clone() const { return std::make_shared<Animation>(*this); }

  private:
    std::vector<AnimationFrame> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Plays an animation on a sprite over the animation's duration times its loops. A target that is not a
// sprite is logged and left alone.
class Animate : public ActionInterval {
  public:
    static std::shared_ptr<Animate> create(Animation::Ptr animation);
    explicit Animate(Animation::Ptr animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

    const Animation::Ptr& getAnimation() const { return animation_; }
    // The frame shown last; -1 before the first.
    int getCurrentFrameIndex() const { return currentFrame_; }

  private:
    Animation::Ptr animation_;
    Sprite* sprite_ = nullptr;
    SpriteFramePtr originalFrame_;
    std::string originalTexture_;
    int currentFrame_ = -1;
};

// Animations by name for the run.
class AnimationCache {
  public:
    static AnimationCache& get();

    void addAnimation(Animation::Ptr animation, const std::string& name);
    // Null when unknown.
    Animation::Ptr getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void reset() { animations_.clear(); }

  private:
    AnimationCache() = default;
    std::map<std::string, Animation::Ptr> animations_;
};

}  // namespace engine::ui
