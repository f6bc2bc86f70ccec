#pragma once

// The glide both page views run after a release: a fixed speed toward the page, never past it.

namespace pageglide {

struct Step {
    // Positive to the right.
    float move = 0;
    bool finished = false;
};

// One frame of a glide with `distance` still to go toward the page on the `left` or the right; the distance
// left is kept in `distance`, 0 once the glide ends.
inline Step step(float& distance, float speed, double dt, bool left) {
    float move = speed * static_cast<float>(dt);
    bool finished = false;
    if (left) {
        if (distance + move >= 0) {
            move = -distance;
            finished = true;
        } else {
            distance += move;
        }
        move = -move;
    } else {
        if (distance - move <= 0) {
            move = distance;
            finished = true;
        } else {
            distance -= move;
        }
    }
    if (finished) {
        distance = 0;
    }
    return {move, finished};
}

}  // namespace pageglide
