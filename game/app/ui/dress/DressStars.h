#pragma once

// The outfit star row: five star images from the left for a quality colour and a breakthrough level. Orange
// shows images 2 to 4 for its three levels; red five lit stars; gold and seven-colour light levels 1 to 5 and
// show levels 6 to 10 by turning stars purple from the left. "" is a hidden image.

#include <array>
#include <cstdint>
#include <string>

namespace dress {

inline constexpr const char* kStarLit = "common/xingxing2.png";
inline constexpr const char* kStarGrey = "yangcheng/xingxingdi.png";
inline constexpr const char* kStarPurple = "common/xingxing3.png";

inline std::array<std::string, 5> starRow(std::int64_t colour, std::int64_t level) {
    std::array<std::string, 5> images{};
    if (colour == 5) {
        for (std::int64_t i = 2; i <= 4; ++i) {
            images[static_cast<std::size_t>(i - 1)] = i - 1 <= level ? kStarLit : kStarGrey;
        }
        return images;
    }
    if (colour < 5) {
        return images;
    }
    const std::int64_t purple = level > 5 && colour > 6 ? level - 5 : 0;
    for (std::int64_t i = 1; i <= 5; ++i) {
        images[static_cast<std::size_t>(i - 1)] =
            i <= purple ? kStarPurple : (i <= level ? kStarLit : kStarGrey);
    }
    return images;
}

}  // namespace dress
