/*
 * Turns JSON layout files into node trees and finds nodes in those trees by name.
 * LayoutLoader::load reads the text, gets its parsed form from a cache shared by the program, and
 * hands the root object to a Builder, which makes each node, sets its fields, reports it and then
 * goes on to its children. A node that names another layout file is built by a nested Builder
 * through the same cache. The parsed document must stay alive while its tree is built, since the
 * values read from it are views; the finished nodes do not need it. Bad fields are logged and
 * skipped, so one mistake does not cost the whole window.
 */
#include "engine/ui/LayoutLoader.h"

#include "engine/base/JsonTape.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cxxabi.h>
#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::ui {
namespace {

namespace dom = simdjson::dom;

// The root has depth 0 and depth 64 is still built, so a file may hold 65 levels. Each project
// node starts counting at 0 again.
constexpr int kMaxDepth = 64;
// The file loaded first has project depth 0. A builder at depth 8 refuses project nodes, so at
// most eight files nest below the first, which also ends a file that includes itself.
constexpr int kMaxProjectDepth = 8;

// A value of a parsed layout. Of the fields of an object that share a name the last one counts, as with the
// reader layouts had before.
class Value {
  public:
    // A view into the parsed document: it must not outlive the document it came from.
    explicit Value(dom::element element) : element_(element) {}

    bool isObject() const { return type() == dom::element_type::OBJECT; }
    bool isArray() const { return type() == dom::element_type::ARRAY; }
    bool isString() const { return type() == dom::element_type::STRING; }
    bool isBool() const { return type() == dom::element_type::BOOL; }
    // simdjson reports UINT64 for whole numbers too large for a signed 64-bit value, so both types
    // count. A number written as 2.0 is a DOUBLE and is not taken as whole.
    bool isInteger() const {
        return type() == dom::element_type::INT64 || type() == dom::element_type::UINT64;
    }
    bool isNumber() const { return isInteger() || type() == dom::element_type::DOUBLE; }

    // The conversions skip simdjson's error check, so the matching is... test has to come first:
    // isNumber here, isInteger for toInt, isBool for toBool and isString for toString.
    float toFloat() const {
        switch (type()) {
            case dom::element_type::INT64:
                return static_cast<float>(element_.get_int64().value_unsafe());
            case dom::element_type::UINT64:
                return static_cast<float>(element_.get_uint64().value_unsafe());
            default:
                return static_cast<float>(element_.get_double().value_unsafe());
        }
    }
    int toInt() const {
        return type() == dom::element_type::UINT64 ? static_cast<int>(element_.get_uint64().value_unsafe())
                                                   : static_cast<int>(element_.get_int64().value_unsafe());
    }
    bool toBool() const { return element_.get_bool().value_unsafe(); }
    std::string toString() const { return std::string(element_.get_string().value_unsafe()); }

    std::optional<Value> field(std::string_view key) const {
        if (!isObject()) {
            return std::nullopt;
        }
        // A node's builder asks its object for some forty keys: walking the tape for each one was most of a
        // window's build, so the keys are listed once.
        if (!indexed_) {
            // Filled on the first question, even though the method is const, and without a lock:
            // one Value is not for two threads at a time. The keys are views into the document's
            // text.
            indexed_ = true;
            const dom::object object = element_.get_object().value_unsafe();
            for (const dom::key_value_pair pair : object) {
                fields_.emplace_back(pair.key, pair.value);
                present_ |= keyBit(pair.key);
            }
        }
        // Most keys asked for are absent from a node: those are told by one test, without a comparison.
        if ((present_ & keyBit(key)) == 0) {
            return std::nullopt;
        }
        // Searched from the back, so that for {"a": 1, "a": 2} the answer is 2.
        for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) {
            if (it->first == key) {
                return Value(it->second);
            }
        }
        return std::nullopt;
    }
    // The items of an array (none for anything else).
    std::vector<Value> items() const {
        std::vector<Value> out;
        if (isArray()) {
            const dom::array array = element_.get_array().value_unsafe();
            for (const dom::element item : array) {
                out.emplace_back(item);
            }
        }
        return out;
    }
    // Exactly `count` numbers, into `out`.
    bool numbers(std::size_t count, float* out) const {
        if (!isArray()) {
            return false;
        }
        std::size_t at = 0;
        const dom::array array = element_.get_array().value_unsafe();
        for (const dom::element item : array) {
            const Value part(item);
            // The count is tested before the write, so a longer array never runs past `out`: for
            // two numbers, [1, 2, 3] fails at the third item. On failure `out` may already be
            // partly written.
            if (at == count || !part.isNumber()) {
                return false;
            }
            out[at++] = part.toFloat();
        }
        // Catches an array that is too short.
        return at == count;
    }

  private:
    dom::element_type type() const { return element_.type(); }
    // Picks one of 64 bits from the key's length, first and last character. "name" gives 4 * 7 +
    // 110 * 3 + 101 = 459, and 459 & 63 is bit 11; "node" has the same length and ends and so
    // lands on the same bit. Indexing and asking must both use this function.
    static std::uint64_t keyBit(std::string_view key) {
        const std::size_t mix = key.empty() ? 0
                                            : key.size() * 7 + static_cast<unsigned char>(key.front()) * 3 +
                                                  static_cast<unsigned char>(key.back());
        return std::uint64_t{1} << (mix & 63);
    }

    dom::element element_;
    // The bits of all keys in fields_; meaningful only once indexed_ is set.
    mutable std::uint64_t present_ = 0;
    mutable bool indexed_ = false;
    // In document order with repeated keys kept, which is what lets the search from the back find
    // the last one.
    mutable std::vector<std::pair<std::string_view, dom::element>> fields_;
};

// The used part of a parse, copied out of the parser's document, which is sized for the worst case (eight
// bytes of tape per byte of text) and is reused for the next file.
std::shared_ptr<const dom::document> compactCopy(const dom::document& parsed) {
    const std::uint64_t* tape = parsed.tape.get();
    const auto [words, textBytes] = engine::usedTapeExtent(tape, parsed.string_buf.get());
    auto copy = std::make_shared<dom::document>();
    // Left uninitialised on purpose, since the copy below fills all of it.
    copy->tape = std::make_unique_for_overwrite<std::uint64_t[]>(words);
    std::memcpy(copy->tape.get(), tape, words * sizeof(std::uint64_t));
    // At least one byte, so that a layout without any text still gets a real buffer. The tape
    // refers to strings by their offset in this buffer, so a plain copy of both parts stays
    // consistent.
    copy->string_buf = std::make_unique_for_overwrite<std::uint8_t[]>(std::max<std::size_t>(textBytes, 1));
    std::memcpy(copy->string_buf.get(), parsed.string_buf.get(), textBytes);
    return copy;
}

// Null when the text is not valid JSON. What simdjson refuses but JSON allows (whole numbers past 64 bits,
// a byte-order mark) goes through the slower parser and is read again as that parser writes it out.
std::shared_ptr<const dom::document> parseLayout(std::string_view text) {
    // The parser and the scratch document keep their large buffers between calls, so one caller at
    // a time may use them. The compact copy is made before the lock is released, as the next parse
    // overwrites the scratch document.
    static std::mutex mutex;
    static dom::parser parser;
    static dom::document scratch;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!parser.parse_into_document(scratch, text.data(), text.size()).error()) {
        return compactCopy(scratch);
    }
    // Asked not to throw: bad text comes back as a discarded value. A whole number past 64 bits is
    // read as floating point, so after the rewrite it passes isNumber but not isInteger.
    const nlohmann::json slow = nlohmann::json::parse(text, nullptr, false);
    if (slow.is_discarded()) {
        return nullptr;
    }
    const std::string written = slow.dump();
    if (parser.parse_into_document(scratch, written.data(), written.size()).error()) {
        return nullptr;
    }
    return compactCopy(scratch);
}

// Parsed layout files, kept so that a window opened again is built without parsing its file again. An
// entry serves only the same text: a file replaced on disk, by a hot update say, is parsed again. The least
// recently used entry goes once the cache is full.
class ParsedLayouts {
  public:
    // The parsed text; null when it is not valid JSON.
    std::shared_ptr<const dom::document> parse(const std::string& name, std::string_view text) {
        // Hashed before the lock is taken, so other threads do not wait for it.
        const std::size_t hash = std::hash<std::string_view>{}(text);
        const std::lock_guard<std::mutex> lock(mutex_);
        ++clock_;
        const auto found = entries_.find(name);
        // The size is compared as well as the hash, which makes it less likely that a changed file
        // is mistaken for the old one.
        if (found != entries_.end() && found->second.hash == hash && found->second.size == text.size()) {
            found->second.lastUse = clock_;
            return found->second.parsed;
        }
        // Runs with the cache locked, and takes the parser's own lock inside. The order is always
        // cache first, then parser; parseLayout must not call back into the cache.
        auto parsed = parseLayout(text);
        // Only a new name makes the cache grow, so a file parsed again replaces its own entry and
        // pushes nothing out. With 96 entries held, the 97th name evicts one.
        if (found == entries_.end() && entries_.size() >= kCapacity) {
            evictOldest();
        }
        // A null result is stored too: an invalid file is not parsed again until its text changes,
        // while its callers still see the null each time.
        entries_[name] = Entry{hash, text.size(), parsed, clock_};
        return parsed;
    }

    // A document that someone is still building from lives on through its shared pointer.
    void clear() {
        const std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
    }

  private:
    static constexpr std::size_t kCapacity = 96;

    struct Entry {
        std::size_t hash = 0;
        std::size_t size = 0;
        std::shared_ptr<const dom::document> parsed;
        // The cache's clock at the last use. The clock goes up by one on each parse call, so the
        // smallest value marks the entry unused for longest.
        std::uint64_t lastUse = 0;
    };

    // Looks at every entry, which is cheap at this capacity and spares a second structure kept in
    // order. An empty cache is left as it is.
    void evictOldest() {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse) {
                oldest = it;
            }
        }
        if (oldest != entries_.end()) {
            entries_.erase(oldest);
        }
    }

    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t clock_ = 0;
};

// Made on first use; load and nested project nodes share it.
ParsedLayouts& parsedLayouts() {
    static ParsedLayouts cache;
    return cache;
}

// The node of a layout document: the object under "root", or the top object itself.
std::optional<Value> layoutRoot(const dom::document& document) {
    // The result is a view, so the caller has to hold the document while using it. A "root" that
    // is not an object is returned as it is, and Builder::build then rejects it.
    const Value top(document.root());
    if (!top.isObject()) {
        return std::nullopt;
    }
    return top.field("root").value_or(top);
}

// What a node is, by its class: every node of a layout is asked for a score of widget kinds, and a failed
// dynamic_cast walks the whole class tree each time, which made a large part of a window's opening.
class NodeKinds {
  public:
    // Keeps only a reference to the node, so use it while the node is surely alive.
    explicit NodeKinds(Node& node) : node_(node), bits_(bitsOf(node)) {}

    // Null when the node is not a T. The static_cast is sound because the bit was set by a
    // successful dynamic_cast on a node of the same class. Several kinds can apply to one node: an
    // EditBox answers to both EditBox and Widget.
    template <class T>
    T* as() const {
        return (bits_ & bit<T>()) != 0 ? static_cast<T*>(&node_) : nullptr;
    }

  private:
    template <class T, class... Kinds>
    static constexpr std::uint32_t indexOf() {
        // The fold stops at the first match, and each miss before it adds one: ImageView, fifth in
        // the list, gets index 4 and so the bit 16. The value 32 means that T is not listed.
        std::uint32_t index = 0;
        const bool found = ((std::is_same_v<T, Kinds> ? true : (++index, false)) || ...);
        return found ? index : 32;
    }
    template <class T>
    static constexpr std::uint32_t bit() {
        // This list and the one in bitsOf must hold the same classes. One missing here stops the
        // build at the assertion; one missing only there would compile, but as() would return null
        // for it every time.
        constexpr std::uint32_t index = indexOf<T, Layout, ScrollView, ListView, PageView, ImageView, Button,
                                                Text, TextAtlas, TextBMFont, TextField, EditBox, RichText,
                                                CheckBox, LoadingBar, Slider, Sprite, ClippingNode, Widget>();
        static_assert(index < 32, "not a listed kind");
        return std::uint32_t{1} << index;
    }
    // Tries a real dynamic_cast for each kind and gathers the successes in one word.
    template <class... Kinds>
    static std::uint32_t castBits(Node& node) {
        return ((dynamic_cast<Kinds*>(&node) != nullptr ? bit<Kinds>() : 0U) | ...);
    }
    // The answer depends on the class alone, so the casts are done once per class and every later
    // node of it takes the stored bits.
    static std::uint32_t bitsOf(Node& node) {
        // Asked for every node made: the few classes seen are first looked for by the address of their type
        // (hashing a type hashes its name); a type known under another address is still found by name.
        static std::vector<std::pair<const std::type_info*, std::uint32_t>> seen;
        // For a polymorphic object typeid gives the class it was made as, not Node.
        const std::type_info& info = typeid(node);
        for (const auto& [address, bits] : seen) {
            if (address == &info) {
                return bits;
            }
        }
        static std::unordered_map<std::type_index, std::uint32_t> known;
        const std::type_index type(info);
        // Reached when an address is new. The address is remembered with the stored bits, so the
        // next node with it stops at the loop above.
        if (const auto found = known.find(type); found != known.end()) {
            seen.emplace_back(&info, found->second);
            return found->second;
        }
        const std::uint32_t bits = castBits<Layout, ScrollView, ListView, PageView, ImageView, Button, Text,
                                            TextAtlas, TextBMFont, TextField, EditBox, RichText, CheckBox,
                                            LoadingBar, Slider, Sprite, ClippingNode, Widget>(node);
        known.emplace(type, bits);
        seen.emplace_back(&info, bits);
        return bits;
    }

    Node& node_;
    std::uint32_t bits_;
};

// Builds the nodes of one layout file. The source name appears in its messages, and the callback
// may be empty, in which case nothing is reported.
class Builder {
  public:
    Builder(std::string source, LayoutLoader::NodeCallback onNode, int projectDepth)
        : source_(std::move(source)), onNode_(std::move(onNode)), projectDepth_(projectDepth) {}

    Node::Ptr build(const Value& object, int depth);

  private:
    Node::Ptr make(const std::string& type, const Value& object, const std::string& name);
    void applyTypeFields(Node& node, const Value& object, const std::string& name);
    void applySize(Node& node, const Value& object, const std::string& name);
    void applyCommon(Node& node, const Value& object, const std::string& name);
    void attach(Node& parent, const Node::Ptr& child);
    void report(Node& node, bool withDescendants);

    void bad(const std::string& node, const char* field, const char* kind) const {
        log::error("LayoutLoader: {}: node '{}': '{}' should be {}", source_, node, field, kind);
    }
    // These readers share one contract. A missing field gives an empty result without a word; a
    // field of the wrong kind is logged through bad and also gives an empty result. Callers can
    // therefore apply a value only if there is one, and the node keeps its default otherwise. The
    // `node` argument is used only in messages.
    std::optional<float> number(const Value& o, const char* key, const std::string& node) const;
    std::optional<int> integer(const Value& o, const char* key, const std::string& node) const;
    std::optional<bool> boolean(const Value& o, const char* key, const std::string& node) const;
    std::optional<std::string> text(const Value& o, const char* key, const std::string& node) const;
    std::optional<Vec2> pair(const Value& o, const char* key, const std::string& node) const;
    std::optional<Rect> rect(const Value& o, const char* key, const std::string& node) const;
    std::optional<Color4B> color(const Value& o, const char* key, const std::string& node) const;
    std::optional<std::string> choice(const Value& o, const char* key, const std::string& node,
                                      std::initializer_list<const char*> allowed) const;

    std::string source_;
    LayoutLoader::NodeCallback onNode_;
    // How many project nodes lie between the first file and this one; 0 for the first file.
    int projectDepth_;
};

std::optional<float> Builder::number(const Value& o, const char* key, const std::string& node) const {
    const std::optional<Value> value = o.field(key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isNumber()) {
        bad(node, key, "a number");
        return std::nullopt;
    }
    return value->toFloat();
}

std::optional<int> Builder::integer(const Value& o, const char* key, const std::string& node) const {
    const std::optional<Value> value = o.field(key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isInteger()) {
        bad(node, key, "a whole number");
        return std::nullopt;
    }
    return value->toInt();
}

std::optional<bool> Builder::boolean(const Value& o, const char* key, const std::string& node) const {
    const std::optional<Value> value = o.field(key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isBool()) {
        bad(node, key, "true or false");
        return std::nullopt;
    }
    return value->toBool();
}

std::optional<std::string> Builder::text(const Value& o, const char* key, const std::string& node) const {
    const std::optional<Value> value = o.field(key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isString()) {
        bad(node, key, "a string");
        return std::nullopt;
    }
    return value->toString();
}

std::optional<Vec2> Builder::pair(const Value& o, const char* key, const std::string& node) const {
    const std::optional<Value> value = o.field(key);
    if (!value) {
        return std::nullopt;
    }
    // Not initialised: they are read only after numbers() has confirmed that it filled both.
    float parts[2];
    if (!value->numbers(2, parts)) {
        bad(node, key, "two numbers");
        return std::nullopt;
    }
    return Vec2(parts[0], parts[1]);
}

std::optional<Rect> Builder::rect(const Value& o, const char* key, const std::string& node) const {
    const std::optional<Value> value = o.field(key);
    if (!value) {
        return std::nullopt;
    }
    float parts[4];
    if (!value->numbers(4, parts)) {
        bad(node, key, "four numbers");
        return std::nullopt;
    }
    return Rect(parts[0], parts[1], parts[2], parts[3]);
}

// [255, 128, 0] becomes an opaque colour and [255, 128, 0, 64] keeps its alpha of 64, while the
// text form is always opaque. Text that does not parse, lists of another length and parts that are
// not whole numbers all end in the same message.
std::optional<Color4B> Builder::color(const Value& o, const char* key, const std::string& node) const {
    const std::optional<Value> value = o.field(key);
    if (!value) {
        return std::nullopt;
    }
    if (value->isString()) {
        if (const auto parsed = parseHexColor(value->toString())) {
            return Color4B{parsed->r, parsed->g, parsed->b, 255};
        }
    } else if (const std::vector<Value> parts = value->items();
               (parts.size() == 3 || parts.size() == 4) &&
               std::all_of(parts.begin(), parts.end(), [](const Value& part) {
                   return part.isInteger() && part.toInt() >= 0 && part.toInt() <= 255;
               })) {
        const auto part = [&](std::size_t i) { return static_cast<std::uint8_t>(parts[i].toInt()); };
        return Color4B{part(0), part(1), part(2), parts.size() == 4 ? part(3) : std::uint8_t{255}};
    }
    bad(node, key, "a colour (\"#RRGGBB\" or [r, g, b])");
    return std::nullopt;
}

// The match is exact, upper and lower case included. Callers rely on getting only a word from
// their own list, or nothing.
std::optional<std::string> Builder::choice(const Value& o, const char* key, const std::string& node,
                                           std::initializer_list<const char*> allowed) const {
    const std::optional<std::string> value = text(o, key, node);
    if (!value) {
        return std::nullopt;
    }
    for (const char* option : allowed) {
        if (*value == option) {
            return value;
        }
    }
    bad(node, key, "one of the listed words");
    return std::nullopt;
}

// Drops the alpha, for the setters that take a colour without one.
Color3B rgb(Color4B color) {
    return {color.r, color.g, color.b};
}

// Gives a node whatever happens: a project node that cannot be loaded becomes an empty Node, so
// its name, position and children from this file still have somewhere to go.
Node::Ptr Builder::make(const std::string& type, const Value& object, const std::string& name) {
    // Several words may stand for one class, such as "Panel" and "Layout". A new widget class
    // needs an entry here, and one in both NodeKinds lists if it has fields of its own to apply.
    // "ProjectNode" is not in the table because it needs more than its type to be made.
    static const std::map<std::string, std::function<Node::Ptr()>> kFactories = {
        {"Node", [] { return Node::create(); }},
        {"Layout", [] { return Layout::create(); }},
        {"Panel", [] { return Layout::create(); }},
        {"Widget", [] { return Widget::create(); }},
        {"Button", [] { return Button::create(); }},
        {"ImageView", [] { return ImageView::create(); }},
        {"Image", [] { return ImageView::create(); }},
        {"Text", [] { return Text::create(); }},
        {"Label", [] { return Text::create(); }},
        {"TextAtlas", [] { return TextAtlas::create(); }},
        {"LabelAtlas", [] { return TextAtlas::create(); }},
        {"TextBMFont", [] { return TextBMFont::create(); }},
        {"LabelBMFont", [] { return TextBMFont::create(); }},
        {"TextField", [] { return TextField::create(); }},
        {"EditBox", [] { return EditBox::create(); }},
        {"RichText", [] { return RichText::create(); }},
        {"CheckBox", [] { return CheckBox::create(); }},
        {"LoadingBar", [] { return LoadingBar::create(); }},
        {"ProgressBar", [] { return LoadingBar::create(); }},
        {"Slider", [] { return Slider::create(); }},
        {"ScrollView", [] { return ScrollView::create(); }},
        {"ListView", [] { return ListView::create(); }},
        {"PageView", [] { return PageView::create(); }},
        {"TableView", [] { return TableView::create(); }},
        {"Sprite", [] { return Sprite::create(); }},
        {"ClippingNode", [] { return ClippingNode::create(); }},
    };
    if (type == "ProjectNode") {
        const std::optional<std::string> file = text(object, "file", name);
        if (!file) {
            log::error("LayoutLoader: {}: project node '{}' names no \"file\"", source_, name);
            return Node::create();
        }
        if (projectDepth_ >= kMaxProjectDepth) {
            log::error("LayoutLoader: {}: project node '{}' nests layouts too deep (a cycle?)", source_,
                       name);
            return Node::create();
        }
        const std::string jsonName = LayoutLoader::jsonNameFor(*file);
        // A file that is not on the search paths is treated as having no content, so both cases
        // share the message below.
        const std::optional<std::string> content = FileUtils::get().fullPathForFilename(jsonName).empty()
                                                       ? std::nullopt
                                                       : FileUtils::get().getStringFromFile(jsonName);
        if (!content) {
            log::error("LayoutLoader: {}: layout '{}' of project node '{}' not found", source_, *file, name);
            return Node::create();
        }
        // Held in a local variable until the nested build is over, because the root below is a
        // view into it.
        const std::shared_ptr<const dom::document> parsed = parsedLayouts().parse(jsonName, *content);
        const std::optional<Value> root = parsed ? layoutRoot(*parsed) : std::nullopt;
        if (!root) {
            log::error("LayoutLoader: {}: layout '{}' is not valid JSON", source_, jsonName);
            return Node::create();
        }
        // Its nodes are reported once this node has its own name, parents first.
        Builder inner(jsonName, {}, projectDepth_ + 1);
        Node::Ptr node = inner.build(*root, 0);
        // The nested build returns null when the "root" of that file is not an object; the error
        // has been logged by then.
        return node ? node : Node::create();
    }
    const auto factory = kFactories.find(type);
    // A Layout stands in for an unknown type because, as a widget, it can still take a size, touch
    // settings and children.
    if (factory == kFactories.end()) {
        log::info("LayoutLoader: warning: {}: node '{}' has the unknown type '{}'; made a Layout", source_,
                  name, type);
        return Layout::create();
    }
    return factory->second();
}

// Applies the fields that belong to particular kinds of node. The blocks are not alternatives: a
// node passes through the block of each kind it answers to, base classes before the more special
// ones where both are listed that way.
void Builder::applyTypeFields(Node& node, const Value& o, const std::string& name) {
    const NodeKinds kinds(node);
    // Fields that several blocks share are read once up front, so a malformed one is logged once
    // per node, even when the node's kind has no use for it.
    const bool plist = boolean(o, "plist", name).value_or(false);
    const TextureResType resType = plist ? TextureResType::Plist : TextureResType::Local;
    const std::optional<std::string> texture = text(o, "texture", name);
    const std::optional<std::string> textValue = text(o, "text", name);
    const std::optional<float> fontSize = number(o, "fontSize", name);
    const std::optional<std::string> fontName = text(o, "fontName", name);
    const std::optional<Color4B> textColor = color(o, "textColor", name);

    if (auto* layout = kinds.as<Layout>()) {
        if (const auto clipping = boolean(o, "clipping", name)) {
            layout->setClippingEnabled(*clipping);
        }
        if (const auto background = color(o, "backgroundColor", name)) {
            // The type is None until set, so naming a colour is also what turns the background on.
            // The colour's alpha is dropped; "backgroundOpacity" is the field for that.
            layout->setBackGroundColorType(BackGroundColorType::Solid);
            layout->setBackGroundColor(rgb(*background));
        }
        if (const auto opacity = integer(o, "backgroundOpacity", name)) {
            // Clamped before the cast, which would otherwise wrap: 300 gives 255 here, where the
            // bare cast would give 44.
            layout->setBackGroundColorOpacity(static_cast<std::uint8_t>(std::clamp(*opacity, 0, 255)));
        }
        if (const auto image = text(o, "backgroundImage", name)) {
            layout->setBackGroundImage(*image);
        }
        if (const auto type =
                choice(o, "layoutType", name, {"absolute", "vertical", "horizontal", "relative"})) {
            layout->setLayoutType(*type == "vertical"     ? LayoutType::Vertical
                                  : *type == "horizontal" ? LayoutType::Horizontal
                                  : *type == "relative"   ? LayoutType::Relative
                                                          : LayoutType::Absolute);
        }
    }
    if (auto* scroll = kinds.as<ScrollView>()) {
        if (const auto direction = choice(o, "direction", name, {"vertical", "horizontal", "both", "none"})) {
            scroll->setDirection(*direction == "vertical"     ? ScrollDirection::Vertical
                                 : *direction == "horizontal" ? ScrollDirection::Horizontal
                                 : *direction == "both"       ? ScrollDirection::Both
                                                              : ScrollDirection::None);
        }
        if (const auto bounce = boolean(o, "bounce", name)) {
            scroll->setBounceEnabled(*bounce);
        }
    }
    if (auto* list = kinds.as<ListView>()) {
        if (const auto margin = number(o, "itemsMargin", name)) {
            list->setItemsMargin(*margin);
        }
        if (const auto gravity =
                choice(o, "gravity", name,
                       {"left", "right", "centerHorizontal", "top", "bottom", "centerVertical"})) {
            // at() cannot fail, since choice let through only the words listed above. A word added
            // to one list has to be added to the other.
            static const std::map<std::string, ListViewGravity> kGravities = {
                {"left", ListViewGravity::Left},
                {"right", ListViewGravity::Right},
                {"centerHorizontal", ListViewGravity::CenterHorizontal},
                {"top", ListViewGravity::Top},
                {"bottom", ListViewGravity::Bottom},
                {"centerVertical", ListViewGravity::CenterVertical}};
            list->setGravity(kGravities.at(*gravity));
        }
    }
    if (auto* image = kinds.as<ImageView>()) {
        // Nine-slice is set before the texture is loaded: it turns adaptation off, so loading does
        // not resize the widget to the picture.
        if (const auto scale9 = boolean(o, "scale9", name)) {
            image->setScale9Enabled(*scale9);
        }
        if (const auto insets = rect(o, "capInsets", name)) {
            image->setCapInsets(*insets);
        }
        if (texture) {
            image->loadTexture(*texture, resType);
        }
    }
    if (auto* button = kinds.as<Button>()) {
        if (const auto scale9 = boolean(o, "scale9", name)) {
            button->setScale9Enabled(*scale9);
        }
        if (const auto insets = rect(o, "capInsets", name)) {
            button->setCapInsets(*insets);
        }
        // The one "plist" flag covers all three pictures of the button, so they come either all
        // from frames or all from files.
        if (texture) {
            button->loadTextureNormal(*texture, resType);
        }
        if (const auto pressed = text(o, "pressedTexture", name)) {
            button->loadTexturePressed(*pressed, resType);
        }
        if (const auto disabled = text(o, "disabledTexture", name)) {
            button->loadTextureDisabled(*disabled, resType);
        }
        if (const auto title = text(o, "title", name)) {
            button->setTitleText(*title);
        }
        if (const auto size = number(o, "titleFontSize", name)) {
            button->setTitleFontSize(*size);
        }
        if (const auto titleColor = color(o, "titleColor", name)) {
            button->setTitleColor(rgb(*titleColor));
        }
        if (const auto pressedAction = boolean(o, "pressedAction", name)) {
            button->setPressedActionEnabled(*pressedAction);
        }
    }
    if (auto* label = kinds.as<Text>()) {
        if (fontName) {
            label->setFontName(*fontName);
        }
        if (fontSize) {
            label->setFontSize(*fontSize);
        }
        if (textColor) {
            label->setTextColor(*textColor);
        }
        // An empty object is enough to get an outline, opaque black and of size 1. The two inner
        // fields are read from the outline object but reported under the node's name.
        if (const std::optional<Value> outline = o.field("outline")) {
            if (!outline->isObject()) {
                bad(name, "outline", "an object with \"color\" and \"size\"");
            } else {
                label->enableOutline(color(*outline, "color", name).value_or(Color4B{0, 0, 0, 255}),
                                     integer(*outline, "size", name).value_or(1));
            }
        }
        if (const auto area = pair(o, "textAreaSize", name)) {
            label->setTextAreaSize({area->x, area->y});
        }
        if (const auto align = choice(o, "hAlign", name, {"left", "center", "right"})) {
            label->setTextHorizontalAlignment(*align == "center"  ? TextHAlignment::Center
                                              : *align == "right" ? TextHAlignment::Right
                                                                  : TextHAlignment::Left);
        }
        if (const auto align = choice(o, "vAlign", name, {"top", "center", "bottom"})) {
            label->setTextVerticalAlignment(*align == "center"   ? TextVAlignment::Center
                                            : *align == "bottom" ? TextVAlignment::Bottom
                                                                 : TextVAlignment::Top);
        }
        if (textValue) {
            label->setString(*textValue);
        }
    }
    if (auto* atlas = kinds.as<TextAtlas>()) {
        // The atlas takes everything in one call, so absent fields are filled in here: no text, no
        // map file, items of size 0 and "0" as the first character.
        atlas->setProperty(textValue.value_or(""), text(o, "charMapFile", name).value_or(""),
                           number(o, "itemWidth", name).value_or(0),
                           number(o, "itemHeight", name).value_or(0),
                           text(o, "startChar", name).value_or("0"));
    }
    if (auto* bmFont = kinds.as<TextBMFont>()) {
        if (const auto file = text(o, "fntFile", name)) {
            bmFont->setFntFile(*file);
        }
        if (fontSize) {
            bmFont->setNominalFontSize(*fontSize);
        }
        if (textValue) {
            bmFont->setString(*textValue);
        }
    }
    if (auto* field = kinds.as<TextField>()) {
        field->setString(textValue.value_or(""));
        field->setPlaceHolder(text(o, "placeholder", name).value_or(""));
        if (const auto placeholderColor = color(o, "placeholderColor", name)) {
            field->setPlaceHolderColor(*placeholderColor);
        }
        if (fontSize) {
            field->setFontSize(*fontSize);
        }
        if (fontName) {
            field->setFontName(*fontName);
        }
        if (textColor) {
            field->setTextColor(*textColor);
        }
        if (const auto maxLength = integer(o, "maxLength", name)) {
            // Zero or a negative number switches the limit off, and getMaxLength then returns 0
            // whatever was stored.
            field->setMaxLengthEnabled(*maxLength > 0);
            field->setMaxLength(*maxLength);
        }
        field->setPasswordEnabled(boolean(o, "password", name).value_or(false));
    }
    if (auto* box = kinds.as<EditBox>()) {
        box->setText(textValue.value_or(""));
        box->setPlaceHolder(text(o, "placeholder", name).value_or(""));
        if (const auto placeholderColor = color(o, "placeholderColor", name)) {
            box->setPlaceholderFontColor(*placeholderColor);
        }
        if (fontSize) {
            box->setFontSize(*fontSize);
            // A layout has one font size for the typed text and the placeholder alike.
            box->setPlaceholderFontSize(*fontSize);
        }
        if (fontName) {
            box->setFontName(*fontName);
        }
        if (textColor) {
            box->setFontColor(*textColor);
        }
        // The box reads 0 as no limit, so an absent field needs no separate flag, unlike the text
        // field above.
        box->setMaxLength(integer(o, "maxLength", name).value_or(0));
        // Only a true value touches the flag; otherwise the box keeps its default input flag.
        if (boolean(o, "password", name).value_or(false)) {
            box->setInputFlag(EditBoxInputFlag::Password);
        }
        if (texture) {
            box->setBackgroundImage(*texture);
        }
    }
    if (auto* rich = kinds.as<RichText>()) {
        if (textValue) {
            rich->appendMarkup(*textValue);
        }
    }
    if (auto* box = kinds.as<CheckBox>()) {
        box->loadTextures(texture.value_or(""), text(o, "crossTexture", name).value_or(""), resType);
        box->setSelected(boolean(o, "selected", name).value_or(false));
    }
    if (auto* bar = kinds.as<LoadingBar>()) {
        if (texture) {
            bar->loadTexture(*texture, resType);
        }
        if (const auto percent = number(o, "percent", name)) {
            bar->setPercent(*percent);
        }
        if (const auto direction = choice(o, "barDirection", name, {"left", "right"})) {
            bar->setDirection(*direction == "right" ? LoadingBarDirection::Right : LoadingBarDirection::Left);
        }
    }
    if (auto* slider = kinds.as<Slider>()) {
        if (texture) {
            slider->loadBarTexture(*texture);
        }
        if (const auto percent = number(o, "percent", name)) {
            slider->setPercent(*percent);
        }
    }
    if (auto* sprite = kinds.as<Sprite>()) {
        // A sprite has separate calls for a frame and a file instead of a resource type, so the
        // flag chooses the call.
        if (texture && plist) {
            sprite->setSpriteFrame(*texture);
        } else if (texture) {
            sprite->setTexture(*texture);
        }
    }
    if (auto* clipping = kinds.as<ClippingNode>()) {
        if (const auto stencil = rect(o, "stencil", name)) {
            clipping->setStencilRect(*stencil);
        }
        if (const auto inverted = boolean(o, "inverted", name)) {
            clipping->setInverted(*inverted);
        }
    }
}

// Decides whether the file's "size" or the node's content sets the size. It has to run after
// applyTypeFields, because loading a picture there may resize the widget and would overwrite a
// size set earlier.
void Builder::applySize(Node& node, const Value& o, const std::string& name) {
    const NodeKinds kinds(node);
    const std::optional<Vec2> size = pair(o, "size", name);
    const std::optional<bool> ignoreSize = boolean(o, "ignoreSize", name);
    auto* widget = kinds.as<Widget>();
    // A node that is not a widget has no adaptation to switch, so only its size is set.
    if (widget == nullptr) {
        if (size) {
            node.setContentSize({size->x, size->y});
        }
        return;
    }
    const bool adaptsByDefault = kinds.as<Text>() != nullptr || kinds.as<RichText>() != nullptr;
    const bool pictured = kinds.as<ImageView>() != nullptr || kinds.as<Button>() != nullptr;
    const bool sizedByContent = kinds.as<TextAtlas>() != nullptr || kinds.as<TextBMFont>() != nullptr;
    // For these two kinds "size" and "ignoreSize" have no effect.
    if (sizedByContent) {
        return;
    }
    if (adaptsByDefault || pictured) {
        // An absent "ignoreSize" equals neither true nor false, and the two kinds read that
        // differently. With only "size": [200, 40], a Button keeps 200 by 40, while a Text goes on
        // fitting its string until "ignoreSize": false is given. An explicit true makes both
        // ignore the size.
        const bool keepGivenSize = size && (adaptsByDefault ? ignoreSize == false : ignoreSize != true);
        if (keepGivenSize) {
            // Adaptation goes off before the size is set, so the given size has the last word.
            widget->ignoreContentAdaptWithSize(false);
            widget->setContentSize({size->x, size->y});
        } else if (ignoreSize) {
            // Turning adaptation on makes an ImageView take its natural size at once, which is
            // known by now because its texture was loaded earlier.
            widget->ignoreContentAdaptWithSize(*ignoreSize);
        }
        return;
    }
    if (ignoreSize) {
        widget->ignoreContentAdaptWithSize(*ignoreSize);
    }
    if (size) {
        widget->setContentSize({size->x, size->y});
    }
    // Comes after the view's own size, so that "innerSize" is applied to a view that already has
    // its final size.
    if (auto* scroll = kinds.as<ScrollView>()) {
        if (const auto inner = pair(o, "innerSize", name)) {
            scroll->setInnerContainerSize({inner->x, inner->y});
        }
    }
}

// Fields that are common to nodes of any kind, followed by those that only widgets have. An absent
// field leaves what is there, so a project node keeps the values set in its own file unless this
// object names them.
void Builder::applyCommon(Node& node, const Value& o, const std::string& name) {
    const NodeKinds kinds(node);
    if (const auto position = pair(o, "position", name)) {
        node.setPosition(*position);
    }
    if (const auto anchor = pair(o, "anchor", name)) {
        node.setAnchorPoint(*anchor);
    }
    if (const std::optional<Value> scaleValue = o.field("scale")) {
        // One number scales both axes and two scale them apart: 2 equals [2, 2]. Anything else
        // falls to pair, which logs it. The number is tried first because pair would report it as
        // an error.
        if (scaleValue->isNumber()) {
            node.setScale(scaleValue->toFloat());
        } else if (const auto scale = pair(o, "scale", name)) {
            node.setScaleX(scale->x);
            node.setScaleY(scale->y);
        }
    }
    if (const auto rotation = number(o, "rotation", name)) {
        node.setRotation(*rotation);
    }
    if (const auto opacity = integer(o, "opacity", name)) {
        // Clamped before the cast, as with the background opacity.
        node.setOpacity(static_cast<std::uint8_t>(std::clamp(*opacity, 0, 255)));
    }
    if (const auto tint = color(o, "color", name)) {
        node.setColor(rgb(*tint));
    }
    if (const auto visible = boolean(o, "visible", name)) {
        node.setVisible(*visible);
    }
    if (const auto z = integer(o, "zOrder", name)) {
        node.setLocalZOrder(*z);
    }
    // On a plain node these four fields are passed over without a message.
    if (auto* widget = kinds.as<Widget>()) {
        if (const auto touch = boolean(o, "touchEnabled", name)) {
            widget->setTouchEnabled(*touch);
        }
        if (const auto enabled = boolean(o, "enabled", name)) {
            widget->setEnabled(*enabled);
        }
        if (const auto bright = boolean(o, "bright", name)) {
            widget->setBright(*bright);
        }
        if (const auto swallow = boolean(o, "swallowTouches", name)) {
            widget->setSwallowTouches(*swallow);
        }
    }
}

// Needs a callback that is not empty; build tests that. With descendants it goes parent first,
// then each child with its whole subtree.
void Builder::report(Node& node, bool withDescendants) {
    guardedCall("layout node callback", [&] { onNode_(node); });
    if (withDescendants) {
        for (const Node::Ptr& child : node.getChildren()) {
            report(*child, true);
        }
    }
}

// Puts the child where its parent's kind expects it. Lists and pages are tested before Widget,
// since the general branch would add the child without telling them of a new item or page. Other
// widgets choose the container themselves, which need not be the widget itself.
void Builder::attach(Node& parent, const Node::Ptr& child) {
    const NodeKinds kinds(parent);
    if (auto* list = kinds.as<ListView>()) {
        list->pushBackCustomItem(child);
    } else if (auto* pages = kinds.as<PageView>()) {
        pages->addPage(child);
    } else if (auto* widget = kinds.as<Widget>()) {
        widget->childContainer().addChild(child);
    } else {
        parent.addChild(child);
    }
}

// Returns null for a value that is not an object or lies too deep; the parent then leaves that
// child out and goes on with its siblings. The order inside matters: kind fields, size, common
// fields, the report and only then the children.
Node::Ptr Builder::build(const Value& object, int depth) {
    if (!object.isObject()) {
        log::error("LayoutLoader: {}: a node should be a JSON object", source_);
        return nullptr;
    }
    if (depth > kMaxDepth) {
        log::error("LayoutLoader: {}: nodes nest deeper than {}; the rest is left out", source_, kMaxDepth);
        return nullptr;
    }
    // The "?" names the node in the message if "name" itself is not a string; such a node, like
    // one without a name, is then called "".
    const std::string name = text(object, "name", "?").value_or("");
    const std::string type = text(object, "type", name).value_or("Node");
    Node::Ptr node = make(type, object, name);
    // A project node without a name here keeps the one from the root of its own file. Every other
    // node gets its name set, even an empty one.
    if (object.field("name") || type != "ProjectNode") {
        node->setName(name);
    }
    if (const auto tag = integer(object, "tag", name)) {
        node->setTag(*tag);
    }
    applyTypeFields(*node, object, name);
    applySize(*node, object, name);
    applyCommon(*node, object, name);
    // At this point the node has its own fields but no children from this object, and it is not
    // yet attached to a parent. For a project node the nodes of the nested file are reported too,
    // as their builder had no callback. Children added below are reported by their own build call,
    // so none is reported twice.
    if (onNode_) {
        report(*node, type == "ProjectNode");
    }
    if (const std::optional<Value> children = object.field("children")) {
        if (!children->isArray()) {
            bad(name, "children", "a list");
        } else {
            for (const Value& childObject : children->items()) {
                // A child is complete, with its whole subtree, before it is attached.
                if (Node::Ptr child = build(childObject, depth + 1)) {
                    attach(*node, child);
                }
            }
            // A loaded list stands laid out, as the editor showed it.
            if (auto* list = NodeKinds(*node).as<ListView>()) {
                list->refreshView();
            }
        }
    }
    return node;
}

bool hasExtension(const std::string& name, std::string_view extension) {
    // The length is tested first, because the subtraction would wrap for a name shorter than the
    // extension. Case counts: ".JSON" does not match ".json".
    return name.size() >= extension.size() &&
           name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

// One name of a path; anyDepth tells whether it may lie anywhere below the previous node or must
// be its child.
struct Step {
    std::string name;
    bool anyDepth = false;
};

// Splits a path at its slashes; an empty piece makes the next name match at any depth.
// "panel/title" gives two direct steps, "panel//title" lets the title lie anywhere below the
// panel, and "//title" looks through the whole tree. A slash at the end adds no step, and an empty
// path gives none.
std::vector<Step> parsePath(std::string_view path) {
    std::vector<Step> steps;
    bool deep = false;
    std::size_t start = 0;
    // Equality is allowed for a path that ends in a slash: its last piece is empty and the loop
    // leaves through the break.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) {
            deep = true;
        } else {
            steps.push_back({std::string(part), deep});
            deep = false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return steps;
}

Node* directChild(const Node& parent, std::string_view name) {
    for (const Node::Ptr& child : parent.getChildren()) {
        if (child->getName() == name) {
            return child.get();
        }
    }
    // The children of a scrolling widget may sit in an inner container that the path does not
    // name, so such containers are looked through as if they were not there. Real direct children
    // go first: a name found among them hides the same name inside a container.
    for (const Node::Ptr& child : parent.getChildren()) {
        if (dynamic_cast<const ScrollInnerContainer*>(child.get()) != nullptr) {
            if (Node* found = directChild(*child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Depth first: a match deep below the first child is returned before a second child that matches
// directly. The parent itself is not tested.
Node* anyDepth(const Node& parent, std::string_view name) {
    for (const Node::Ptr& child : parent.getChildren()) {
        if (child->getName() == name) {
            return child.get();
        }
        if (Node* found = anyDepth(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Goes on below a match as well, so a node inside another of the same name is also found. The
// order is parents before their descendants, in child order.
void collectAll(const Node& parent, std::string_view name, std::vector<Node*>& out) {
    for (const Node::Ptr& child : parent.getChildren()) {
        if (child->getName() == name) {
            out.push_back(child.get());
        }
        collectAll(*child, name, out);
    }
}

}  // namespace

// Maps the name a caller uses to the JSON file that is read: "ui/shop.bin" and "ui/shop" both
// become "ui/shop.json", and a name already ending in ".json" is kept.
std::string LayoutLoader::jsonNameFor(const std::string& fileName) {
    if (hasExtension(fileName, ".json")) {
        return fileName;
    }
    const std::size_t slash = fileName.find_last_of('/');
    const std::size_t dot = fileName.find_last_of('.');
    // A dot counts only after the last slash. In "ui.v2/shop" it belongs to the folder, so the
    // result is "ui.v2/shop.json" and not "ui.json".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        return fileName.substr(0, dot) + ".json";
    }
    return fileName + ".json";
}

namespace {

// Takes a bare pointer, so the caller must keep the document alive until this returns. Null stands
// for text that could not be parsed.
Node::Ptr buildFromDocument(const dom::document* parsed, const std::string& sourceName,
                            const LayoutLoader::NodeCallback& onNode) {
    if (parsed == nullptr) {
        log::error("LayoutLoader: {}: not valid JSON", sourceName);
        return nullptr;
    }
    const std::optional<Value> root = layoutRoot(*parsed);
    if (!root) {
        log::error("LayoutLoader: {}: the layout should be a JSON object", sourceName);
        return nullptr;
    }
    Builder builder(sourceName, onNode, 0);
    return builder.build(*root, 0);
}

}  // namespace

// Returns null, after logging why, when the file is missing, unreadable, not JSON or not an
// object. Problems within single nodes are logged as well but do not stop the load.
Node::Ptr LayoutLoader::load(const std::string& fileName, const NodeCallback& onNode) {
    const std::string jsonName = jsonNameFor(fileName);
    FileUtils& files = FileUtils::get();
    const std::string fullPath = files.fullPathForFilename(jsonName);
    if (fullPath.empty()) {
        log::error("LayoutLoader: layout '{}' not found (looked for '{}' in the search paths)", fileName,
                   jsonName);
        return nullptr;
    }
    // The file found, rather than a second walk over the search paths.
    const std::optional<std::string> content = files.getStringFromFile(fullPath);
    if (!content) {
        log::error("LayoutLoader: layout '{}' could not be read", jsonName);
        return nullptr;
    }
    // This reference keeps the document alive even if nested project files push its entry out of
    // the cache during the build. The key is the name asked for, not the full path; if that name
    // now leads to another file, the comparison of the text notices.
    const std::shared_ptr<const dom::document> parsed = parsedLayouts().parse(jsonName, *content);
    return buildFromDocument(parsed.get(), jsonName, onNode);
}

// Text given directly does not enter the cache, and the source name serves only for messages.
// Project nodes inside it are still read from files and cached.
Node::Ptr LayoutLoader::loadFromJsonText(std::string_view text, const std::string& sourceName,
                                         const NodeCallback& onNode) {
    // The temporary pointer lives until the end of the whole expression, so the document outlasts
    // the build.
    return buildFromDocument(parseLayout(text).get(), sourceName, onNode);
}

// Nodes already built are not affected; only the next load of each file has to parse again.
void LayoutLoader::forgetParsedLayouts() {
    parsedLayouts().clear();
}

// Silent when nothing is found; seekByName is the variant that logs. Each step settles on the
// first match and never goes back: if two children are called "a" and only the second holds "b",
// "a/b" finds nothing.
Node* findByName(const Node* root, std::string_view path) {
    if (root == nullptr) {
        return nullptr;
    }
    const Node* current = root;
    for (const Step& step : parsePath(path)) {
        Node* next = step.anyDepth ? anyDepth(*current, step.name) : directChild(*current, step.name);
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    // Only a path without steps leaves current at the root, so an empty path gives null rather
    // than the root. The cast lets callers change a node found through a const root.
    return current == root ? nullptr : const_cast<Node*>(current);
}

Node* seekByName(const Node* root, std::string_view path) {
    if (root == nullptr) {
        log::error("seekByName: no root to look for '{}' in", path);
        return nullptr;
    }
    Node* found = findByName(root, path);
    if (found == nullptr) {
        log::error("seekByName: no node '{}' under '{}'", path, root->getName());
    }
    return found;
}

Node* seekByName(const std::shared_ptr<Node>& root, std::string_view path) {
    return seekByName(root.get(), path);
}

// Takes a plain name, not a path, and a slash in it has no special meaning. The root itself is not
// among the results, and a null root gives an empty list. The pointers do not own the nodes.
std::vector<Node*> findAllByName(const Node* root, std::string_view name) {
    std::vector<Node*> out;
    if (root != nullptr) {
        collectAll(*root, name, out);
    }
    return out;
}

namespace detail {

void logWrongType(const Node* root, std::string_view path, const Node& found, const std::type_info& wanted) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(wanted.name(), nullptr, nullptr, &status);
    // Falls back to the raw type name if demangling fails. The name is copied into a string before
    // the buffer, which __cxa_demangle allocates with malloc, is released; free accepts the null
    // of a failed call.
    const std::string wantedName = status == 0 && demangled != nullptr ? demangled : wanted.name();
    std::free(demangled);
    log::error("seek: '{}' under '{}' is a {}, not a {}", path, root ? root->getName() : std::string(),
               found.typeName(), wantedName);
}

}  // namespace detail

}  // namespace engine::ui
