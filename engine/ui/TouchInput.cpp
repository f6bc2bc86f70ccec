/*
 * Plays a user's touches and typing from code. Taps and drags run a whole touch through
 * TouchDispatcher, from began to ended, so they meet the same ordering, swallowing and clipping as
 * other touches, and their result says whether the touch was claimed. resetUiState clears the
 * state shared between such runs.
 */
#include "engine/ui/TouchInput.h"

#include "engine/base/Log.h"
#include "engine/ui/Animate.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureSizes.h"
#include "engine/ui/TouchDispatcher.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Its own touch id, so that a test holding a finger down with id 0 is not disturbed.
constexpr int kInputTouchId = 9001;

// A claim by a descendant counts too: tapping a panel succeeds when a button inside it takes the
// touch.
bool claimedBy(const std::vector<std::shared_ptr<Node>>& claimants, const Node& node) {
    return std::any_of(claimants.begin(), claimants.end(), [&](const std::shared_ptr<Node>& claimant) {
        return claimant.get() == &node || node.isAncestorOf(claimant.get());
    });
}

}  // namespace

Vec2 worldCenter(const Node& node) {
    // A list filled since the last frame puts its rows in place first.
    ListView::layOutPending();
    const Rect box = node.getWorldBoundingBox();
    return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
}

bool tap(const Node& node) {
    // Hold the node: the handler may remove it while the touch is delivered.
    const auto keepAlive = node.weak_from_this().lock();
    const Vec2 point = worldCenter(node);
    TouchDispatcher& dispatcher = TouchDispatcher::get();
    const std::vector<std::shared_ptr<Node>> claimants = dispatcher.touchBegan(point, kInputTouchId);
    // Settled before the touch ends, because the end handler may take nodes out of the tree and
    // isAncestorOf would then answer differently.
    const bool received = claimedBy(claimants, node);
    dispatcher.touchEnded(point, kInputTouchId);
    if (!received) {
        // Who took it instead is what a covered button's test needs to know.
        std::string takers;
        for (const std::shared_ptr<Node>& claimant : claimants) {
            std::string path = claimant->getName();
            // Stops short of the topmost node, so a button "ok" in "panel" directly under the
            // scene is logged as 'panel/ok'.
            for (const Node* up = claimant->getParent(); up != nullptr && up->getParent() != nullptr;
                 up = up->getParent()) {
                path.insert(0, up->getName() + "/");
            }
            takers += (takers.empty() ? "'" : ", '") + path + "'";
        }
        log::info("tap: '{}' did not receive the touch at ({}, {}); it went to {}", node.getName(), point.x,
                  point.y, takers.empty() ? std::string("nothing") : takers);
    }
    return received;
}

bool tapAt(Vec2 worldPoint) {
    TouchDispatcher& dispatcher = TouchDispatcher::get();
    const bool received = !dispatcher.touchBegan(worldPoint, kInputTouchId).empty();
    dispatcher.touchEnded(worldPoint, kInputTouchId);
    return received;
}

bool drag(Vec2 from, Vec2 to, int steps) {
    TouchDispatcher& dispatcher = TouchDispatcher::get();
    const bool received = !dispatcher.touchBegan(from, kInputTouchId).empty();
    // At least one step, which also keeps the division below from being by zero. Moving from 0 to
    // 100 in 4 steps reports 25, 50, 75 and 100, so the last move is already at the end point.
    steps = std::max(steps, 1);
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        dispatcher.touchMoved(from + (to - from) * t, kInputTouchId);
    }
    dispatcher.touchEnded(to, kInputTouchId);
    return received;
}

bool typeText(EditBox& box, std::string_view text, bool finish) {
    const auto keepAlive = box.weak_from_this().lock();
    // A box already being edited is not tapped again. Otherwise the tap has to reach the box and
    // also start editing; a covered box gets no text and the result is false.
    if (!box.isEditing() && (!tap(box) || !box.isEditing())) {
        return false;
    }
    box.insertText(text);
    if (finish) {
        box.finishEditing();
    }
    return true;
}

// Listeners of nodes that are still alive are dropped as well and have to be added again.
void resetUiState() {
    TouchDispatcher::get().reset();
    EditBox::resetKeyboard();
    SpriteFrameCache::get().reset();
    AnimationCache::get().reset();
    TextureSizes::get().reset();
}

}  // namespace engine::ui
