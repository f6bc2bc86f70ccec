#include "app/global/EventManager.h"
#include "app/public/ArenaPacket.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/knight/LineupOpenRequests.h"
#include "app/ui/redPackets/RedPacketsEvents.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/tequan/TeQuanEvents.h"
#include "support/FilledWindows.h"
#include "support/ShownNodes.h"
#include "support/TestClient.h"
#include "support/WindowSubjects.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/PlaceholderColour.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs fn on a clean client. The player state its modules fill holds rows of that client's tables (refilled
// as its main scene goes), so it is cleared once the client has gone.
template <class Fn>
void withRegistryClient(Fn fn) {
    {
        TestClient client;
        fn(client);
    }
    PlayerData::get().reset();
}

// Class name to its window ids in the sample registry, with the modules loaded.
std::map<std::string, std::vector<WindowId>> sampleRows() {
    std::map<std::string, std::vector<WindowId>> rows;
    withRegistryClient([&](TestClient&) {
        for (const WindowName& entry : WindowIds::gathered()) {
            if (const UiRow* row = UiTable::row(entry.id)) {
                rows[row->ClassName].push_back(entry.id);
            }
        }
    });
    return rows;
}

// Whether the node lies in a list the player scrolls (a row can be brought from under a floating button).
bool inScrolledList(const engine::Node& node, const engine::Node& window) {
    for (const engine::Node* up = node.getParent(); up != nullptr && up != &window; up = up->getParent()) {
        if (dynamic_cast<const engine::ui::ScrollView*>(up) != nullptr) {
            return true;
        }
    }
    return false;
}

// The node's path below its window, for a fault that names where it is.
std::string pathOf(const engine::Node& node, const engine::Node& window) {
    std::string path = node.getName();
    for (const engine::Node* up = node.getParent(); up != nullptr && up != &window; up = up->getParent()) {
        path.insert(0, up->getName() + "/");
    }
    return path;
}

// What a press at the point would reach first, asking no handler: the widgets' own claim rules, in the
// dispatcher's order; a touch listener counts as taking it. Null when nothing would.
std::shared_ptr<engine::Node> takerAt(engine::Vec2 point, const engine::Node& wanted) {
    for (const std::shared_ptr<engine::Node>& candidate :
         engine::ui::TouchDispatcher::get().candidatesAt(point)) {
        if (!candidate->isRunning()) {
            continue;
        }
        if (candidate.get() == &wanted || wanted.isAncestorOf(candidate.get())) {
            return candidate;
        }
        const auto* widget = dynamic_cast<const engine::ui::Widget*>(candidate.get());
        if (widget == nullptr) {
            return candidate;
        }
        if (widget->isTouchEnabled() && widget->isEnabledInTree() && widget->isVisibleInTree() &&
            widget->hitTest(point) && widget->isSwallowTouches()) {
            return candidate;
        }
    }
    return nullptr;
}

enum class Usable { Buttons, ButtonsAndTabs };

// Calls `use` with each button (and tab, when asked) of the window that the player can see and use: shown
// with all its parents, touch-enabled, enabled with all its parents, and inside every clip above it.
template <class Use>
void forEachUsable(const engine::Node& window, Usable kinds, Use&& use) {
    std::vector<const engine::Node*> pending{&window};
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        if (!node->isVisible()) {
            continue;
        }
        for (const engine::Node::Ptr& child : node->getChildren()) {
            pending.push_back(child.get());
        }
        const bool wanted =
            dynamic_cast<const engine::ui::Button*>(node) != nullptr ||
            (kinds == Usable::ButtonsAndTabs && dynamic_cast<const engine::ui::CheckBox*>(node) != nullptr);
        const auto* widget = wanted ? dynamic_cast<const engine::ui::Widget*>(node) : nullptr;
        if (widget != nullptr && widget->isTouchEnabled() && widget->isEnabledInTree() &&
            engine::ui::isVisibleOnScreen(*widget)) {
            use(widget);
        }
    }
}

// Buttons of the window that a tap at their centre does not reach, with what took the tap instead: a widget
// of the window itself or of an always-shown bar (the start bar; the top bar lives in the window). A button
// counts when the player can see and use it: visible, enabled, its centre on the screen and inside every
// clip above it (a list row scrolled out of sight is not a fault). A window the window opened over itself
// covers it on purpose.
std::vector<std::string> coveredButtons(const engine::Node& window,
                                        const std::vector<const engine::Node*>& bars,
                                        const engine::Node* floating) {
    std::vector<std::string> faults;
    const engine::Director& director = engine::Director::get();
    const engine::Size screen{director.visibleWidth(), director.visibleHeight()};
    forEachUsable(window, Usable::Buttons, [&](const engine::ui::Widget* button) {
        const engine::Vec2 centre = engine::ui::worldCenter(*button);
        if (centre.x < 0 || centre.y < 0 || centre.x > screen.width || centre.y > screen.height ||
            !button->hitTest(centre)) {
            return;
        }
        const std::vector<std::shared_ptr<engine::Node>> reachable =
            engine::ui::TouchDispatcher::get().candidatesAt(centre);
        if (std::none_of(
                reachable.begin(), reachable.end(),
                [&](const std::shared_ptr<engine::Node>& candidate) { return candidate.get() == button; })) {
            return;
        }
        const std::shared_ptr<engine::Node> taker = takerAt(centre, *button);
        if (taker.get() == button || (taker && button->isAncestorOf(taker.get()))) {
            return;
        }
        const bool ownOrBar = taker && (window.isAncestorOf(taker.get()) ||
                                        std::any_of(bars.begin(), bars.end(), [&](const engine::Node* bar) {
                                            return bar->isAncestorOf(taker.get());
                                        }));
        if (taker && !ownOrBar) {
            return;
        }
        // The floating chat, gift and voucher buttons may rest on a list's row where they start: the player
        // scrolls it from under them (and can drag them away too). A fixed button of a window is kept off
        // their places instead.
        if (taker && floating != nullptr && floating->isAncestorOf(taker.get()) &&
            inScrolledList(*button, window)) {
            return;
        }
        const std::string took = taker
                                     ? "'" + pathOf(*taker, *engine::Director::get().getRunningScene()) + "'"
                                     : std::string("nothing");
        faults.push_back("button " + pathOf(*button, window) + " at (" + std::to_string(int(centre.x)) +
                         ", " + std::to_string(int(centre.y)) + ") is covered: the tap goes to " + took);
    });
    return faults;
}

// Buttons and tabs the player sees cut by the screen's edge: the part past it cannot be tapped, and a layout
// placed by its centre on a widget anchored at its corner reads so. What a clip above the button hides does
// not count.
std::vector<std::string> buttonsPastTheScreen(const engine::Node& window) {
    constexpr float kSlack = 2;
    std::vector<std::string> faults;
    const engine::Director& director = engine::Director::get();
    const float width = director.visibleWidth();
    const float height = director.visibleHeight();
    // Buttons and tabs; a list's cells scroll past the edge on purpose.
    forEachUsable(window, Usable::ButtonsAndTabs, [&](const engine::ui::Widget* button) {
        engine::Rect box = button->getWorldBoundingBox();
        for (const engine::Node* up = button->getParent(); up != nullptr; up = up->getParent()) {
            const auto* clipper = dynamic_cast<const engine::ui::Clipper*>(up);
            if (clipper == nullptr || !clipper->clipsChildren()) {
                continue;
            }
            if (const std::optional<engine::Rect> clip = clipper->clipWorldRect()) {
                const float minX = std::max(box.minX(), clip->minX());
                const float minY = std::max(box.minY(), clip->minY());
                const float maxX = std::min(box.maxX(), clip->maxX());
                const float maxY = std::min(box.maxY(), clip->maxY());
                box = engine::Rect(minX, minY, std::max(0.0F, maxX - minX), std::max(0.0F, maxY - minY));
            }
        }
        if (box.size.width <= 0 || box.size.height <= 0) {
            return;
        }
        if (box.minX() < -kSlack || box.minY() < -kSlack || box.maxX() > width + kSlack ||
            box.maxY() > height + kSlack) {
            faults.push_back("button " + pathOf(*button, window) + " (" + std::to_string(int(box.minX())) +
                             ", " + std::to_string(int(box.minY())) + " to " +
                             std::to_string(int(box.maxX())) + ", " + std::to_string(int(box.maxY())) +
                             ") lies partly off the screen");
        }
    });
    return faults;
}

// Calls `draw` with each shown node of the tree in the order the renderer draws them: a node's children below
// z-order 0 first, then the node, then its other children.
template <class Draw>
void inDrawOrder(const engine::Node& node, Draw&& draw) {
    if (!node.isVisible() || node.getOpacity() == 0) {
        return;
    }
    std::vector<const engine::Node*> children;
    for (const engine::Node::Ptr& child : node.getChildren()) {
        children.push_back(child.get());
    }
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    const auto firstOver = std::find_if(children.begin(), children.end(), [](const engine::Node* child) {
        return child->getLocalZOrder() >= 0;
    });
    for (auto it = children.begin(); it != firstOver; ++it) {
        inDrawOrder(**it, draw);
    }
    draw(node);
    for (auto it = firstOver; it != children.end(); ++it) {
        inDrawOrder(**it, draw);
    }
}

// A panel's colour below this opacity is a shade: the fighters or the city show through it.
constexpr int kShadeOpacity = 200;

// Texts the player sees with no picture of the window under them: over the main city (or a battle) such a
// line is drawn straight on the pictures below and cannot be read. A picture is a shown image, sprite, check
// box or button with art, or a panel with a near opaque colour or a picture of its own, drawn before the text
// and holding its centre. A text wholly off the screen (a row still to slide in) is not seen.
std::vector<std::string> textsWithoutBackdrop(const engine::Node& window) {
    const engine::Director& director = engine::Director::get();
    const engine::Rect screen{0, 0, director.visibleWidth(), director.visibleHeight()};
    std::vector<std::string> faults;
    std::vector<engine::Rect> pictures;
    inDrawOrder(window, [&](const engine::Node& node) {
        const engine::Rect box = node.getWorldBoundingBox();
        const auto* layout = dynamic_cast<const engine::ui::Layout*>(&node);
        const auto* image = dynamic_cast<const engine::ui::ImageView*>(&node);
        const auto* sprite = dynamic_cast<const engine::ui::Sprite*>(&node);
        const auto* button = dynamic_cast<const engine::ui::Button*>(&node);
        const auto* checkBox = dynamic_cast<const engine::ui::CheckBox*>(&node);
        const bool picture =
            (image != nullptr && !image->getRenderFile().empty()) ||
            (sprite != nullptr && (!sprite->getTexture().empty() || !sprite->getSpriteFrameName().empty())) ||
            (button != nullptr && !button->getNormalFile().empty()) ||
            (checkBox != nullptr && !checkBox->getBackgroundFile().empty()) ||
            (layout != nullptr &&
             ((layout->getBackGroundColorType() != engine::ui::BackGroundColorType::None &&
               layout->getBackGroundColorOpacity() >= kShadeOpacity) ||
              !layout->getBackGroundImageFile().empty()));
        if (picture && box.size.width > 0 && box.size.height > 0) {
            pictures.push_back(box);
        }
        if (const auto* text = dynamic_cast<const engine::ui::Text*>(&node);
            text != nullptr && !text->getString().empty() && engine::ui::isVisibleOnScreen(*text) &&
            box.intersects(screen)) {
            const engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
            if (std::none_of(pictures.begin(), pictures.end(),
                             [&](const engine::Rect& under) { return under.containsPoint(centre); })) {
                faults.push_back("text " + pathOf(node, window) + " (\"" + text->getString() +
                                 "\") has no backdrop under it");
            }
        }
    });
    return faults;
}

// A shown text that holds only a number: digits, with signs, separators and "x" counts.
bool isBareNumber(const std::string& text) {
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (std::string_view("/+-x.,:% ").find(c) == std::string_view::npos) {
            return false;
        }
    }
    return digit;
}

// How far apart two boxes lie on each axis (0 where they overlap).
std::pair<float, float> gapBetween(const engine::Rect& a, const engine::Rect& b) {
    const float across = std::max({0.0F, b.minX() - a.maxX(), a.minX() - b.maxX()});
    const float upDown = std::max({0.0F, b.minY() - a.maxY(), a.minY() - b.maxY()});
    return {across, upDown};
}

// Numbers the player sees with nothing to say what they count: no word beside them and no icon, nor a
// button whose picture names it, next to or around them. A picture as large as a panel says nothing of the
// one number in it.
std::vector<std::string> numbersWithoutCaption(const engine::Node& window) {
    constexpr float kNear = 24;
    constexpr float kAlongTheLine = 120;
    constexpr float kIconSide = 160;
    struct Seen {
        const engine::Node* node;
        engine::Rect box;
    };
    std::vector<Seen> numbers;
    std::vector<Seen> captions;
    std::vector<const engine::Node*> pending{&window};
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        if (!node->isVisible() || node->getOpacity() == 0) {
            continue;
        }
        for (const engine::Node::Ptr& child : node->getChildren()) {
            pending.push_back(child.get());
        }
        const engine::Rect box = node->getWorldBoundingBox();
        if (const auto* text = dynamic_cast<const engine::ui::Text*>(node); text != nullptr) {
            if (text->getString().empty() || !engine::ui::isVisibleOnScreen(*text)) {
                continue;
            }
            (isBareNumber(text->getString()) ? numbers : captions).push_back({node, box});
            continue;
        }
        const auto* image = dynamic_cast<const engine::ui::ImageView*>(node);
        const auto* sprite = dynamic_cast<const engine::ui::Sprite*>(node);
        const bool icon = (image != nullptr && !image->getRenderFile().empty()) ||
                          (sprite != nullptr && !sprite->getTexture().empty());
        if ((icon && box.size.width <= kIconSide && box.size.height <= kIconSide) ||
            dynamic_cast<const engine::ui::Button*>(node) != nullptr) {
            captions.push_back({node, box});
        }
    }
    std::vector<std::string> faults;
    for (const Seen& number : numbers) {
        const bool captioned = std::any_of(captions.begin(), captions.end(), [&](const Seen& caption) {
            const auto [across, upDown] = gapBetween(number.box, caption.box);
            // On its line, or just above or below it.
            return (upDown == 0 && across <= kAlongTheLine) || (across <= kNear && upDown <= kNear);
        });
        if (!captioned) {
            faults.push_back("number " + pathOf(*number.node, window) + " (\"" +
                             static_cast<const engine::ui::Text*>(number.node)->getString() +
                             "\") has no caption beside it");
        }
    }
    return faults;
}

// The relative luminance of a colour and the contrast of two (1 for the same, 21 for black on white).
double luminance(double r, double g, double b) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}
double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Texts the player sees on a picture of too near a lightness to read them: a dark brown line on a mid
// purple, a light one on a light panel. What a text is read against is the last picture drawn under its
// centre before it: the placeholder of a picture missing from res/ (every picture here), or a panel's colour.
std::vector<std::string> textsHardToRead(const engine::Node& window) {
    constexpr double kLeast = 1.5;
    struct Under {
        engine::Rect box;
        double luminance;
        std::string what;
    };
    std::vector<std::string> faults;
    std::vector<Under> pictures;
    const auto placeholder = [](const std::string& name) -> std::optional<double> {
        if (name.empty() || engine::FileUtils::get().isFileExist(name)) {
            return std::nullopt;
        }
        const engine::ui::PlaceholderColour c = engine::ui::placeholderColour(name);
        return luminance(c.r, c.g, c.b);
    };
    inDrawOrder(window, [&](const engine::Node& node) {
        const engine::Rect box = node.getWorldBoundingBox();
        std::optional<double> under;
        std::string what;
        if (const auto* image = dynamic_cast<const engine::ui::ImageView*>(&node)) {
            under = placeholder(image->getRenderFile());
            what = image->getRenderFile();
        } else if (const auto* sprite = dynamic_cast<const engine::ui::Sprite*>(&node)) {
            under = placeholder(sprite->getTexture());
            what = sprite->getTexture();
        } else if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node)) {
            under = placeholder(button->getNormalFile());
            what = button->getNormalFile();
        } else if (const auto* layout = dynamic_cast<const engine::ui::Layout*>(&node)) {
            if (!layout->getBackGroundImageFile().empty()) {
                under = placeholder(layout->getBackGroundImageFile());
                what = layout->getBackGroundImageFile();
            } else if (layout->getBackGroundColorType() != engine::ui::BackGroundColorType::None &&
                       layout->getBackGroundColorOpacity() >= 200) {
                const engine::Color3B c = layout->getBackGroundColor();
                under = luminance(c.r / 255.0, c.g / 255.0, c.b / 255.0);
                what = "the colour of " + node.getName();
            }
        }
        if (under && box.size.width > 0 && box.size.height > 0) {
            pictures.push_back({box, *under, what});
        }
        if (const auto* text = dynamic_cast<const engine::ui::Text*>(&node);
            text != nullptr && !text->getString().empty() && engine::ui::isVisibleOnScreen(*text)) {
            const engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
            const auto found = std::find_if(pictures.rbegin(), pictures.rend(), [&](const Under& picture) {
                return picture.box.containsPoint(centre);
            });
            const engine::Color4B c = text->getTextColor();
            const engine::Color3B tint = node.getDisplayedColor();
            const double own =
                luminance(c.r * tint.r / 65025.0, c.g * tint.g / 65025.0, c.b * tint.b / 65025.0);
            // An edge of its own lies between the glyphs and the picture: the text reads when the edge stands
            // out from both.
            const auto edged = [&](double on) {
                const std::optional<engine::ui::Text::Edge> edge = text->drawnEdge();
                if (!edge) {
                    return false;
                }
                const double line =
                    luminance(edge->color.r * tint.r / 65025.0, edge->color.g * tint.g / 65025.0,
                              edge->color.b * tint.b / 65025.0);
                return contrast(line, on) >= kLeast && contrast(line, own) >= kLeast;
            };
            if (found != pictures.rend() && contrast(own, found->luminance) < kLeast &&
                !edged(found->luminance)) {
                faults.push_back("text " + pathOf(node, window) + " (\"" + text->getString() +
                                 "\") is hard to read on " + found->what + ": contrast " +
                                 std::to_string(contrast(own, found->luminance)).substr(0, 4) +
                                 " (text colour " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                                 std::to_string(c.b) + ")");
            }
        }
    });
    return faults;
}

// ---- Tabs the player reads: each says which page it opens ----

// A tab: a check box or button named as one, or drawn with a tab picture.
bool isTab(const engine::Node& node) {
    const auto named = [](std::string_view text) {
        return text.find("tab") != std::string_view::npos || text.find("Tab") != std::string_view::npos;
    };
    if (const auto* box = dynamic_cast<const engine::ui::CheckBox*>(&node)) {
        return named(box->getName()) || named(box->getBackgroundFile());
    }
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node)) {
        return named(button->getName()) || named(button->getNormalFile());
    }
    return false;
}

// A shown text with words whose centre lies in the box, in the tree.
bool wordsWithin(const engine::Node& node, const engine::Rect& box) {
    if (!node.isVisible()) {
        return false;
    }
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(&node);
        text != nullptr && !text->getString().empty() && box.containsPoint(engine::ui::worldCenter(node))) {
        return true;
    }
    return std::any_of(node.getChildren().begin(), node.getChildren().end(),
                       [&](const engine::Node::Ptr& child) { return wordsWithin(*child, box); });
}

// Tabs the player sees with no word on them: a title, a text inside, or a text of the window lying over it.
// A picture that carries its words (from the text folders) says them itself.
std::vector<std::string> tabsWithoutCaption(const engine::Node& window) {
    std::vector<std::string> faults;
    forEachUsable(window, Usable::ButtonsAndTabs, [&](const engine::ui::Widget* tab) {
        if (!isTab(*tab)) {
            return;
        }
        const auto* button = dynamic_cast<const engine::ui::Button*>(tab);
        if (button != nullptr && !button->getTitleText().empty()) {
            return;
        }
        const std::string picture = button != nullptr
                                        ? button->getNormalFile()
                                        : dynamic_cast<const engine::ui::CheckBox*>(tab)->getBackgroundFile();
        if (picture.starts_with("text") || picture.find("/text") != std::string::npos) {
            return;
        }
        if (wordsWithin(*tab, tab->getWorldBoundingBox()) ||
            wordsWithin(window, tab->getWorldBoundingBox())) {
            return;
        }
        faults.push_back("tab " + pathOf(*tab, window) + " carries no caption");
    });
    return faults;
}

// ---- Buttons under the start bar ----

// The start bar's strip, where the bar is shown and drawn over the window: a button there is drawn under it.
std::optional<engine::Rect> startBarStrip(TestClient& client, WindowId id) {
    const std::shared_ptr<GameUI> bar = client.window(eUI::UI_STARTBAR);
    if (!bar || !bar->frameNode || !client.isShown(eUI::UI_STARTBAR) || id == eUI::UI_STARTBAR) {
        return std::nullopt;
    }
    // Topmost first.
    const std::vector<WindowId> order = client.order();
    const auto own = std::find(order.begin(), order.end(), id);
    if (own == order.end() || own < std::find(order.begin(), order.end(), eUI::UI_STARTBAR)) {
        return std::nullopt;
    }
    const engine::Node* strip = engine::ui::findByName(bar->frameNode.get(), "//Panel_Bg");
    if (strip == nullptr || !engine::ui::isVisibleOnScreen(*strip)) {
        return std::nullopt;
    }
    return strip->getWorldBoundingBox();
}

// Buttons of a window below the start bar whose centre lies under the bar's strip.
std::vector<std::string> buttonsUnderTheStartBar(const engine::Node& window, const engine::Rect& strip) {
    std::vector<std::string> faults;
    forEachUsable(window, Usable::ButtonsAndTabs, [&](const engine::ui::Widget* button) {
        const engine::Vec2 centre = engine::ui::worldCenter(*button);
        if (strip.containsPoint(centre)) {
            faults.push_back("button " + pathOf(*button, window) + " at (" + std::to_string(int(centre.x)) +
                             ", " + std::to_string(int(centre.y)) + ") lies under the start bar");
        }
    });
    return faults;
}

// Layers that take every touch but are no window the player leaves: they go by themselves or with their
// opener.
const std::set<std::string, std::less<>> kNoWayOutByDesign{
    // A page of the outfit hub's fourth tab, closed with the hub, whose close button is the way out.
    "AtlasUI",
    "EmptyUI",
    "FullScreenShadeUI",
    "GuideFilterUI",
    // The online check's puzzle: the player solves it, or its countdown or the next battle reply ends it.
    "OnLineCheckUI",
    "WaitingTips",
};
// Windows whose tap beside the content, or whose opening once played, goes on into a fight this test does not
// stage.
const std::set<std::string, std::less<>> kTapPlaysOn{"BattleBeforeAnim", "DragonBattleDetail"};
// The result windows have brought in their title, rows and values by then.
constexpr double kOpeningPlays = 3;

// A window the player must leave (one of its widgets takes every touch over the whole screen) shows a way
// out: a button of its own that a tap reaches, or it closes on a tap beside or on its content. Empty when it
// does or when it is no such window; the window may be closed after.
std::string wayOutMissing(TestClient& client, WindowId id, const engine::Node& window) {
    const engine::Director& director = engine::Director::get();
    const float width = director.visibleWidth();
    const float height = director.visibleHeight();
    const engine::ui::Widget* cover = nullptr;
    std::vector<const engine::Node*> pending{&window};
    while (!pending.empty() && cover == nullptr) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        if (!node->isVisible()) {
            continue;
        }
        for (const engine::Node::Ptr& child : node->getChildren()) {
            pending.push_back(child.get());
        }
        const auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
        if (widget == nullptr || !widget->isTouchEnabled() || !widget->isSwallowTouches() ||
            !widget->isEnabledInTree() || !widget->isVisibleInTree()) {
            continue;
        }
        const engine::Rect box = widget->getWorldBoundingBox();
        if (box.minX() <= 1 && box.minY() <= 1 && box.maxX() >= width - 1 && box.maxY() >= height - 1) {
            cover = widget;
        }
    }
    if (cover == nullptr) {
        return {};
    }
    bool button = false;
    // A copy of its button that the window puts on the scene above itself (over a web view).
    std::vector<engine::Vec2> copies;
    forEachUsable(window, Usable::ButtonsAndTabs, [&](const engine::ui::Widget* candidate) {
        const engine::Vec2 centre = engine::ui::worldCenter(*candidate);
        const std::shared_ptr<engine::Node> taker = takerAt(centre, *candidate);
        button = button || (taker && (taker.get() == candidate || candidate->isAncestorOf(taker.get())));
        if (taker && dynamic_cast<const engine::ui::Button*>(taker.get()) != nullptr &&
            !window.isAncestorOf(taker.get())) {
            copies.push_back(centre);
        }
    });
    if (button) {
        return {};
    }
    for (const engine::Vec2 spot : copies) {
        client.tapAt(spot);
        client.runFor(3);
        if (!client.isShown(id)) {
            return {};
        }
    }
    // Beside the content, then on it: a window with no button in reach may close on a tap anywhere.
    const engine::Vec2 centre{width / 2, height / 2};
    for (const engine::Vec2 spot :
         {engine::Vec2{8, height - 8}, engine::Vec2{width - 8, height - 8}, centre}) {
        const engine::Node& within = spot == centre ? window : *cover;
        const std::shared_ptr<engine::Node> taker = takerAt(spot, within);
        if (!taker || (taker.get() != &within && !within.isAncestorOf(taker.get()))) {
            continue;
        }
        // Its opening may still run and ignore taps, as a player's first tap beside it too soon would be.
        client.runFor(2.5);
        client.tapAt(spot);
        client.runFor(3);
        if (!client.isShown(id)) {
            return {};
        }
    }
    return "no way out in sight: it takes every touch, shows no button a tap reaches, and a tap beside its "
           "content does not close it";
}

// What the window waits for once open, as the game sends it: the best-rank cue comes as an event after the
// arena opens the cue, the red packet's amount as the server's reply to the opening.
void stageAfterOpen(TestClient& client, std::string_view className) {
    // The draw results come as the draw's reply after the window opened; the player meets them once their
    // reveal has played.
    constexpr std::uint32_t kHero = 21004;
    constexpr std::uint32_t kCheckpointSwept = 101;
    if (className == "ZhaoJiangResultUI") {
        EventManager::sendEvent(evt::RECV_ZHAOJIANGRESULT{kHero, 0});
        client.runFor(5);
    }
    if (className == "SpecialCueUI") {
        EventManager::sendEvent(evt::SPECIAL_OPEN{kHero, std::nullopt});
        client.runFor(5);
    }
    if (className == "MatchTenUI") {
        client.runFor(20);
    }
    // A sweep window opens before its first reply; the player meets it with a checkpoint's result shown.
    pkt::S2C_CleanUp swept;
    swept.CleanUpType = 1;
    swept.Param = {std::to_string(kCheckpointSwept), "1"};
    if (className == "CleanupExMainUI") {
        EventManager::sendEvent(evt::CLEANUPEX_SHOWRESULT{swept});
        client.runFor(1);
    }
    if (className == "TeQuanDupCleanMainUI") {
        EventManager::sendEvent(evt::TEQUAN_CLEAN_RESULT{{swept}});
        client.runFor(1);
    }
    if (className == "TenResultUI") {
        EventManager::sendEvent(evt::TENRESULT_OPEN{evt::HeroIdList{kHero, 21005, 21101, 21102, 21004}});
        client.runFor(30);
    }
    if (className == "ArenaUpCueUI") {
        pkt::S2C_ArenaHighestRankReward cue;
        cue.OrgHighestRank = 120;
        cue.NewHighestRank = 80;
        EventManager::sendEvent(evt::ARENA_UPCUE{cue});
    }
    // The continuous fight learns its foe and count from the challenge confirm that opens it.
    if (className == "ArenaConFightUI") {
        ArenaObject foe;
        foe.guid = "sample-foe";
        foe.isRobot = true;
        foe.name = "robot";
        PlayerData::get().AutoIncValue[RewardType::jingli].curcount = 20;
        EventManager::sendEvent(evt::ARENA_SETFIGHTINFO{foe, 5, false});
    }
    // The arena shows its header (rank, rank rewards) and its bottom bar once the ladder that the server
    // answers the opening with has come.
    if (className == "ArenaUI") {
        pkt::ArenaPlayerInfo own;
        own.PlayerID = PlayerData::get().guid;
        own.Name = "自己";
        own.Level = 10;
        own.Rank = 40;
        pkt::ArenaPlayerInfo foe = own;
        foe.PlayerID = "sample-foe";
        foe.Robot = true;
        foe.Name = "对手";
        foe.Rank = 39;
        ArenaDataPool::get().updateObjectList(pkt::S2C_ArenaPlayerList{{foe, own}}, own.PlayerID);
        EventManager::sendEvent(EVT::ARENA_UPDATELIST);
        client.runFor(1);
    }
    // The growth frame learns its hero and tab from the event its opener raises after showing it.
    if (className == "ChengZhangMainUI") {
        EventManager::sendEvent(evt::OPEN_WJCZ_CHILD_UI{
            InventoryData::get().GetHeroDataWithUUID("sample-hero"), 1, std::nullopt});
        client.runFor(1);
    }
    if (className == "RedPacketsOpenUI") {
        EventManager::sendEvent(evt::REDPACKETS_OPEN{50});
    }
    // The key tasks come as the reply to the request the page sends right after opening the dialog: one to
    // claim, one in progress.
    if (className == "HSJBGetKeyUI") {
        EventManager::sendEvent(
            evt::HSJB_UPDATE_CELLDATA{std::vector<pkt::TianLongXianBaoDailyTask>{{10, 1, 10}, {30, 0, 3}}});
    }
}

// Everything the window left wrong while opening on the main scene, living a few frames and closing.
std::vector<std::string> openAndClose(WindowId id, std::string_view className) {
    std::vector<std::string> faults;
    withRegistryClient([&](TestClient& client) {
        client.enterMainScene();
        client.step();
        windowsubjects::prepareFor(className);
        // A window that needs a subject declares a sample of our tables beside its registration.
        const UIArgs args = UIFactory::sampleArgs(className);
        client.log().clear();
        try {
            if (openWindowWithArgs(id, args) != true && !client.isOpen(id)) {
                faults.push_back("it did not open");
            }
            stageAfterOpen(client, className);
            if (const std::shared_ptr<GameUI> window = client.window(id)) {
                for (const std::string& miss : window->bindMisses()) {
                    faults.push_back("miss: " + miss);
                }
            }
            client.runFor(0.5);
            // The start bar stays open over what the window does not hide, as for a player; what the window
            // asked for as it opened has come.
            if (client.isShown(eUI::UI_WAITINGLAYER)) {
                client.close(eUI::UI_WAITINGLAYER);
                client.step();
            }
            // The bars that stay over the windows: the start bar, and the floating chat, gift and voucher
            // buttons, all three shown as the game can show them.
            EventManager::sendEvent(evt::CHAT_SLOTEVENT{true});
            EventManager::sendEvent(evt::CHAT_LPSLOTEVENT{true});
            pkt::SC_DJQList vouchers;
            vouchers.djqopen = 1;
            EventManager::sendEvent(evt::DAIJINQUAN_DATA_LIST{vouchers});
            std::vector<const engine::Node*> bars;
            const engine::Node* floating = nullptr;
            for (const WindowId barId : {eUI::UI_STARTBAR, eUI::UI_ChatSlotUI}) {
                if (const std::shared_ptr<GameUI> bar = client.window(barId);
                    bar && bar->frameNode && client.isShown(barId) && barId != id) {
                    bars.push_back(bar->frameNode.get());
                    floating = barId == eUI::UI_ChatSlotUI ? bar->frameNode.get() : floating;
                }
            }
            if (const std::shared_ptr<GameUI> window = client.window(id);
                window && window->frameNode && client.isShown(id) && id != eUI::UI_STARTBAR) {
                for (const std::string& covered : coveredButtons(*window->frameNode, bars, floating)) {
                    faults.push_back(covered);
                }
                for (const std::string& cut : buttonsPastTheScreen(*window->frameNode)) {
                    faults.push_back(cut);
                }
                if (const std::optional<engine::Rect> strip = startBarStrip(client, id)) {
                    for (const std::string& under : buttonsUnderTheStartBar(*window->frameNode, *strip)) {
                        faults.push_back(under);
                    }
                }
                // A window that hides the others shows its texts over nothing but itself. The player reads it
                // as it opens and once its opening has played (rows slid in, cards dealt).
                const UiRow* row = UiTable::row(id);
                const bool overOthers = row == nullptr || row->HideOther != 1;
                const auto lookForBareTexts = [&](std::string_view when) {
                    if (!overOthers || !client.isShown(id)) {
                        return;
                    }
                    for (const std::string& bare : textsWithoutBackdrop(*window->frameNode)) {
                        faults.push_back(std::string(when) + bare);
                    }
                };
                lookForBareTexts("");
                const bool playsOn = kTapPlaysOn.contains(className);
                if (!playsOn) {
                    client.runFor(kOpeningPlays);
                    lookForBareTexts("once open: ");
                }
                if (client.isShown(id)) {
                    const std::vector<std::string> faint = textsHardToRead(*window->frameNode);
                    faults.insert(faults.end(), faint.begin(), faint.end());
                    const std::vector<std::string> bare = numbersWithoutCaption(*window->frameNode);
                    faults.insert(faults.end(), bare.begin(), bare.end());
                }
                if (client.isShown(id) && !kNoWayOutByDesign.contains(className) && !playsOn) {
                    if (const std::string missing = wayOutMissing(client, id, *window->frameNode);
                        !missing.empty()) {
                        faults.push_back(missing);
                    }
                }
            }
            client.close(id);
            client.step();
        } catch (const std::exception& error) {
            faults.push_back(std::string("raised: ") + error.what());
        }
        for (const auto& line : client.log().lines()) {
            if (line.level == engine::log::Level::Error) {
                faults.push_back("error: " + line.text);
            }
        }
    });
    return faults;
}

// ---- Presses at every control of a filled window ----

// A control of the window that the player sees and can press: a usable button or tab whose centre lies on
// the screen, on itself, and inside every clip above it.
struct Control {
    std::string path;
    engine::Vec2 centre;
    bool tab = false;
};

// What the client asked for answered filled, and what those answers asked for in turn; the wait for them is
// over.
std::vector<std::string> answerWhatWasAsked(TestClient& client) {
    std::vector<std::string> unanswered;
    for (int round = 0; round < 2; ++round) {
        const std::vector<std::string> left = filledwindows::answerRequests(client);
        unanswered.insert(unanswered.end(), left.begin(), left.end());
        client.dropSentAndLog();
        client.runFor(0.5);
    }
    if (client.isShown(eUI::UI_WAITINGLAYER)) {
        client.close(eUI::UI_WAITINGLAYER);
        client.step();
    }
    return unanswered;
}

// The window opened on a clean client as the player meets it once the server has answered: connected, on the
// main scene, its subject set up, what it waits for after opening sent and what it asked for answered
// filled (and what those answers asked for in turn), or, when not `answered`, as it stands at once. False
// when it is not shown then. What it asked for that has no reply known to the test support is added to
// `unanswered`.
bool openFilled(TestClient& client, WindowId id, std::string_view className,
                std::vector<std::string>* unanswered = nullptr, bool answered = true) {
    client.connectGameServer();
    client.enterMainScene();
    client.step();
    windowsubjects::prepareFor(className);
    const UIArgs args = UIFactory::sampleArgs(className);
    client.runFor(0.5);
    client.dropSentAndLog();
    openWindowWithArgs(id, args);
    stageAfterOpen(client, className);
    if (!answered) {
        // Its controls as they stand, without the wait for what it asked.
        if (id != eUI::UI_WAITINGLAYER && client.isShown(eUI::UI_WAITINGLAYER)) {
            client.close(eUI::UI_WAITINGLAYER);
            client.step();
        }
        return client.isShown(id);
    }
    const std::vector<std::string> left = answerWhatWasAsked(client);
    if (unanswered != nullptr) {
        unanswered->insert(unanswered->end(), left.begin(), left.end());
    }
    return client.isShown(id);
}

// Presses the tabs at their centres, each answered as the window's opening was.
void pressTabs(TestClient& client, const std::vector<Control>& tabs) {
    for (const Control& tab : tabs) {
        client.tapAt(tab.centre);
        client.step();
        answerWhatWasAsked(client);
    }
}

std::vector<Control> pressableControls(const engine::Node& window) {
    const engine::Director& director = engine::Director::get();
    const engine::Rect screen{0, 0, director.visibleWidth(), director.visibleHeight()};
    std::vector<Control> controls;
    forEachUsable(window, Usable::ButtonsAndTabs, [&](const engine::ui::Widget* control) {
        const engine::Vec2 centre = engine::ui::worldCenter(*control);
        if (!screen.containsPoint(centre) || !control->hitTest(centre)) {
            return;
        }
        const std::vector<std::shared_ptr<engine::Node>> reachable =
            engine::ui::TouchDispatcher::get().candidatesAt(centre);
        if (std::none_of(
                reachable.begin(), reachable.end(),
                [&](const std::shared_ptr<engine::Node>& candidate) { return candidate.get() == control; })) {
            return;
        }
        controls.push_back(
            {pathOf(*control, window), centre,
             dynamic_cast<const engine::ui::CheckBox*>(control) != nullptr || isTab(*control)});
    });
    return controls;
}

// Whether a shown node of the tree draws where the point is: a picture, a button with art, a panel with a
// colour or a picture of its own, or a text.
bool drawsAt(const engine::Node& root, engine::Vec2 point) {
    bool drawn = false;
    forEachShownNode(root, [&](const engine::Node& node) {
        if (drawn || node.getOpacity() == 0 || !node.getWorldBoundingBox().containsPoint(point)) {
            return;
        }
        const auto* layout = dynamic_cast<const engine::ui::Layout*>(&node);
        const auto* image = dynamic_cast<const engine::ui::ImageView*>(&node);
        const auto* sprite = dynamic_cast<const engine::ui::Sprite*>(&node);
        const auto* button = dynamic_cast<const engine::ui::Button*>(&node);
        const auto* text = dynamic_cast<const engine::ui::Text*>(&node);
        const auto* checkBox = dynamic_cast<const engine::ui::CheckBox*>(&node);
        drawn =
            (image != nullptr && !image->getRenderFile().empty()) ||
            (sprite != nullptr && (!sprite->getTexture().empty() || !sprite->getSpriteFrameName().empty())) ||
            (button != nullptr && !button->getNormalFile().empty()) ||
            (checkBox != nullptr && !checkBox->getBackgroundFile().empty()) ||
            (text != nullptr && !text->getString().empty()) ||
            (layout != nullptr &&
             ((layout->getBackGroundColorType() != engine::ui::BackGroundColorType::None &&
               layout->getBackGroundColorOpacity() > 0) ||
              !layout->getBackGroundImageFile().empty()));
    });
    return drawn;
}

// The widget of the window at the control's place in its list of controls, when it is still that control.
std::shared_ptr<engine::Node> controlNow(const engine::Node& window, const std::vector<Control>& before,
                                         std::size_t index) {
    std::shared_ptr<engine::Node> found;
    std::size_t at = 0;
    const engine::Director& director = engine::Director::get();
    const engine::Rect screen{0, 0, director.visibleWidth(), director.visibleHeight()};
    forEachUsable(window, Usable::ButtonsAndTabs, [&](const engine::ui::Widget* control) {
        const engine::Vec2 centre = engine::ui::worldCenter(*control);
        if (found || !screen.containsPoint(centre) || pathOf(*control, window) != before[index].path) {
            return;
        }
        // The same path may name several controls (a list's rows): the n-th of them.
        std::size_t same = 0;
        for (std::size_t i = 0; i < index; ++i) {
            same += before[i].path == before[index].path ? 1 : 0;
        }
        if (at++ == same) {
            found = std::const_pointer_cast<engine::Node>(control->shared_from_this());
        }
    });
    return found;
}

// Runs `then` with the client and the window's frame on a fresh filled window once the tabs are pressed, each
// at its centre; what it returns, or the fault when the window is not shown then or something raises.
template <class Then>
std::string onFilledPage(WindowId id, std::string_view className, const std::vector<Control>& tabs,
                         std::vector<std::string>* unanswered, Then&& then) {
    std::string fault;
    // A window that its answers close (a match found, a race over, an effect played) is met as it opens.
    for (const bool answered : {true, false}) {
        bool shown = false;
        withRegistryClient([&](TestClient& client) {
            try {
                if (!openFilled(client, id, className, answered ? unanswered : nullptr, answered)) {
                    fault = "it is not shown, filled or as it opens";
                    return;
                }
                shown = true;
                pressTabs(client, tabs);
                const std::shared_ptr<GameUI> window = client.window(id);
                if (!client.isShown(id) || !window || !window->frameNode) {
                    fault = "it is not shown after its tab is pressed";
                    return;
                }
                fault = then(client, *window->frameNode);
            } catch (const std::exception& error) {
                fault = std::string("raised: ") + error.what();
            }
        });
        if (shown) {
            break;
        }
    }
    return fault;
}

// Presses the control at its centre through the touch dispatch; a fault when the touch does not reach it,
// naming what took it. The steps are the tabs pressed before it.
std::string pressFault(WindowId id, std::string_view className, const std::vector<Control>& steps,
                       const std::vector<Control>& controls, std::size_t index) {
    const auto press = [&](TestClient& client, const engine::Node& window) -> std::string {
        const std::shared_ptr<engine::Node> control = controlNow(window, controls, index);
        if (!control) {
            return "control " + controls[index].path + " is not there again";
        }
        const engine::Vec2 centre = engine::ui::worldCenter(*control);
        // Held through the press, so that what took it is there to be named after it closed a window.
        const std::vector<std::shared_ptr<engine::Node>> held =
            engine::ui::TouchDispatcher::get().candidatesAt(centre);
        client.tapAt(centre);
        const std::vector<std::shared_ptr<engine::Node>> claimed =
            engine::ui::TouchDispatcher::get().lastClaimed();
        if (std::any_of(claimed.begin(), claimed.end(), [&](const std::shared_ptr<engine::Node>& node) {
                return node == control || control->isAncestorOf(node.get());
            })) {
            return {};
        }
        // The window that holds what took the press, if one does.
        std::optional<WindowId> holder;
        for (const WindowId other : client.order()) {
            const std::shared_ptr<GameUI> open = client.window(other);
            if (!claimed.empty() && open && open->frameNode &&
                open->frameNode->isAncestorOf(claimed.front().get())) {
                holder = other;
            }
        }
        // What the player sees over the control there (a dialog, a page with content of its own, a copy of
        // the button above a web view) takes the press on purpose; a bar over every window or a panel that
        // draws nothing there does not.
        if (!claimed.empty() && holder != id && holder != eUI::UI_STARTBAR &&
            (!holder || client.isShown(*holder))) {
            const engine::Node& over = holder ? *client.window(*holder)->frameNode : *claimed.front();
            if (drawsAt(over, centre)) {
                return {};
            }
        }
        const engine::Node* scene = engine::Director::get().getRunningScene();
        std::string took = claimed.empty() || scene == nullptr ? std::string("nothing")
                                                               : "'" + pathOf(*claimed.front(), *scene) + "'";
        if (holder) {
            const UiRow* row = UiTable::row(*holder);
            took += " of " + (row != nullptr ? row->ClassName : std::to_string(toInt(*holder)));
        }
        std::string after;
        for (const Control& step : steps) {
            after += (after.empty() ? " after the tab " : ", ") + step.path;
        }
        return "control " + controls[index].path + " at (" + std::to_string(int(centre.x)) + ", " +
               std::to_string(int(centre.y)) + ")" + after + " takes no press: it goes to " + took;
    };
    return onFilledPage(id, className, steps, nullptr, press);
}

// The controls of the filled window once the tabs are pressed; none when it is not shown.
// Tabs without a caption are added to `mute` when it is given.
std::vector<Control> controlsOfFilled(WindowId id, std::string_view className,
                                      const std::vector<Control>& steps,
                                      std::vector<std::string>* unanswered = nullptr,
                                      std::vector<std::string>* mute = nullptr) {
    std::vector<Control> controls;
    const std::string fault =
        onFilledPage(id, className, steps, unanswered, [&](TestClient&, const engine::Node& window) {
            controls = pressableControls(window);
            if (mute != nullptr) {
                *mute = tabsWithoutCaption(window);
            }
            return std::string();
        });
    if (mute != nullptr && !fault.empty()) {
        mute->push_back(fault);
    }
    return controls;
}

// Every control of the filled window, and of each page its tabs show, pressed each on a fresh window so
// that one press (a window it opens, a request it sends, the window closing) does not disturb the next.
std::vector<std::string> pressFaults(WindowId id, std::string_view className) {
    std::vector<std::string> faults;
    std::vector<std::string> unanswered;
    std::vector<std::string> mute;
    const std::vector<Control> controls = controlsOfFilled(id, className, {}, &unanswered, &mute);
    faults.insert(faults.end(), mute.begin(), mute.end());
    // A request with no reply known leaves the window as unfilled as the sample state: name its reply in
    // support/FilledWindows.cpp.
    for (const std::string& request : unanswered) {
        faults.push_back("it asks for " + request + ", whose reply the test support does not know");
    }
    for (std::size_t index = 0; index < controls.size(); ++index) {
        if (std::string fault = pressFault(id, className, {}, controls, index); !fault.empty()) {
            faults.push_back(std::move(fault));
            continue;
        }
        if (!controls[index].tab) {
            continue;
        }
        const std::vector<Control> steps{controls[index]};
        const std::vector<Control> page = controlsOfFilled(id, className, steps);
        for (std::size_t on = 0; on < page.size(); ++on) {
            if (page[on].path == controls[index].path) {
                continue;
            }
            if (std::string fault = pressFault(id, className, steps, page, on); !fault.empty()) {
                faults.push_back(std::move(fault));
            }
        }
    }
    return faults;
}

TEST(EveryWindowTest, OmittedWindowsAreRegistered) {
    const std::vector<std::string> registered = UIFactory::classNames();
    for (const windowsubjects::Omitted& entry : windowsubjects::omittedWindows()) {
        EXPECT_NE(std::find(registered.begin(), registered.end(), entry.className), registered.end())
            << entry.className << " is omitted but no longer registered: take it off the list";
    }
}

// A sample serves only a window this test opens: one left on an omitted or unlisted window goes unchecked.
TEST(EveryWindowTest, EachSampleBelongsToAWindowThatOpens) {
    const std::map<std::string, std::vector<WindowId>> rows = sampleRows();
    const std::vector<std::string> samples = UIFactory::sampleClassNames();
    EXPECT_FALSE(samples.empty());
    for (const std::string& className : samples) {
        EXPECT_TRUE(UIFactory::has(className)) << className << " has a sample but is not registered";
        EXPECT_EQ(windowsubjects::omitted(className), nullptr) << className << " has a sample but is omitted";
        EXPECT_TRUE(rows.contains(className))
            << className << " has a sample but no row in the window registry";
    }
    EXPECT_TRUE(UIFactory::sampleArgs("ProbeUI").empty()) << "a window that declares no sample gets none";
}

// The windows are split over shards that the test runner can run side by side; shard k takes every
// kShards-th registered class from the k-th.
constexpr int kShards = 8;

class EveryWindowShard : public ::testing::TestWithParam<int> {};

// Calls `check` with each window of the shard that is not omitted, by its class name and id, and fails on
// what `check` returns; a registered window with no registry row fails the shard when `reportUnlisted`. The
// number of windows checked.
template <class Check>
std::size_t checkShard(int shard, bool reportUnlisted, Check&& check) {
    const std::map<std::string, std::vector<WindowId>> rows = sampleRows();
    const std::vector<std::string> classNames = UIFactory::classNames();
    std::size_t checked = 0;
    for (std::size_t index = static_cast<std::size_t>(shard); index < classNames.size(); index += kShards) {
        const std::string& className = classNames[index];
        if (windowsubjects::omitted(className) != nullptr) {
            continue;
        }
        const auto found = rows.find(className);
        if (found == rows.end()) {
            if (reportUnlisted) {
                ADD_FAILURE()
                    << className << " is registered but has no row in the window registry: add one to "
                    << "data/ui.json, or name it in kOmitted (support/WindowSubjects.cpp) with the reason";
            }
            continue;
        }
        for (const WindowId id : found->second) {
            const std::vector<std::string> faults = check(id, className);
            EXPECT_TRUE(faults.empty())
                << className << " (" << toInt(id) << "):\n  " << ::testing::PrintToString(faults);
            ++checked;
        }
    }
    return checked;
}

TEST_P(EveryWindowShard, EachRegisteredWindowOpensOnTheSampleTablesWithoutAnErrorOrAMiss) {
    EXPECT_GT(checkShard(GetParam(), true, openAndClose), 0u);
}

// A finger's press at the centre of every control the player sees reaches that control, on the window filled
// with the server's answers and on each page its tabs show.
TEST_P(EveryWindowShard, EachVisibleControlOfAFilledWindowTakesAPressAtItsCentre) {
    EXPECT_GT(checkShard(GetParam(), false, pressFaults), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowTest, EveryWindowShard, ::testing::Range(0, kShards));

}  // namespace
