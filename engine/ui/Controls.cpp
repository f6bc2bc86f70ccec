/*
 * Turns touches into state changes and events for a check box and a slider, and computes the
 * filled part of a loading bar. Touch handlers call the Widget version, update the value and then
 * notify the listener, so a listener reads the new state. Setters called from code change the
 * value silently.
 */
#include "engine/ui/Controls.h"

#include "engine/base/Crash.h"

#include <algorithm>

namespace engine::ui {

CheckBox::CheckBox() {
    setTouchEnabled(true);
}

CheckBox::Ptr CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
    Ptr box = create();
    box->loadTextures(background, cross, type);
    return box;
}

void CheckBox::loadTextures(const std::string& background, const std::string& cross, TextureResType type) {
    background_ = background;
    cross_ = cross;
    // Sizes the box from its background only while it has the default size, so a size set earlier
    // survives.
    if (getContentSize() == Size()) {
        setContentSize(naturalTextureSize(background, type));
    }
}

void CheckBox::onTouchEnded(const Touch& touch) {
    // Read before the base handler gets a chance to clear the highlight.
    const bool pressed = isHighlighted();
    Widget::onTouchEnded(touch);
    if (!pressed || !isRunning()) {
        return;
    }
    selected_ = !selected_;
    if (eventCallback_) {
        // The listener may drop the last reference to the box or replace the callback, so the box
        // is held and the callback copied until the call returns.
        const auto keepAlive = weak_from_this().lock();
        const EventCallback callback = eventCallback_;
        const CheckBoxEventType type =
            selected_ ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected;
        guardedCall("check box listener", [&] { callback(this, type); });
    }
}

void CheckBox::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    if (const auto* box = dynamic_cast<const CheckBox*>(&source)) {
        selected_ = box->selected_;
        background_ = box->background_;
        cross_ = box->cross_;
    }
}

LoadingBar::Ptr LoadingBar::create(const std::string& texture, float percent) {
    Ptr bar = create();
    bar->loadTexture(texture);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::loadTexture(const std::string& path, TextureResType type) {
    texture_ = path;
    if (getContentSize() == Size()) {
        setContentSize(naturalTextureSize(path, type));
    }
}

Rect LoadingBar::getFilledRect() const {
    const Size size = getContentSize();
    const float filled = size.width * percent_ / 100.0f;
    // At width 200 and 25 percent the filled part is 50 wide, starting at 0 for Left and at 150
    // for Right.
    const float x = direction_ == LoadingBarDirection::Left ? 0 : size.width - filled;
    return {x, 0, filled, size.height};
}

void LoadingBar::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    if (const auto* bar = dynamic_cast<const LoadingBar*>(&source)) {
        percent_ = bar->percent_;
        direction_ = bar->direction_;
        texture_ = bar->texture_;
    }
}

Slider::Slider() {
    setTouchEnabled(true);
}

void Slider::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, maxPercent_);
}

void Slider::setMaxPercent(float maxPercent) {
    // A negative maximum becomes 0, because std::clamp needs its lower bound not to exceed the
    // upper.
    maxPercent_ = std::max(maxPercent, 0.0f);
    // Lowering the maximum from 100 to 50 pulls a value of 80 down to 50; raising it leaves the
    // value as it is.
    setPercent(percent_);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) {
        return false;
    }
    // Announced before the value moves, so listeners get SlideBallDown ahead of the first
    // PercentChanged.
    fire(SliderEventType::SlideBallDown);
    followTouch(touch.location);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    followTouch(touch.location);
}

void Slider::onTouchEnded(const Touch& touch) {
    // The release point is not followed: the value stays where the last began or moved touch put
    // it.
    Widget::onTouchEnded(touch);
    fire(SliderEventType::SlideBallUp);
}

void Slider::onTouchCancelled(const Touch& touch) {
    // Cancelling does not bring back the value from before the touch.
    Widget::onTouchCancelled(touch);
    fire(SliderEventType::SlideBallCancel);
}

void Slider::followTouch(Vec2 worldPoint) {
    const float width = getContentSize().width;
    // Without a width there is no scale to divide by, so the touch changes nothing.
    if (width <= 0) {
        return;
    }
    const float x = convertToNodeSpace(worldPoint).x;
    // At width 200 and maximum 100, x 50 gives 25; a finger beyond either end is held at 0 or the
    // maximum.
    const float percent = std::clamp(x / width * maxPercent_, 0.0f, maxPercent_);
    if (percent == percent_) {
        return;
    }
    percent_ = percent;
    fire(SliderEventType::PercentChanged);
}

void Slider::fire(SliderEventType type) {
    if (!eventCallback_) {
        return;
    }
    // Keeps the slider and the running callback alive if the listener releases or replaces them.
    const auto keepAlive = weak_from_this().lock();
    const EventCallback callback = eventCallback_;
    guardedCall("slider listener", [&] { callback(this, type); });
}

void Slider::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    if (const auto* slider = dynamic_cast<const Slider*>(&source)) {
        percent_ = slider->percent_;
        maxPercent_ = slider->maxPercent_;
        barTexture_ = slider->barTexture_;
        progressTexture_ = slider->progressTexture_;
        ballTexture_ = slider->ballTexture_;
    }
}

}  // namespace engine::ui
