/*
 * Builds and adjusts interface nodes, tests touches, closes pop-ups, checks names, stores local
 * keys and prints debug data for the window code. These are free functions that work on the node
 * or text handed to them, and the node helpers mostly return quietly on a null pointer. Settings
 * are taken at the moment of the call, so a panel or screen that changes size later is not
 * followed. Two values outlive a call: the list of windows to close, which callers edit through a
 * reference, and the time of the last debug print.
 */
#include "app/ui/helper/GlobalFunLayout.h"

#include "app/global/GlobaVar.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/extends/UIExtends.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"

#include <ctime>

namespace GlobalFun {

// --- Layouts and widgets ---

engine::ui::TableView::Ptr addTableView(engine::Node* panel) {
    // The table takes the panel's size once; a panel resized afterwards needs its table's view
    // size set again.
    if (panel == nullptr) {
        return nullptr;
    }
    auto table = engine::ui::TableView::create();
    table->setViewSize(panel->getContentSize());
    table->setDirection(engine::ui::ScrollDirection::Vertical);
    table->setPosition(0, 0);
    table->setVerticalFillOrder(engine::ui::TableViewFillOrder::TopDown);
    panel->addChild(table);
    return table;
}

// Trims from the end, so the items that stay keep their index and content; appended items are
// fresh copies of the template that the caller must still fill. With n = 0 the list is emptied,
// and no template is needed for that.
void ListViewFitNum(engine::ui::ListView* listView, std::size_t n) {
    if (listView == nullptr) {
        return;
    }
    while (listView->getItemCount() > n) {
        listView->removeLastItem();
    }
    // Checked before growing: without a template the list stays shorter than n, so a caller must
    // not assume that n items exist after this call.
    if (listView->getItemCount() < n && !listView->getItemModel()) {
        engine::log::error("ListViewFitNum: list {} has no item template", listView->getName());
        return;
    }
    while (listView->getItemCount() < n) {
        listView->pushBackDefaultItem();
    }
}

// Same scheme as ListViewFitNum, but the page to copy comes from the caller. It is cloned for each
// new page and never added itself, and it may be null when pages are only removed.
void PageViewFitNum(engine::ui::PageView* pageView, std::size_t n, const engine::Node* templatePage) {
    if (pageView == nullptr) {
        return;
    }
    while (pageView->getPageCount() > n) {
        pageView->removePageAtIndex(pageView->getPageCount() - 1);
    }
    if (pageView->getPageCount() < n && templatePage == nullptr) {
        engine::log::error("PageViewFitNum: no template page for {}", pageView->getName());
        return;
    }
    while (pageView->getPageCount() < n) {
        pageView->addPage(templatePage->clone());
    }
}

engine::ui::EditBox* replaceTextField(engine::ui::Widget* textField, bool isPassword,
                                      const std::string& background) {
    // Makes a second call on the same widget harmless. The password flag and the background are
    // not applied to a box that already exists.
    if (auto* box = dynamic_cast<engine::ui::EditBox*>(textField)) {
        return box;
    }
    // The cast gives null both for a null argument and for a widget of another type, so this one
    // test covers both; the parent is needed because the box takes the field's place in it.
    auto* field = dynamic_cast<engine::ui::TextField*>(textField);
    if (field == nullptr || field->getParent() == nullptr) {
        engine::log::error("replaceTextField: {} is not a text field in a layout",
                           textField ? textField->getName() : std::string("(none)"));
        return nullptr;
    }
    engine::Node* parent = field->getParent();
    const engine::Size size = field->getContentSize();
    auto box = engine::ui::EditBox::create(size, background.empty() ? std::string("regebg.png") : background);
    box->setName(field->getName());
    box->setPosition(field->getPosition());
    box->setAnchorPoint(field->getAnchorPoint());
    box->setFontSize(field->getFontSize());
    box->setPlaceholderFontSize(field->getFontSize());
    box->setFontColor({255, 255, 255, 255});
    box->setPlaceHolder(field->getPlaceHolder());
    box->setPlaceholderFontColor(field->getPlaceHolderColor());
    box->setFontName(std::string(GAME_FONT));
    box->setPlaceholderFontName(std::string(GAME_FONT));
    // A limit below 1 counts as no limit set in the layout and becomes 100; a field with 12 keeps
    // 12.
    box->setMaxLength(field->getMaxLength() < 1 ? 100 : field->getMaxLength());
    box->setInputMode(engine::ui::EditBoxInputMode::SingleLine);
    box->setReturnType(engine::ui::EditBoxReturnType::Done);
    if (isPassword) {
        box->setInputFlag(engine::ui::EditBoxInputFlag::Password);
    }
    // The field goes last, since every setting above is read from it. After the removal callers
    // must use the returned box and drop their pointers to the field. The box is owned by the
    // parent, so the raw pointer holds as long as it stays there.
    const int zOrder = field->getLocalZOrder();
    parent->addChild(box, zOrder);
    field->removeFromParent(true);
    return box.get();
}

engine::ui::EditBox& replaceTextField(engine::ui::TextField& textField, bool isPassword,
                                      const std::string& background) {
    if (engine::ui::EditBox* box =
            replaceTextField(static_cast<engine::ui::Widget*>(&textField), isPassword, background)) {
        return *box;
    }
    // A field without a parent (logged above): a box under the field stands in, alive as long as the field.
    auto box = engine::ui::EditBox::create(textField.getContentSize(), "regebg.png");
    textField.addChild(box);
    return *box;
}

void FitLabelHeight(engine::ui::Text* label, const std::string& text, float width) {
    if (label == nullptr) {
        return;
    }
    // The order matters: the width is fixed and the height left open (0) before the text goes in,
    // so that the text wraps at the width and sets the height; the flag is switched back last.
    label->ignoreContentAdaptWithSize(true);
    label->setTextAreaSize({width, 0});
    label->setString(text);
    label->ignoreContentAdaptWithSize(false);
}

void addOutLine(engine::ui::Text* label, std::optional<engine::Color4B> colour, int width) {
    if (label != nullptr) {
        label->enableOutline(colour.value_or(engine::Color4B{96, 47, 31, 255}), width);
    }
}

engine::ui::TextAtlas::Ptr createTextAtlas(const std::string& image, int columns,
                                           const std::string& startChar) {
    const engine::Size size = engine::ui::naturalTextureSize(image, engine::ui::TextureResType::Local);
    // The image is one row of glyphs: 200 points wide with 10 columns gives glyphs 20 wide and as
    // high as the image. With columns at 0 or below the whole image is one glyph, which also
    // avoids a division by zero.
    const float glyphWidth = columns > 0 ? size.width / static_cast<float>(columns) : size.width;
    return engine::ui::TextAtlas::create("", image, glyphWidth, size.height, startChar);
}

engine::ui::ClippingNode::Ptr createCircularClippingNode(float radius) {
    auto clip = engine::ui::ClippingNode::create();
    // The circle is centred on the clipping node's own origin, so the node must be placed where
    // the centre of the circle should be.
    clip->setStencilCircle({0, 0}, radius);
    return clip;
}

namespace {
// Switches cascading on for the node and all its present descendants, and leaves it on. Children
// added later are not covered until setColor runs again.
void cascadeColor(engine::Node& node) {
    node.setCascadeColorEnabled(true);
    for (const engine::Node::Ptr& child : node.getChildren()) {
        cascadeColor(*child);
    }
}
}  // namespace

void setColor(engine::Node* node, engine::Color3B colour) {
    if (node == nullptr) {
        return;
    }
    cascadeColor(*node);
    node->setColor(colour);
}

void setBgAdapation(engine::ui::Widget* widget) {
    if (widget == nullptr) {
        return;
    }
    const auto& director = engine::Director::get();
    widget->setContentSize({director.visibleWidth(), director.visibleHeight()});
    widget->ignoreContentAdaptWithSize(false);
}

bool isWideScene() {
    const auto& director = engine::Director::get();
    // Width over height: 768 x 1024 gives exactly 0.75 and counts as wide, 1080 x 1920 gives about
    // 0.56 and does not. The height test comes first so that a view without a size answers false
    // instead of dividing by zero.
    return director.visibleHeight() > 0 && director.visibleWidth() / director.visibleHeight() >= 0.75f;
}

// --- Touch tests ---

bool isContainPoint(const engine::Node* node, engine::Vec2 worldPoint) {
    if (node == nullptr) {
        return false;
    }
    const engine::Vec2 local = node->convertToNodeSpace(worldPoint);
    const engine::Rect box = node->getBoundingBox();
    return engine::Rect(0, 0, box.size.width, box.size.height).containsPoint(local);
}

bool touchInNode(engine::Vec2 worldPoint, const engine::Node* node) {
    if (node == nullptr) {
        return false;
    }
    // The point is brought into the node's own space, where scale and rotation are already undone,
    // so the plain content size is the right box: a node 100 wide at scale 2 is hit across 200
    // points on screen.
    const engine::Vec2 local = node->convertToNodeSpace(worldPoint);
    const engine::Size size = node->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

void minMoveClick(engine::ui::Widget* widget, std::function<void(engine::ui::Widget*)> fn,
                  float maxDistance) {
    if (widget == nullptr) {
        return;
    }
    // The start point is shared because the callback may be copied, and a touch's two events must
    // see the same value. With the limit at 30, a touch from (100, 100) to (118, 124) moves
    // exactly 30 and still clicks; one point further does not.
    auto began = std::make_shared<engine::Vec2>();
    UIExtends::onTouch(widget, [fn = std::move(fn), maxDistance, began](const UIExtends::TouchEvent& event) {
        if (event.name == "began") {
            *began = event.target->getTouchBeganPosition();
        } else if (event.name == "ended") {
            const engine::Vec2 ended = event.target->getTouchEndPosition();
            if (ended.distance(*began) <= maxDistance && fn) {
                fn(event.target);
            }
        }
    });
}

// --- Windows ---

bool isUiVisible(WindowId id) {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return false;
    }
    const std::shared_ptr<GameUI> window = scene->getUI(id);
    // A window that the scene holds but whose status is not yet, or no longer, loaded counts as
    // not visible.
    return window && window->status == eUIStatus::UIS_Loaded;
}

std::vector<WindowId>& GOTO_CLOSEUILIST() {
    // kept across resets: reset in its place by TestClient::resetAll
    static std::vector<WindowId> ids;
    return ids;
}

void closePopView() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    // Works on a copy, so that a change to the shared list while a window closes cannot break the
    // loop. The list itself is not emptied: the next call goes through the same ids again.
    const std::vector<WindowId> ids = GOTO_CLOSEUILIST();
    for (const WindowId id : ids) {
        scene->closeUI(id);
    }
}

// --- Texts ---

std::string getConsStrWith(std::int64_t textId, std::span<const gamedata::TextArg> values) {
    return gamedata::getConsStr(textId, values);
}

std::string getStrFromCsv(std::int64_t textId, std::string_view fallback) {
    return gamedata::getStrFromCsv(textId, fallback);
}

// Walks the UTF-8 bytes and stops at the first character that does not pass: "Ab9" gives false,
// "A_b" true at the underscore. Empty text gives false, so a caller that needs a name must test
// the length itself.
bool checkSpecialCharacters(std::string_view text) {
    // Plain char may be signed, and a lead byte such as 0xE4 would then be negative and fail the
    // range tests below.
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The bounds test comes first, so a character cut off at the end of the text is never read
    // past it.
    const auto isContinuation = [&](std::size_t i) { return i < text.size() && (byteAt(i) & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byteAt(i);
        if ((lead >= 'A' && lead <= 'Z') || (lead >= 'a' && lead <= 'z') || (lead >= '0' && lead <= '9')) {
            ++i;
            continue;
        }
        // Only a whole three-byte character from U+2000 to U+9FFF passes; a cut or broken one does not.
        if (lead >= 0xE2 && lead <= 0xE9 && isContinuation(i + 1) && isContinuation(i + 2)) {
            i += 3;
            continue;
        }
        return true;
    }
    return false;
}

std::optional<std::pair<std::size_t, std::size_t>> isStringContainSpecialChars(
    std::string_view text, std::optional<std::string_view> chars) {
    std::vector<std::string> set;
    if (chars) {
        // Split into whole characters, so that a multi-byte one is searched for as a unit and not
        // byte by byte.
        set = engine::Utf8::split(*chars);
    } else {
        for (const char c : std::string_view("`~!@#$%^&")) {
            set.emplace_back(1, c);
        }
    }
    // The order of the set decides, not the order in the text: in "a^b~" the default set reports
    // "~" at (4, 4), because it comes before "^" in the set. A three-byte character found at
    // offset 2 gives (3, 5).
    for (const std::string& character : set) {
        const std::size_t found = text.find(character);
        if (found != std::string_view::npos) {
            return std::make_pair(found + 1, found + character.size());
        }
    }
    return std::nullopt;
}

// --- Local key-value store ---

void SaveKey(std::string_view key, std::string_view value) {
    // Every write is committed before it returns, so the value survives a crash right after.
    engine::UserDefault::get().setStringForKey(key, value);
}

// Needed for string literals: without this overload a pointer would convert to bool and "abc"
// would be stored as "true". Null is stored as "", which GetKey returns for a missing key too. The
// explicit string_view selects the storing overload; a bare pointer would call this function
// again.
void SaveKey(std::string_view key, const char* value) {
    SaveKey(key, std::string_view(value == nullptr ? "" : value));
}

// Preferred over the arithmetic template, which would write 1 or 0; readers must compare with the
// words "true" and "false".
void SaveKey(std::string_view key, bool value) {
    SaveKey(key, std::string_view(value ? "true" : "false"));
}

std::string GetKey(std::string_view key) {
    return engine::UserDefault::get().getStringForKey(key);
}

// --- Collections ---

std::string guid() {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (char& c : text) {
        // Each digit is drawn on its own, and nothing compares the result with earlier ones; there
        // are no dashes or fixed digits in it.
        c = digits[engine::Random::intBetween(0, 15)];
    }
    return text;
}

// --- Debugging aids ---

namespace {

// Strings are printed bare, without the quotes and escapes that dump() would add.
std::string valueText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Each nested level gets its parent's prefix as indent and adds three spaces, so without a
// starting indent the levels stand at 0, 3 and 6 spaces. With depth 3, three levels below the top
// are opened; anything deeper is dumped on one line, as are all nested values when recursive is
// false.
void printLevel(const nlohmann::json& table, bool recursive, const std::optional<std::string>& indent,
                int depth) {
    const std::string prefix = indent ? *indent + "   " : std::string();
    engine::log::info("{}{{", prefix);
    const auto printEntry = [&](const std::string& key, const nlohmann::json& value) {
        if (recursive && depth > 0 && value.is_structured()) {
            engine::log::info("{}  {} = ", prefix, key);
            printLevel(value, recursive, prefix, depth - 1);
            return;
        }
        engine::log::info("{}  {} = {},", prefix, key, valueText(value));
    };
    if (table.is_array()) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Array positions are printed from 1, so element 0 appears as "1".
            printEntry(std::to_string(i + 1), table[i]);
        }
    } else if (table.is_object()) {
        for (const auto& [key, value] : table.items()) {
            printEntry(key, value);
        }
    }
    engine::log::info("{}}},", prefix);
}

}  // namespace

void printTable(const nlohmann::json& table, bool recursive, std::optional<std::string> indent, int depth) {
    if (table.is_null()) {
        return;
    }
    printLevel(table, recursive, indent, depth);
}

void printDeltaTime(std::string_view label) {
    // kept across resets: reset in its place by TestClient::resetAll
    static double previous = 0;
    // The stored time is shared by all labels, so the difference runs from the last call with
    // whatever label. The first call has 0 to subtract and prints the whole clock value.
    const double now = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    engine::log::info("{} {}{}", std::string(39, '#'), label, now - previous);
    previous = now;
}

}  // namespace GlobalFun
