// Every scroll view, list and table of every registered window takes a drag up, down, left and right and a
// tap whose finger slips, through the touch dispatch, on the window opened as the every-window test opens it:
// the client lives on and logs no error. A view whose listener moves the view (a stage map rescaled as it
// scrolls) is the fault this looks for.

#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "support/RegisteredWindows.h"
#include "support/ShownNodes.h"
#include "support/TestClient.h"
#include "support/WindowSubjects.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The part of the node the player sees: inside every clip above it and on the screen.
std::optional<engine::Rect> seenRect(const engine::Node& node) {
    const engine::Director& director = engine::Director::get();
    engine::Rect box = node.getWorldBoundingBox();
    const auto cut = [&](const engine::Rect& clip) {
        const float minX = std::max(box.minX(), clip.minX());
        const float minY = std::max(box.minY(), clip.minY());
        const float maxX = std::min(box.maxX(), clip.maxX());
        const float maxY = std::min(box.maxY(), clip.maxY());
        box = engine::Rect(minX, minY, std::max(0.0F, maxX - minX), std::max(0.0F, maxY - minY));
    };
    for (const engine::Node* up = node.getParent(); up != nullptr; up = up->getParent()) {
        const auto* clipper = dynamic_cast<const engine::ui::Clipper*>(up);
        if (clipper == nullptr || !clipper->clipsChildren()) {
            continue;
        }
        if (const std::optional<engine::Rect> clip = clipper->clipWorldRect()) {
            cut(*clip);
        }
    }
    cut(engine::Rect(0, 0, director.visibleWidth(), director.visibleHeight()));
    if (box.size.width < 1 || box.size.height < 1) {
        return std::nullopt;
    }
    return box;
}

// The scroll views (lists and tables among them) of the tree that the player sees.
std::vector<std::weak_ptr<const engine::Node>> seenScrollViews(const engine::Node& window) {
    std::vector<std::weak_ptr<const engine::Node>> found;
    forEachShownNode(window, [&](const engine::Node& node) {
        const auto* view = dynamic_cast<const engine::ui::ScrollView*>(&node);
        if (view != nullptr && engine::ui::isVisibleOnScreen(*view) && seenRect(*view)) {
            found.push_back(view->weak_from_this());
        }
    });
    return found;
}

struct Gesture {
    std::string_view name;
    engine::Vec2 move;
    int steps;
};
// Ten units stays under the distance at which a scroll view takes a touch from the widget under it.
constexpr Gesture kGestures[] = {
    {"a drag up", {0, 40}, 4},    {"a drag down", {0, -40}, 4},      {"a drag left", {-40, 0}, 4},
    {"a drag right", {40, 0}, 4}, {"a tap slipping up", {0, 10}, 2}, {"a tap slipping down", {0, -10}, 2},
};

struct Outcome {
    std::vector<std::string> faults;
    int views = 0;
};

// Opens the window on the main scene of a clean client and moves each scroll view it shows as a finger does.
Outcome dragEveryScrollView(WindowId id, std::string_view className) {
    Outcome outcome;
    registeredwindows::withCleanClient([&](TestClient& client) {
        client.enterMainScene();
        client.step();
        windowsubjects::prepareFor(className);
        const UIArgs args = UIFactory::sampleArgs(className);
        try {
            openWindowWithArgs(id, args);
            client.runFor(0.5);
            if (client.isShown(eUI::UI_WAITINGLAYER)) {
                client.close(eUI::UI_WAITINGLAYER);
                client.step();
            }
            const std::shared_ptr<GameUI> window = client.window(id);
            if (!window || !window->frameNode || !client.isShown(id)) {
                return;
            }
            // What opening the window logs is the every-window test's business.
            client.log().clear();
            const std::vector<std::weak_ptr<const engine::Node>> views = seenScrollViews(*window->frameNode);
            for (const std::weak_ptr<const engine::Node>& weak : views) {
                for (const Gesture& gesture : kGestures) {
                    const std::shared_ptr<const engine::Node> view = weak.lock();
                    if (!view || !view->isRunning() || !engine::ui::isVisibleOnScreen(*view)) {
                        break;
                    }
                    const std::optional<engine::Rect> seen = seenRect(*view);
                    if (!seen) {
                        break;
                    }
                    const engine::Vec2 from{seen->minX() + seen->size.width / 2,
                                            seen->minY() + seen->size.height / 2};
                    engine::ui::drag(from, from + gesture.move, gesture.steps);
                    client.step();
                    for (const auto& line : client.log().lines()) {
                        if (line.level == engine::log::Level::Error) {
                            outcome.faults.push_back(std::string(gesture.name) + " on '" + view->getName() +
                                                     "': error: " + line.text);
                        }
                    }
                    client.log().clear();
                }
                ++outcome.views;
            }
            client.close(id);
            client.step();
        } catch (const std::exception& error) {
            outcome.faults.push_back(std::string("raised: ") + error.what());
        }
    });
    return outcome;
}

constexpr int kScrollViewShards = 8;

class EveryScrollViewShard : public ::testing::TestWithParam<int> {};

TEST_P(EveryScrollViewShard, EachScrollViewTakesADragEachWayAndASlippingTapWithoutAnError) {
    const std::map<std::string, std::vector<WindowId>> rows = registeredwindows::sampleRows();
    const std::vector<std::string> classNames = UIFactory::classNames();
    int views = 0;
    for (std::size_t index = static_cast<std::size_t>(GetParam()); index < classNames.size();
         index += kScrollViewShards) {
        const std::string& className = classNames[index];
        const auto found = rows.find(className);
        if (windowsubjects::omitted(className) != nullptr || found == rows.end()) {
            continue;
        }
        for (const WindowId id : found->second) {
            const Outcome outcome = dragEveryScrollView(id, className);
            EXPECT_TRUE(outcome.faults.empty())
                << className << " (" << toInt(id) << "):\n  " << ::testing::PrintToString(outcome.faults);
            views += outcome.views;
        }
    }
    EXPECT_GT(views, 0) << "no window of the shard showed a scroll view";
}

INSTANTIATE_TEST_SUITE_P(EveryScrollViewTest, EveryScrollViewShard, ::testing::Range(0, kScrollViewShards));

}  // namespace
