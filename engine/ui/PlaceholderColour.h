#pragma once

// The colour of the placeholder that stands in for a picture missing from res/: one of its own for every
// picture name, so that placeholders tell pictures apart. The renderer fills with it; the window checks
// measure what a text is read against with it.

#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine::ui {

struct PlaceholderColour {
    float r = 0, g = 0, b = 0;
};

inline PlaceholderColour placeholderColour(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    const float hue = static_cast<float>(hash % 360);
    const float saturation = 0.35f + static_cast<float>((hash >> 9) % 30) / 100.0f;
    const float value = 0.62f + static_cast<float>((hash >> 17) % 25) / 100.0f;
    const float c = value * saturation;
    const float h = hue / 60.0f;
    const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c, g = x;
    } else if (h < 2) {
        r = x, g = c;
    } else if (h < 3) {
        g = c, b = x;
    } else if (h < 4) {
        g = x, b = c;
    } else if (h < 5) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    const float m = value - c;
    return {r + m, g + m, b + m};
}

}  // namespace engine::ui
