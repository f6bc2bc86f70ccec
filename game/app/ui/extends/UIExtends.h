#pragma once

#include "engine/base/Action.h"
#include "engine/base/Geometry.h"
#include "engine/ui/Animate.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Operations the client adds to the engine's widgets, as free functions on them: touch and click handlers
// with the click sound, button enabling with grayed children, subtree opacity, gray drawing, images, label
// colour with the automatic outline, vertical text, the page view's turn sound and page jumps, the rich-text
// markup, and one-shot and looping sprite animations.
namespace UIExtends {

// Sound 303 at every touch end or click of a handler installed here; sound 305 per newly reached page.
inline constexpr int kClickSound = 303;
inline constexpr int kPageTurnSound = 305;

struct TouchEvent {
    // "began", "moved", "ended", or "cancelled" for every other kind.
    std::string name;
    engine::ui::Widget* target = nullptr;
    // Always 0: handlers read positions from the widget.
    float x = 0;
    float y = 0;
};
using TouchHandler = std::function<void(const TouchEvent&)>;
using ClickHandler = std::function<void(engine::ui::Widget*)>;

// Replaces the widget's touch handler. At "ended", unless silent, the widget's previous click sound stops
// and sound 303 plays before the handler runs.
engine::ui::Widget* onTouch(engine::ui::Widget* widget, TouchHandler handler, bool silent = false);
engine::ui::Widget* onClicked(engine::ui::Widget* widget, ClickHandler handler, bool silent = false);
// Bright and touchable as the flag says; image and sprite children gray when disabled.
void setBtnStateEnable(engine::ui::Widget* widget, bool enabled);
// Opacity cascading on for the whole subtree, then the node's opacity.
void setAllChildrenOpacity(engine::Node* node, std::uint8_t opacity);

// 0 normal, 1 gray; an image view grays only when it draws a nine-slice picture.
void setGray(engine::ui::ImageView* image, int state);
void setGray(engine::ui::Sprite* sprite, int state);
// Loads a picture file; `adapt` (default) takes the picture's own size.
void setImage(engine::ui::ImageView* image, const std::string& path, bool adapt = true);

struct OnceOptions {
    double showDelay = 0;
    double delay = 0;
    bool removeSelf = false;
    std::function<void()> onComplete;
};
// Hidden, shown after showDelay, a wait of delay, the animation once, then removal and onComplete.
engine::Action* playAnimationOnce(engine::ui::Sprite* sprite, const engine::ui::Animation::Ptr& animation,
                                  OnceOptions options = {});
engine::Action* playAnimationForever(engine::ui::Sprite* sprite, const engine::ui::Animation::Ptr& animation);

// Text colour (alpha 255). Outline on unless false: then a non-black colour also gets a black outline of
// the engine's default width; black leaves the outline as it is. With false the outline goes off.
void setColor(engine::ui::Text* label, engine::Color3B colour, std::optional<bool> outline = std::nullopt);
// One character per line when vertical and the text has more than one character.
void setStringEx(engine::ui::Text* label, const std::string& text, bool vertical = false);

struct PageEvent {
    // "TURNING" for a page turn, "" otherwise.
    std::string name;
    engine::ui::PageView* target = nullptr;
};
using PageHandler = std::function<void(const PageEvent&)>;
// Installs the page view's listener; with sound, 305 plays once per page newly reached by a turn.
engine::ui::PageView* onEvent(engine::ui::PageView* pageView, PageHandler handler, bool sound = true);
long getCurIndex(engine::ui::PageView* pageView);
void setCurIndex(engine::ui::PageView* pageView, long index);
std::size_t getPageCount(const engine::ui::PageView* pageView);
// More than one page away: a jump; otherwise a scroll.
void scrollToPageExtend(engine::ui::PageView* pageView, long index);
// Not animated: the target page comes into view at once, no page in between slides past, and the turn is
// reported as a scroll would report it.
void scrollToPageEx(engine::ui::PageView* pageView, long index, bool animated);

// Appends the runs of the markup (plain text, <font color size>, <img src>) and lays the text out.
void setString(engine::ui::RichText* richText, std::string_view markup);
// "RRGGBB"; a bad digit counts as 0 (logged "Wrong color value."); any other length gives white.
engine::Color3B GetTextColor(std::string_view digits);
// The runs the markup makes, numbered from 1; text outside any element takes `plainColor`.
std::vector<engine::ui::RichElement> parseMarkup(std::string_view markup);
std::vector<engine::ui::RichElement> parseMarkup(std::string_view markup, engine::Color3B plainColor);

// The text colour and size of text outside any element.
inline constexpr engine::Color3B kPlainTextColor{124, 92, 65};
inline constexpr float kPlainTextSize = 20;

}  // namespace UIExtends
