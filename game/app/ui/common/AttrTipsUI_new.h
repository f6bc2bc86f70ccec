#pragma once

#include "app/global/EventArgs.h"
#include "app/ui/common/AttrTipsUI.h"

#include "engine/actions/CompositeActions.h"
#include "engine/base/Crash.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// One value startUp was given, read as the type the caller stored; a whole number is kept as a 64-bit one, so
// it reads as any whole-number type. A value of another type fails loudly, as event values do.
class AttrTipsValue {
  public:
    AttrTipsValue() = default;
    template <class Value>
    requires(!std::is_same_v<std::remove_cvref_t<Value>, AttrTipsValue>) explicit AttrTipsValue(
        Value&& value) {
        if constexpr (isWholeNumber<std::remove_cvref_t<Value>>) {
            held_ = EventArgs::of(static_cast<std::int64_t>(value));
        } else {
            held_ = EventArgs::of(std::forward<Value>(value));
        }
    }

    bool has() const { return !held_.empty(); }
    template <class T>
    std::optional<T> as() const {
        if (!has()) {
            return std::nullopt;
        }
        if constexpr (isWholeNumber<T>) {
            return static_cast<T>(*checked<std::int64_t>());
        } else {
            return *checked<T>();
        }
    }

  private:
    template <class T>
    static constexpr bool isWholeNumber = std::is_integral_v<T> && !std::is_same_v<T, bool>;

    template <class T>
    const T* checked() const {
        const T* value = held_.single<T>();
        if (value == nullptr) {
            throw engine::ScriptError(std::string("AttrTipsUI_new: a value read as ") + typeid(T).name() +
                                      " holds another type");
        }
        return value;
    }

    EventArgs held_;
};

// What startUp was given: the value before the change and the value after, each empty when not given.
struct AttrTipsChange {
    AttrTipsValue before;
    AttrTipsValue after;
};

// The owning window's answers to `AttrTipsUI_new`. Each is called with the instance's tag first; one the
// window leaves empty is skipped (and an empty question counts as "no").
struct AttrTipsUIDelegate {
    using Args = AttrTipsChange;
    // The roll data and whether to be told when a roll has ended.
    using EndResult = std::pair<std::optional<AttrTipsRollData>, bool>;

    std::function<void(const std::string& tag, const Args& args)> attrTipsUI_beganAni;
    std::function<void(const std::string& tag, const Args& args)> attrTipsUI_middleAni;
    // The action for a line without a target (by the text's tag), or null.
    std::function<engine::FiniteTimeActionPtr(const std::string& tag, const std::string& textTag)>
        attrTipsUI_getAction;
    std::function<EndResult(const std::string& tag, const Args& args)> attrTipsUI_endAni;
    // Whether the result still concerns what the window shows (callers compare the item's uuid).
    std::function<bool(const std::string& tag, const Args& args)> attrTipsUI_needUpdate;
    // The page's redraw with one of the startUp values (the value before, on a restart; the value after).
    std::function<void(const std::string& tag, const AttrTipsValue& data)> attrTipsUI_updatePage;
    std::function<void(const std::string& tag, const AttrTipsValue& data)> attrTipsUI_updateEnd;

    template <class T>
    static std::optional<T> before(const Args& args) {
        return args.before.as<T>();
    }
    template <class T>
    static std::optional<T> after(const Args& args) {
        return args.after.as<T>();
    }
    template <class T>
    static std::optional<T> held(const AttrTipsValue& data) {
        return data.as<T>();
    }
};

// Floating attribute texts driven by a delegate, named by a tag so that one window can own several: the lines
// pop up, wait, fly onto their labels (or run the delegate's action), and after the last line the labels roll
// to their new values and pulse, after which the delegate redraws its page. A new startUp while one runs
// stops it and redraws the page with the state before the new change first.
class AttrTipsUI_new : public std::enable_shared_from_this<AttrTipsUI_new> {
  public:
    using Ptr = std::shared_ptr<AttrTipsUI_new>;

    struct TextInfo {
        std::string text = "测试文本";
        engine::Color3B color{255, 255, 255};
        float size = 22;
    };
    struct TextData {
        int style = 1;
        // The label the line flies to; none: the delegate's action moves it.
        std::weak_ptr<engine::Node> bindCtrl;
        bool hasTarget = false;
        std::string text;
        engine::Color3B color{255, 255, 255};
        float size = 22;
        std::string tag = "none";
    };

    // All three are required ("parent and delegate not be nil.").
    static Ptr create(engine::Node* parent, std::shared_ptr<AttrTipsUIDelegate> delegate, std::string tag);
    // A style other than 1 or 2 is an error ("不支持的文本类型数据").
    static TextData makeTextData(int style, engine::Node* target, TextInfo info, std::string tag = "none");
    static TextInfo makeTextInfo(std::string text = "测试文本", engine::Color3B color = {255, 255, 255},
                                 float size = 22);

    void setTextData(std::vector<TextData> list);
    void pushBackTextData(std::optional<TextData> record, std::optional<std::size_t> index = std::nullopt);
    // Callers pass the data before and the data after the change.
    template <class... Values>
    void startUp(Values&&... values) {
        static_assert(sizeof...(Values) == 0 || sizeof...(Values) == 2,
                      "startUp takes nothing, or before and after");
        if constexpr (sizeof...(Values) == 0) {
            startUpWith(AttrTipsChange{});
        } else {
            startUpWith(changeOf(std::forward<Values>(values)...));
        }
    }
    void startUpWith(const AttrTipsChange& change);
    void stopAllAni();
    bool isAniDone() const { return done_; }

    const std::string& tag() const { return tag_; }
    engine::ui::Layout* container() const { return container_.get(); }
    const std::vector<engine::Node::Ptr>& lineNodes() const { return nodes_; }
    float totalHeight() const { return totalHeight_; }

    // Use create.
    AttrTipsUI_new(engine::Node* parent, std::shared_ptr<AttrTipsUIDelegate> delegate, std::string tag);

  private:
    void startLines();
    void lineFinished();
    void endStep();
    bool needUpdate() const;
    void roll(engine::Node* label, const std::string& textTag, const AttrTipsRollData& data, bool notify);
    void pageUpdated();
    template <class Before, class After>
    static AttrTipsChange changeOf(Before&& before, After&& after) {
        return {AttrTipsValue(std::forward<Before>(before)), AttrTipsValue(std::forward<After>(after))};
    }

    std::weak_ptr<engine::Node> parent_;
    std::shared_ptr<AttrTipsUIDelegate> delegate_;
    std::string tag_;
    engine::ui::Layout::Ptr container_;
    std::vector<TextData> records_;
    std::vector<engine::Node::Ptr> nodes_;
    std::vector<engine::Size> sizes_;
    float totalHeight_ = 0;
    AttrTipsChange args_;
    bool done_ = true;
    std::size_t waited_ = 0;
    std::size_t finished_ = 0;
    // Bumped by every startUp and stop, so that steps of an older run do nothing.
    std::uint64_t run_ = 0;
    std::vector<engine::Scheduler::Handle> rolls_;
};
