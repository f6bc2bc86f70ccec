/*
 * Schedules each value's pop-in on its own node, and one step on the hint's node for all the
 * arrows and the hint.
 */
#include "app/ui/helper/RevealGains.h"

#include "app/ui/helper/GlobalFunEffects.h"

#include <vector>

namespace GlobalFun {

void revealGains(std::span<engine::Node* const> values, std::span<engine::Node* const> arrows,
                 engine::Node* hint, double start, double hintAfter) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // With start 0.5, the values pop in at 0.5, 0.6, 0.7 and so on.
        delayPerform(
            values[i],
            [value = values[i]] {
                value->setVisible(true);
                popDialogBoxAni(value, 1);
            },
            start + 0.1 * static_cast<double>(i));
    }
    // The arrows are copied because the caller's span may be gone by then. hintAfter counts from
    // start, not from the last value.
    delayPerform(
        hint,
        [shown = std::vector<engine::Node*>(arrows.begin(), arrows.end()), hint] {
            for (engine::Node* arrow : shown) {
                arrow->setVisible(true);
                UpAni(arrow);
            }
            hint->setVisible(true);
            BlinkAni(hint, 1);
        },
        start + hintAfter);
}

}  // namespace GlobalFun
