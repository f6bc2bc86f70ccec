#pragma once

#include "app/global/helper/RichText.h"
#include "app/public/config/TextFormat.h"
#include "app/ui/GameUI/LayoutCalls.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/base/Clock.h"
#include "engine/base/Crash.h"
#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The helper library `GlobalFun`, ground floor: layouts and widget lookup, click binding, list and page
// fitting, edit boxes, label helpers, touch tests, texts by id, rich-text runs, the name-character check, the
// local key-value store, small collection utilities and debugging aids.
namespace GlobalFun {

// --- Layouts and widgets ---

// A vertical table view as large as the panel, at its origin, cells from the top down; the caller sets the
// delegate.
engine::ui::TableView::Ptr addTableView(engine::Node* panel);
// Exactly n items: the last ones removed, or copies of the list's item template appended.
void ListViewFitNum(engine::ui::ListView* listView, std::size_t n);
void PageViewFitNum(engine::ui::PageView* pageView, std::size_t n, const engine::Node* templatePage);
// Replaces a layout text field by an edit box with its settings; an edit box is returned as it is.
engine::ui::EditBox* replaceTextField(engine::ui::Widget* textField, bool isPassword = false,
                                      const std::string& background = "");
// The same for a bound text field, so that a window can keep the box in its Widgets.
engine::ui::EditBox& replaceTextField(engine::ui::TextField& textField, bool isPassword = false,
                                      const std::string& background = "");
void FitLabelHeight(engine::ui::Text* label, const std::string& text, float width);
void addOutLine(engine::ui::Text* label, std::optional<engine::Color4B> colour = std::nullopt, int width = 2);
engine::ui::TextAtlas::Ptr createTextAtlas(const std::string& image, int columns,
                                           const std::string& startChar);
engine::ui::ClippingNode::Ptr createCircularClippingNode(float radius);
// Cascades the colour through the whole subtree and tints the node.
void setColor(engine::Node* node, engine::Color3B colour);
void setBgAdapation(engine::ui::Widget* widget);
bool isWideScene();

// --- Touch tests ---

bool isContainPoint(const engine::Node* node, engine::Vec2 worldPoint);
bool touchInNode(engine::Vec2 worldPoint, const engine::Node* node);
// A click only when the touch ends at most maxDistance points from where it began.
void minMoveClick(engine::ui::Widget* widget, std::function<void(engine::ui::Widget*)> fn,
                  float maxDistance = 30);

// --- Windows ---

bool isUiVisible(WindowId id);
void showErroTips(const std::string& text);
// The pop-up windows closed before a jump to another feature, in order.
std::vector<WindowId>& GOTO_CLOSEUILIST();
void closePopView();

// --- Texts ---

template <class... Values>
std::string getConsStr(std::int64_t textId, Values&&... values);
std::string getConsStrWith(std::int64_t textId, std::span<const gamedata::TextArg> values);
std::string getStrFromCsv(std::int64_t textId, std::string_view fallback = "");
// True when the text is not acceptable as a name: only ASCII letters and digits and three-byte characters
// from U+2000 to U+9FFF pass.
bool checkSpecialCharacters(std::string_view text);
// The first of the characters found in the text, as 1-based start and end byte positions; nothing when none.
// Without chars: ` ~ ! @ # $ % ^ &.
std::optional<std::pair<std::size_t, std::size_t>> isStringContainSpecialChars(
    std::string_view text, std::optional<std::string_view> chars = std::nullopt);

// --- Local key-value store ---

void SaveKey(std::string_view key, std::string_view value);
void SaveKey(std::string_view key, const char* value);
void SaveKey(std::string_view key, bool value);
template <class T>
requires std::is_arithmetic_v<T>
void SaveKey(std::string_view key, T value);
// "" for a key never stored.
std::string GetKey(std::string_view key);

// --- Collections ---

// The largest numeric key above 0; 0 when there is none.
template <class Value>
std::int64_t getTableMaxKey(const std::map<std::int64_t, Value>& table);
// Shuffles in place so that no element stays where it was (Sattolo), and returns the list.
template <class T>
std::vector<T>& randArray(std::vector<T>& list);
template <class Key, class Value>
std::map<Value, Key> swapKV(const std::map<Key, Value>& table);
// Positions first..last (1-based, inclusive) of the elements for which test is false.
template <class T, class Test>
std::vector<T> array_filter_if_range(const std::vector<T>& list, std::size_t first, std::size_t last,
                                     Test test);
template <class T, class Test>
std::vector<T> array_filter_if(const std::vector<T>& list, Test test);
template <class T>
std::vector<T> array_filter(const std::vector<T>& list, const T& value);
// 32 lowercase hexadecimal digits.
std::string guid();
// A callback that calls fn with the bound values before (or, with callArgsFirst, after) the call's own.
template <class Fn, class... Bound>
auto handle(Fn fn, Bound... bound);
template <class Fn, class... Bound>
auto handleArgsFirst(Fn fn, Bound... bound);
// A callback that calls the method on the object through the crash boundary: nothing comes back when the
// method raised (the crash handler has reported it).
template <class Object, class Result, class... Args>
auto bindMember(Object* object, Result (Object::*method)(Args...));

// --- Debugging aids ---

void printTable(const nlohmann::json& table, bool recursive = false,
                std::optional<std::string> indent = std::nullopt, int depth = 3);
// "#" x 39, the label and the processor seconds since the previous call.
void printDeltaTime(std::string_view label);

// ---------------------------------------------------------------------------------------------------------

template <class... Values>
std::string getConsStr(std::int64_t textId, Values&&... values) {
    const std::vector<gamedata::TextArg> args{gamedata::TextArg(std::forward<Values>(values))...};
    return getConsStrWith(textId, args);
}

template <class T>
requires std::is_arithmetic_v<T>
void SaveKey(std::string_view key, T value) {
    std::ostringstream text;
    text << value;
    SaveKey(key, std::string_view(text.str()));
}

template <class Value>
std::int64_t getTableMaxKey(const std::map<std::int64_t, Value>& table) {
    std::int64_t largest = 0;
    for (const auto& [key, value] : table) {
        largest = std::max(largest, key);
    }
    return largest;
}

template <class T>
std::vector<T>& randArray(std::vector<T>& list) {
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const auto j = static_cast<std::size_t>(
            engine::Random::intBetween(static_cast<int>(i + 1), static_cast<int>(list.size() - 1)));
        std::swap(list[i], list[j]);
    }
    return list;
}

template <class Key, class Value>
std::map<Value, Key> swapKV(const std::map<Key, Value>& table) {
    std::map<Value, Key> swapped;
    for (const auto& [key, value] : table) {
        swapped[value] = key;
    }
    return swapped;
}

template <class T, class Test>
std::vector<T> array_filter_if_range(const std::vector<T>& list, std::size_t first, std::size_t last,
                                     Test test) {
    std::vector<T> kept;
    for (std::size_t position = std::max<std::size_t>(first, 1); position <= last && position <= list.size();
         ++position) {
        const T& element = list[position - 1];
        if (!test(element)) {
            kept.push_back(element);
        }
    }
    return kept;
}

template <class T, class Test>
std::vector<T> array_filter_if(const std::vector<T>& list, Test test) {
    return array_filter_if_range(list, 1, list.size(), std::move(test));
}

template <class T>
std::vector<T> array_filter(const std::vector<T>& list, const T& value) {
    return array_filter_if(list, [&value](const T& element) { return element == value; });
}

template <class Fn, class... Bound>
auto handle(Fn fn, Bound... bound) {
    return [fn = std::move(fn), ... bound = std::move(bound)](auto&&... args) {
        return fn(bound..., std::forward<decltype(args)>(args)...);
    };
}

template <class Fn, class... Bound>
auto handleArgsFirst(Fn fn, Bound... bound) {
    return [fn = std::move(fn), ... bound = std::move(bound)](auto&&... args) {
        return fn(std::forward<decltype(args)>(args)..., bound...);
    };
}

template <class Object, class Result, class... Args>
auto bindMember(Object* object, Result (Object::*method)(Args...)) {
    if (object == nullptr || method == nullptr) {
        throw engine::ScriptError("bindMember: the object and the method must be given");
    }
    return [object, method](Args... args) {
        if constexpr (std::is_void_v<Result>) {
            return engine::guardedCall("bindMember", [&] { (object->*method)(args...); });
        } else {
            std::optional<Result> result;
            engine::guardedCall("bindMember", [&] { result = (object->*method)(args...); });
            return result;
        }
    };
}

}  // namespace GlobalFun
