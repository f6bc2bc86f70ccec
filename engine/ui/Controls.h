/*
 * Declares three value widgets: a check box, a loading bar and a slider. The check box and the
 * slider enable touch when built and report user changes through a single listener, while the bar
 * is driven from code. Picture paths are stored as strings for drawing, and copying carries values
 * and paths over but leaves the listener fields out.
 */
#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine::ui {

// Names the state after the flip: an unticked box that is tapped reports Selected.
enum class CheckBoxEventType { Selected, Unselected };

// A tick box: a tap that ends on it flips the state and fires the matching event.
class CheckBox : public Widget {
  public:
    using Ptr = std::shared_ptr<CheckBox>;
    using EventCallback = std::function<void(CheckBox*, CheckBoxEventType)>;

    CheckBox();
    static Ptr create() { return std::make_shared<CheckBox>(); }
    static Ptr create(const std::string& background, const std::string& cross,
                      TextureResType type = TextureResType::Local);
    std::string typeName() const override { return "CheckBox"; }

    // From code: no event.
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    // Replaces the earlier listener; an empty function turns notification off.
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void loadTextures(const std::string& background, const std::string& cross,
                      TextureResType type = TextureResType::Local);
    const std::string& getBackgroundFile() const { return background_; }
    const std::string& getCrossFile() const { return cross_; }

    // Flips the box only if it was highlighted when the touch ended and is still running after the
    // base handler.
    void onTouchEnded(const Touch& touch) override;

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    bool selected_ = false;
    std::string background_;
    std::string cross_;
    EventCallback eventCallback_;
};

// The edge the filling starts from, not the way it grows: Left grows towards the right.
enum class LoadingBarDirection { Left, Right };

// A progress bar filled to a percentage (0 to 100), from the left or from the right.
class LoadingBar : public Widget {
  public:
    using Ptr = std::shared_ptr<LoadingBar>;

    LoadingBar() = default;
    static Ptr create() { return std::make_shared<LoadingBar>(); }
    // Goes through loadTexture and setPercent, so the picture sizes the bar and the percentage is
    // clamped.
    static Ptr create(const std::string& texture, float percent = 0);
    std::string typeName() const override { return "LoadingBar"; }

    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(LoadingBarDirection direction) { direction_ = direction; }
    LoadingBarDirection getDirection() const { return direction_; }
    void loadTexture(const std::string& path, TextureResType type = TextureResType::Local);
    const std::string& getTextureFile() const { return texture_; }
    // The filled part in the bar's own space.
    Rect getFilledRect() const;

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    // Stays within 0..100 because setPercent clamps it and copying takes it from another bar.
    float percent_ = 0;
    LoadingBarDirection direction_ = LoadingBarDirection::Left;
    std::string texture_;
};

// An accepted touch gives SlideBallDown, then PercentChanged for each actual change, then
// SlideBallUp or SlideBallCancel.
enum class SliderEventType { PercentChanged, SlideBallDown, SlideBallUp, SlideBallCancel };

// A horizontal slider: the ball follows the finger across the bar; the percentage runs from 0 at the left
// edge to 100 at the right edge.
class Slider : public Widget {
  public:
    using Ptr = std::shared_ptr<Slider>;
    using EventCallback = std::function<void(Slider*, SliderEventType)>;

    Slider();
    static Ptr create() { return std::make_shared<Slider>(); }
    std::string typeName() const override { return "Slider"; }

    // From code: clamped to 0..max, no event.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    // The value that the right edge stands for. The current percentage is clamped to it again,
    // without an event.
    void setMaxPercent(float maxPercent);
    float getMaxPercent() const { return maxPercent_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // The three picture loaders store the path and do not size the slider, so its content width
    // has to be set separately before touches can move the value.
    void loadBarTexture(const std::string& path) { barTexture_ = path; }
    void loadProgressBarTexture(const std::string& path) { progressTexture_ = path; }
    void loadSlidBallTextureNormal(const std::string& path) { ballTexture_ = path; }
    const std::string& getBarTextureFile() const { return barTexture_; }
    const std::string& getProgressBarTextureFile() const { return progressTexture_; }
    const std::string& getBallTextureFile() const { return ballTexture_; }

    // Returns false, with no event and no change, when the base widget declines the touch.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    // Takes a world point and uses its x in the slider's own space; height plays no part in the
    // value. An unchanged result fires no event.
    void followTouch(Vec2 worldPoint);
    void fire(SliderEventType type);

    // Kept between 0 and maxPercent_ by both setters and by followTouch.
    float percent_ = 0;
    float maxPercent_ = 100;
    std::string barTexture_;
    std::string progressTexture_;
    std::string ballTexture_;
    // Not copied to clones by copyPropertiesFrom, so a cloned slider needs its own listener.
    EventCallback eventCallback_;
};

}  // namespace engine::ui
