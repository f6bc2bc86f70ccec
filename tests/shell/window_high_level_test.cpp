// A level-60 character in the window, by mouse clicks: on each start-bar page (the main city, the heroes, the
// modes hub, the bag, the store) it presses every button the page shows, one at a time. Each window a press
// opens must draw something, take a touch, and have a way out: a back or close button of its own, or the
// back key, brings the page back.

#include "WindowSession.h"
#include "support/ShownNodes.h"
#include "support/TempStore.h"

#include "devserver/DevServer.h"

#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/base/Director.h"
#include "engine/platform/Native.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace highlevel {
namespace {

constexpr std::uint32_t kLevel = 60;

// What a press at the point reaches first: the widgets' own claim rules in the dispatcher's order.
std::shared_ptr<engine::Node> takerAt(engine::Vec2 point) {
    for (const std::shared_ptr<engine::Node>& candidate :
         engine::ui::TouchDispatcher::get().candidatesAt(point)) {
        if (!candidate->isRunning()) {
            continue;
        }
        const auto* widget = dynamic_cast<const engine::ui::Widget*>(candidate.get());
        if (widget == nullptr) {
            return candidate;
        }
        if (widget->isTouchEnabled() && widget->isEnabledInTree() && engine::ui::isVisibleOnScreen(*widget) &&
            widget->hitTest(point) && widget->isSwallowTouches()) {
            return candidate;
        }
    }
    return nullptr;
}

// The buttons of the tree the player sees and can press, in the tree's order.
std::vector<engine::ui::Button*> usableButtons(engine::Node& root) {
    std::vector<engine::ui::Button*> found;
    std::vector<engine::Node*> pending{&root};
    while (!pending.empty()) {
        engine::Node* node = pending.front();
        pending.erase(pending.begin());
        if (!node->isVisible()) {
            continue;
        }
        for (const engine::Node::Ptr& child : node->getChildren()) {
            pending.push_back(child.get());
        }
        auto* button = dynamic_cast<engine::ui::Button*>(node);
        if (button != nullptr && button->isTouchEnabled() && button->isEnabledInTree() &&
            engine::ui::isVisibleOnScreen(*button)) {
            found.push_back(button);
        }
    }
    return found;
}

// One of the tree's widgets takes every touch over the whole screen.
bool coversTheScreen(const engine::Node& root) {
    const engine::Director& director = engine::Director::get();
    bool covered = false;
    forEachShownNode(root, [&](const engine::Node& node) {
        const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
        if (widget == nullptr || !widget->isTouchEnabled() || !widget->isSwallowTouches() ||
            !widget->isEnabledInTree()) {
            return;
        }
        const engine::Rect box = widget->getWorldBoundingBox();
        covered =
            covered || (box.minX() <= 1 && box.minY() <= 1 && box.maxX() >= director.visibleWidth() - 1 &&
                        box.maxY() >= director.visibleHeight() - 1);
    });
    return covered;
}

// A shown text with words or a shown picture: the window drew something of its own.
bool drawsContent(const engine::Node& node) {
    if (!node.isVisible()) {
        return false;
    }
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(&node);
        text != nullptr && !text->getString().empty()) {
        return true;
    }
    if (dynamic_cast<const engine::ui::ImageView*>(&node) != nullptr ||
        dynamic_cast<const engine::ui::Button*>(&node) != nullptr) {
        return true;
    }
    return std::any_of(node.getChildren().begin(), node.getChildren().end(),
                       [](const engine::Node::Ptr& child) { return drawsContent(*child); });
}

class WindowHighLevelTest : public WindowSession {
  protected:
    WindowHighLevelTest() : WindowSession(freshStoreOptions("hg_window_high_level")) {
        // The road judges the windows the player meets: the real item-source window, not the session's probe.
        UiTable::setRow(*gamedata::loader().row<UiRow>(toInt(eUI::UI_DropinfoAcquire)));
    }
    ~WindowHighLevelTest() override { endOnOwnStore(); }

    // Back on the page: the start bar's tab, as a player leaves whatever stands over it.
    bool backOnPage(int tab, WindowId page) {
        return playUntil(
            [&] {
                return shownWindows() == std::vector<WindowId>{page} && !client.isShown(eUI::UI_WAITINGLAYER);
            },
            [&] {
                // A window that has the whole screen is left first: its click lands on the next look.
                if (!client.isShown(eUI::UI_STARTBAR)) {
                    leaveFrontWindow();
                    return;
                }
                clickTab(tab);
                // What the tab leaves over the page (a window of another layer) goes as a player
                // would close it, by its own way out when it has one.
                const std::vector<WindowId> over = shownWindows();
                if (!over.empty() && over.front() != page) {
                    client.close(over.front());
                }
            },
            30);
    }

    // The faults of the window the press opened, or none.
    std::vector<std::string> checkWindow(WindowId id, WindowId page) {
        std::vector<std::string> faults;
        const std::string name(eUIToString(toInt(id)));
        const std::shared_ptr<GameUI> window = client.window(id);
        if (!window || !window->frameNode) {
            return faults;
        }
        if (!drawsContent(*window->frameNode)) {
            faults.push_back(name + " draws nothing (" +
                             std::to_string(window->frameNode->getChildren().size()) + " children, shown " +
                             std::to_string(window->frameNode->isVisible()) + ")");
        }
        const std::vector<engine::ui::Button*> buttons = usableButtons(*window->frameNode);
        const bool touched = std::any_of(buttons.begin(), buttons.end(), [&](engine::ui::Button* button) {
            const std::shared_ptr<engine::Node> taker = takerAt(engine::ui::worldCenter(*button));
            return taker && (taker.get() == button || button->isAncestorOf(taker.get()));
        });
        if (!buttons.empty() && !touched) {
            faults.push_back(name + " takes no touch: none of its buttons is reached by a tap");
        }
        // A window that leaves the page's own controls in reach traps nobody; one that takes every touch over
        // the whole screen needs a way out.
        if (!coversTheScreen(*window->frameNode)) {
            return faults;
        }
        // The way out: its own back or close button, else the back key, else a tap beside its content.
        const auto wayOut = std::find_if(buttons.begin(), buttons.end(), [&](engine::ui::Button* button) {
            const std::shared_ptr<engine::Node> taker = takerAt(engine::ui::worldCenter(*button));
            return namedAsWayOut(button->getName()) && taker &&
                   (taker.get() == button || button->isAncestorOf(taker.get()));
        });
        if (wayOut != buttons.end()) {
            clickNode(**wayOut);
        } else {
            pushKey(shell->window(), SDLK_ESCAPE);
        }
        client.runFor(1.5);
        bool askedToQuit = false;
        if (engine::Native::get().waitingAlert() != nullptr) {
            // The back key asked to quit: the window stood over the page without a way back.
            askedToQuit = true;
            if (const std::optional<engine::Rect> cancel = shell->window().alertButton(2)) {
                pushClick(shell->window(), {cancel->minX() + cancel->size.width / 2,
                                            cancel->minY() + cancel->size.height / 2});
                client.runFor(0.5);
            }
        }
        if (client.isShown(id) && wayOut == buttons.end()) {
            const engine::Director& director = engine::Director::get();
            for (const engine::Vec2 spot :
                 {engine::Vec2{8, director.visibleHeight() - 8},
                  engine::Vec2{director.visibleWidth() - 8, director.visibleHeight() - 8}}) {
                if (client.isShown(id)) {
                    click(spot);
                    client.runFor(1.5);
                }
            }
        }
        if (client.isShown(id) && wayOut == buttons.end()) {
            faults.push_back(name +
                             " has no way out: no back button, a tap beside it leaves it, and the back key " +
                             (askedToQuit ? "asks to quit" : "leaves it"));
        } else if (client.isShown(id)) {
            faults.push_back(name + " has no way out: " +
                             (wayOut != buttons.end()
                                  ? "its " + (*wayOut)->getName() + " leaves it open"
                                  : std::string("no back button, and the back key leaves it")));
        } else if (!client.isShown(page)) {
            faults.push_back(name + "'s way out does not bring " + std::string(eUIToString(toInt(page))) +
                             " back");
        }
        return faults;
    }

    // Presses each button of the page once; the faults of the windows they open. A button that shows more
    // buttons on the page (a menu's "more") is pressed again whenever the page comes back without them.
    std::vector<std::string> walkPage(int tab, WindowId page) {
        std::vector<std::string> faults;
        std::set<std::string> pressed;
        std::vector<std::string> expanders;
        const auto reachable = [](engine::ui::Button* button) {
            const std::shared_ptr<engine::Node> taker = takerAt(engine::ui::worldCenter(*button));
            return taker && (taker.get() == button || button->isAncestorOf(taker.get()));
        };
        const auto next = [&]() -> engine::ui::Button* {
            for (engine::ui::Button* button : usableButtons(*client.window(page)->frameNode)) {
                if (!pressed.contains(pathIn(*button, page)) && reachable(button)) {
                    return button;
                }
            }
            return nullptr;
        };
        while (true) {
            if (!backOnPage(tab, page)) {
                faults.push_back("the page " + std::string(eUIToString(toInt(page))) + " does not come back");
                break;
            }
            engine::ui::Button* button = next();
            for (std::size_t k = 0; button == nullptr && k < expanders.size(); ++k) {
                for (engine::ui::Button* shown : usableButtons(*client.window(page)->frameNode)) {
                    if (pathIn(*shown, page) == expanders[k]) {
                        clickNode(*shown);
                        client.runFor(1);
                        break;
                    }
                }
                button = next();
            }
            if (button == nullptr) {
                break;
            }
            const std::string path = pathIn(*button, page);
            pressed.insert(path);
            const std::size_t before = usableButtons(*client.window(page)->frameNode).size();
            clickNode(*button);
            client.runFor(2.5);
            const std::vector<WindowId> shown = shownWindows();
            // Another page of the start bar is a page of its own, walked in its turn.
            static const std::set<WindowId> kPages = {eUI::UI_Main,    eUI::UI_Knight,    eUI::UI_CHAPTER,
                                                      eUI::UI_WanFaUI, eUI::UI_INVENTORY, eUI::UI_STORE};
            if (!shown.empty() && shown.front() == page) {
                if (usableButtons(*client.window(page)->frameNode).size() > before) {
                    expanders.push_back(path);
                }
                continue;
            }
            if (shown.empty() || kPages.contains(shown.front()) || client.isOpen(eUI::UI_BATTLE) ||
                client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM)) {
                continue;
            }
            for (const std::string& fault : checkWindow(shown.front(), page)) {
                faults.push_back(std::string(eUIToString(toInt(page))) + " " + path + ": " + fault);
            }
        }
        return faults;
    }

    // The button's path below its page's window.
    std::string pathIn(const engine::Node& node, WindowId page) {
        const engine::Node* root = client.window(page)->frameNode.get();
        std::string path = node.getName();
        for (const engine::Node* up = node.getParent(); up != nullptr && up != root; up = up->getParent()) {
            path.insert(0, up->getName() + "/");
        }
        return path;
    }
};

TEST_F(WindowHighLevelTest, EveryWindowAStartBarPageOpensDrawsTakesATouchAndLetsThePlayerBack) {
    ASSERT_NO_FATAL_FAILURE(logInRaised(kLevel));
    ASSERT_EQ(PlayerData::get().getLevel(), static_cast<std::int64_t>(kLevel));

    std::vector<std::string> faults;
    for (const auto& [tab, page] :
         {std::pair{1, eUI::UI_Main}, std::pair{2, eUI::UI_Knight}, std::pair{4, eUI::UI_WanFaUI},
          std::pair{5, eUI::UI_INVENTORY}, std::pair{6, eUI::UI_STORE}}) {
        const std::vector<std::string> found = walkPage(tab, page);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace highlevel
