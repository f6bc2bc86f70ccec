/*
 * Null-tolerant helpers that wire sounds, listeners, graying, animations and text onto engine
 * widgets, plus a small markup parser that turns a string into rich text runs. State that must
 * outlast a call, such as the click sound's handle and the page a window last set, sits in the
 * node's NodeExtras entry, so the helpers keep no globals of their own. For page views, onEvent
 * stores its listener there, the scroll functions write the current page, and a jump without
 * animation calls the stored listener itself. Markup goes through parseMarkup, which reads tag by
 * tag with readTag and gives up at the first tag that isn't finished.
 */
#include "app/ui/extends/UIExtends.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Sounds.h"
#include "app/ui/extends/NodeExtras.h"
#include "engine/actions/Actions.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Utf8.h"

#include <cctype>
#include <cstdlib>

namespace UIExtends {
namespace {

// Stops the sound this widget started last before starting a new one, so quick taps on one widget
// don't pile up. When nothing could be played the handle becomes 0, which the next call takes as
// nothing to stop.
void playClickSound(engine::ui::Widget& widget) {
    NodeExtras& extras = NodeExtrasStore::of(widget);
    if (extras.soundeffect != 0) {
        engine::Audio::get().stopEffect(extras.soundeffect);
    }
    extras.soundeffect = GlobalFun::PlaySoundEffect(kClickSound).value_or(0);
}

// Handlers compare these strings, and onTouch itself tests for "ended". Any value other than the
// three named phases reports "cancelled".
std::string touchName(engine::ui::TouchEventType type) {
    switch (type) {
        case engine::ui::TouchEventType::Began:
            return "began";
        case engine::ui::TouchEventType::Moved:
            return "moved";
        case engine::ui::TouchEventType::Ended:
            return "ended";
        default:
            return "cancelled";
    }
}

// Sets the flag on the whole subtree, because a node without it would not pass its opacity on to
// its children.
void cascadeOpacity(engine::Node& node) {
    node.setCascadeOpacityEnabled(true);
    for (const engine::Node::Ptr& child : node.getChildren()) {
        cascadeOpacity(*child);
    }
}

}  // namespace

engine::ui::Widget* onTouch(engine::ui::Widget* widget, TouchHandler handler, bool silent) {
    if (widget == nullptr) {
        return nullptr;
    }
    // The handler is called for every phase, moves included, but the sound belongs to "ended"
    // alone. It plays before the handler, which may remove the widget that the sound's handle is
    // stored on.
    widget->addTouchEventListener(
        [handler = std::move(handler), silent](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
            TouchEvent event{touchName(type), sender, 0, 0};
            if (event.name == "ended" && !silent) {
                playClickSound(*sender);
            }
            if (handler) {
                handler(event);
            }
        });
    return widget;
}

// Unlike onTouch, the handler gets no phase, only the clicked widget. A null handler is accepted
// and leaves just the click sound; with `silent` set as well, a click does nothing.
engine::ui::Widget* onClicked(engine::ui::Widget* widget, ClickHandler handler, bool silent) {
    if (widget == nullptr) {
        return nullptr;
    }
    widget->addClickEventListener([handler = std::move(handler), silent](engine::ui::Widget* sender) {
        if (!silent) {
            playClickSound(*sender);
        }
        if (handler) {
            handler(sender);
        }
    });
    return widget;
}

void setBtnStateEnable(engine::ui::Widget* widget, bool enabled) {
    if (widget == nullptr) {
        return;
    }
    widget->setBright(enabled);
    widget->setTouchEnabled(enabled);
    // 1 means gray and 0 normal, the values both setGray overloads expect.
    const int state = enabled ? 0 : 1;
    // Only direct children are grayed; deeper ones keep their look. A child that is neither an
    // image nor a sprite is passed over, so a text label on the button does not change here.
    for (const engine::Node::Ptr& child : widget->getChildren()) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(child.get())) {
            setGray(image, state);
        } else if (auto* sprite = dynamic_cast<engine::ui::Sprite*>(child.get())) {
            setGray(sprite, state);
        }
    }
}

void setAllChildrenOpacity(engine::Node* node, std::uint8_t opacity) {
    if (node == nullptr) {
        return;
    }
    // Only the top node's opacity is written. The descendants keep their own values and follow
    // through the cascade flag, which therefore has to be set on all of them.
    cascadeOpacity(*node);
    node->setOpacity(opacity);
}

void setGray(engine::ui::ImageView* image, int state) {
    // Images that are not in scale-9 mode are left as they are, also when setBtnStateEnable calls
    // this for a button's children.
    if (image != nullptr && image->isScale9Enabled()) {
        image->setGrayed(state != 0);
    }
}

void setGray(engine::ui::Sprite* sprite, int state) {
    if (sprite != nullptr) {
        sprite->setGrayed(state != 0);
    }
}

void setImage(engine::ui::ImageView* image, const std::string& path, bool adapt) {
    if (image == nullptr) {
        return;
    }
    image->loadTexture(path);
    image->ignoreContentAdaptWithSize(adapt);
}

// Runs hide, wait `showDelay`, show, an optional further wait with the sprite visible, then the
// animation. Returns null and runs nothing without a sprite or an animation, so `onComplete` is
// not called in that case.
engine::Action* playAnimationOnce(engine::ui::Sprite* sprite, const engine::ui::Animation::Ptr& animation,
                                  OnceOptions options) {
    if (sprite == nullptr || !animation) {
        return nullptr;
    }
    std::vector<engine::FiniteTimeActionPtr> steps{
        engine::Hide::create(), engine::DelayTime::create(options.showDelay), engine::Show::create()};
    if (options.delay > 0) {
        steps.push_back(engine::DelayTime::create(options.delay));
    }
    steps.push_back(engine::ui::Animate::create(animation));
    if (options.removeSelf || options.onComplete) {
        // One call: a removal in its own step would end the sequence before the completion.
        steps.push_back(
            engine::CallFunc::create([removeSelf = options.removeSelf,
                                      onComplete = std::move(options.onComplete)](engine::Node* node) {
                // The sprite leaves its parent before `onComplete` runs, so the callback must not
                // count on finding it in the scene.
                if (removeSelf) {
                    node->removeFromParent(true);
                }
                if (onComplete) {
                    onComplete();
                }
            }));
    }
    return sprite->runAction(engine::Sequence::create(std::move(steps)));
}

engine::Action* playAnimationForever(engine::ui::Sprite* sprite,
                                     const engine::ui::Animation::Ptr& animation) {
    if (sprite == nullptr || !animation) {
        return nullptr;
    }
    return sprite->runAction(engine::RepeatForever::create(engine::ui::Animate::create(animation)));
}

void setColor(engine::ui::Text* label, engine::Color3B colour, std::optional<bool> outline) {
    if (label == nullptr) {
        return;
    }
    label->setTextColor({colour.r, colour.g, colour.b, 255});
    // An empty `outline` is not equal to false, so leaving it out acts like true. Only an explicit
    // false removes the outline.
    if (outline == false) {
        label->disableOutline();
        return;
    }
    // Black text gets no black outline added; an outline it already has is not touched.
    if (!(colour == engine::Color3B::black())) {
        label->enableOutline({0, 0, 0, 255});
    }
}

void setStringEx(engine::ui::Text* label, const std::string& text, bool vertical) {
    if (label == nullptr) {
        return;
    }
    // Splitting by UTF-8 character keeps multi-byte characters whole when the line breaks go in.
    // With `vertical` set, "ABC" becomes "A\nB\nC"; a text of one character or none is set
    // unchanged.
    const std::vector<std::string> characters = engine::Utf8::split(text);
    if (!vertical || characters.size() <= 1) {
        label->setString(text);
        return;
    }
    std::string lines;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0) {
            lines += "\n";
        }
        lines += characters[i];
    }
    label->setString(lines);
}

// --- Page view ---

engine::ui::PageView* onEvent(engine::ui::PageView* pageView, PageHandler handler, bool sound) {
    if (pageView == nullptr) {
        return nullptr;
    }
    // No page has index -1, so the first event after installing counts as a turn and sounds even
    // on page 0.
    NodeExtrasStore::of(*pageView).previousIndex = -1;
    auto listener = [handler = std::move(handler), sound](engine::ui::PageView* view) {
        PageEvent event{"TURNING", view};
        NodeExtras& extras = NodeExtrasStore::of(*view);
        const long current = view->getCurrentPageIndex();
        // Several events can arrive for the same page; comparing with the last page that sounded
        // gives one sound for each turn.
        if (sound && current != extras.previousIndex) {
            extras.previousIndex = current;
            GlobalFun::PlaySoundEffect(kPageTurnSound);
        }
        if (handler) {
            handler(event);
        }
        // Written after the handler, so inside it getCurIndex still gives the value from before
        // this event. The page is read again because the handler may have moved the view.
        setCurIndex(view, view->getCurrentPageIndex());
    };
    // The stored copy and the one given to the engine share `previousIndex` through the extras, so
    // a turn reported by both still sounds once.
    NodeExtrasStore::of(*pageView).pageEvent = listener;
    pageView->addEventListener(
        [listener](engine::ui::PageView* view, engine::ui::PageViewEventType) { listener(view); });
    return pageView;
}

// The first call takes the view's own page; after that the stored value is returned until
// setCurIndex changes it. The view must not be null, so callers check that first.
long getCurIndex(engine::ui::PageView* pageView) {
    NodeExtras& extras = NodeExtrasStore::of(*pageView);
    if (!extras.curIndex) {
        extras.curIndex = pageView->getCurrentPageIndex();
    }
    return *extras.curIndex;
}

void setCurIndex(engine::ui::PageView* pageView, long index) {
    NodeExtrasStore::of(*pageView).curIndex = index;
}

std::size_t getPageCount(const engine::ui::PageView* pageView) {
    return pageView == nullptr ? 0 : pageView->getPageCount();
}

void scrollToPageExtend(engine::ui::PageView* pageView, long index) {
    if (pageView == nullptr) {
        return;
    }
    // Neighbouring pages scroll and distant ones jump: from page 0, page 1 is animated while page
    // 3 is shown at once. The range check is left to scrollToPageEx.
    const bool far = std::labs(index - getCurIndex(pageView)) > 1;
    scrollToPageEx(pageView, index, !far);
}

void scrollToPageEx(engine::ui::PageView* pageView, long index, bool animated) {
    // An index outside the pages is ignored without a change to the stored page. An empty view has
    // a count of 0, so it rejects every index.
    if (pageView == nullptr || index < 0 || index >= static_cast<long>(pageView->getPageCount())) {
        return;
    }
    if (animated) {
        pageView->scrollToPage(index);
        // Stored when the scroll starts, so getCurIndex already names the target while the pages
        // are still moving.
        setCurIndex(pageView, index);
        return;
    }
    // Read before the jump, since afterwards it could not be told whether the page changed. A jump
    // to the page already shown reports no turn.
    const long before = pageView->getCurrentPageIndex();
    // The engine places pages by index: showing the target at once is the jump, and the turn that the
    // scroll would have ended with is reported to the listener.
    pageView->setCurrentPageIndex(index);
    setCurIndex(pageView, index);
    const NodeExtras* extras = NodeExtrasStore::find(*pageView);
    if (index != before && extras != nullptr && extras->pageEvent) {
        // A copy, because the handler may call onEvent again and replace the stored function while
        // it is still running.
        const auto listener = extras->pageEvent;
        engine::guardedCall("page view listener", [&] { listener(pageView); });
    }
}

// --- Rich text ---

engine::Color3B GetTextColor(std::string_view digits) {
    // Expects exactly six hex digits without a prefix; any other length, including a missing
    // attribute's empty string, gives white. "ff8000" gives 255, 128, 0. A character that isn't a
    // hex digit is logged and counts as 0.
    if (digits.size() != 6) {
        return engine::Color3B::white();
    }
    const auto digitValue = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        engine::log::info("Wrong color value.");
        return 0;
    };
    std::uint8_t channels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const int high = digitValue(digits[static_cast<std::size_t>(i * 2)]);
        const int low = digitValue(digits[static_cast<std::size_t>(i * 2 + 1)]);
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return {channels[0], channels[1], channels[2]};
}

namespace {

std::string decodeEntities(std::string_view text) {
    static const std::pair<std::string_view, std::string_view> entities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}};
    std::string out;
    // One pass that never looks at its own output, so "&amp;lt;" becomes "&lt;" and not "<". An
    // unknown entity stays as written.
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, value] : entities) {
                if (text.substr(i, entity.size()) == entity) {
                    out += value;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out += text[i++];
        }
    }
    return out;
}

struct Tag {
    std::string name;
    bool closing = false;
    bool selfClosing = false;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::size_t end = 0;  // position after '>'
};

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Reads the tag that starts at `start` ('<'); nothing when the markup ends inside it.
std::optional<Tag> readTag(std::string_view markup, std::size_t start) {
    Tag tag;
    std::size_t i = start + 1;
    // The leading slash is consumed here, so "</font>" counts as closing and not also as
    // self-closing.
    if (i < markup.size() && markup[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < markup.size() && isNameChar(markup[i])) {
        tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(markup[i])));
        ++i;
    }
    while (i < markup.size() && markup[i] != '>') {
        const char c = markup[i];
        if (c == '/') {
            tag.selfClosing = true;
            ++i;
            continue;
        }
        if (!isNameChar(c)) {
            ++i;
            continue;
        }
        std::string name;
        while (i < markup.size() && isNameChar(markup[i])) {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(markup[i])));
            ++i;
        }
        // A name without "=" directly behind it is dropped, and the loop goes on from the
        // character where the name ended.
        if (i >= markup.size() || markup[i] != '=') {
            continue;
        }
        ++i;
        if (i < markup.size() && (markup[i] == '"' || markup[i] == '\'')) {
            const char quote = markup[i];
            // Searching for the same quote character lets a value contain ">" or the other kind of
            // quote without ending the tag.
            const std::size_t close = markup.find(quote, i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            tag.attributes.emplace_back(name, decodeEntities(markup.substr(i + 1, close - i - 1)));
            i = close + 1;
        } else {
            // An attribute without quotes is ignored.
            while (i < markup.size() && markup[i] != ' ' && markup[i] != '>' && markup[i] != '/') {
                ++i;
            }
        }
    }
    if (i >= markup.size()) {
        return std::nullopt;
    }
    tag.end = i + 1;
    return tag;
}

// The first attribute of that name wins. A missing one and an empty one look the same to the
// caller.
std::string attribute(const Tag& tag, std::string_view name) {
    for (const auto& [key, value] : tag.attributes) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

engine::ui::RichElement plainRun(int number, std::string text, engine::Color3B color) {
    return engine::ui::RichElement::makeText(number, color, 255, std::move(text), std::string(GAME_FONT),
                                             kPlainTextSize);
}

}  // namespace

std::vector<engine::ui::RichElement> parseMarkup(std::string_view markup) {
    return parseMarkup(markup, kPlainTextColor);
}

// Produces a flat list of runs numbered from 1. For example, a<font color="ff0000">b<img
// src="x"/>c</font>d gives three runs: "a" plain, "b" red and "d" plain. The image and "c" are
// skipped because they come after the font's first nested tag.
std::vector<engine::ui::RichElement> parseMarkup(std::string_view markup, engine::Color3B plainColor) {
    std::vector<engine::ui::RichElement> runs;
    int number = 0;
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            const std::size_t next = markup.find('<', i);
            const std::size_t end = next == std::string_view::npos ? markup.size() : next;
            runs.push_back(plainRun(++number, decodeEntities(markup.substr(i, end - i)), plainColor));
            i = end;
            continue;
        }
        const std::optional<Tag> tag = readTag(markup, i);
        // An unfinished tag ends the parse: the runs found so far are kept and the rest of the
        // markup is dropped.
        if (!tag) {
            break;
        }
        i = tag->end;
        if (tag->closing) {
            continue;
        }
        if (tag->name == "img") {
            runs.push_back(engine::ui::RichElement::makeImage(++number, engine::Color3B::white(), 255,
                                                              attribute(*tag, "src")));
            continue;
        }
        // Other tags make no run themselves, but the text behind them is still picked up as plain
        // text by the next round.
        if (tag->name != "font" || tag->selfClosing) {
            continue;
        }
        // The element's text runs to its first nested tag; whatever it nests is skipped with it.
        const std::size_t textEnd = std::min(markup.find('<', i), markup.size());
        const std::string text = decodeEntities(markup.substr(i, textEnd - i));
        const std::string sizeText = attribute(*tag, "size");
        const float size = sizeText.empty() ? kPlainTextSize : std::strtof(sizeText.c_str(), nullptr);
        runs.push_back(engine::ui::RichElement::makeText(++number, GetTextColor(attribute(*tag, "color")),
                                                         255, text, std::string(GAME_FONT), size));
        // Counts open font tags to find the one that closes this element. Nested fonts raise the
        // count, self-closing ones leave it, and other tags don't matter.
        int depth = 1;
        std::size_t j = textEnd;
        while (j < markup.size() && depth > 0) {
            const std::optional<Tag> inner = readTag(markup, j);
            if (!inner) {
                j = markup.size();
                break;
            }
            if (inner->name == "font") {
                depth += inner->closing ? -1 : (inner->selfClosing ? 0 : 1);
            }
            j = inner->end;
            // While the element is still open, the text up to the next tag is skipped. Once it has
            // closed, `j` stays right behind the closing tag, so the text there becomes a plain
            // run.
            if (depth > 0) {
                const std::size_t next = markup.find('<', j);
                j = next == std::string_view::npos ? markup.size() : next;
            }
        }
        i = j;
    }
    return runs;
}

void setString(engine::ui::RichText* richText, std::string_view markup) {
    if (richText == nullptr) {
        return;
    }
    richText->pushBackElements(parseMarkup(markup));
}

}  // namespace UIExtends
