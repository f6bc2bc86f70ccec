#pragma once

#include "engine/base/Geometry.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The deterministic text measurer that stands in for font rendering: every character has a fixed advance by
// font size (full width, such as Chinese characters and CJK punctuation: the font size; other characters:
// half of it; combining marks and joiners: nothing), a line is one font size high, and wrapping is greedy.
// Layouts, barrage lanes and scrolling notices depend on these numbers, so they never change with the host.
namespace engine::ui {

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> lineWidths;
    // The widest line by the number of lines times the line height.
    Size size;
};

// Code points of UTF-8 text; each invalid byte reads as U+FFFD, so nothing is lost or crashes.
std::vector<char32_t> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::span<const char32_t> codePoints);
// Counted and cut by characters (code points).
std::size_t utf8Length(std::string_view text);
std::string utf8Prefix(std::string_view text, std::size_t characters);

bool isFullWidth(char32_t codePoint);
float glyphAdvance(char32_t codePoint, float fontSize);
float lineHeightFor(float fontSize);

// The pieces a line may break between: a word of narrow characters, one full-width character, or one space.
// A unit's characters are a view into the paragraph it was split from, which must outlive it.
struct TextUnit {
    std::span<const char32_t> chars;
    float width = 0;
    bool space = false;
};
std::vector<TextUnit> splitTextUnits(const std::vector<char32_t>& paragraph, float fontSize);

// Width of the widest line when the text is broken only at line feeds.
float measureTextWidth(std::string_view text, float fontSize);
// The size layoutText gives the text unwrapped, without building its lines.
Size measureText(std::string_view text, float fontSize);
// Lines broken at line feeds and, when wrapWidth is above 0, wherever the next word would pass it: words of
// narrow characters break at spaces (a word wider than the line breaks between characters), full-width
// characters break anywhere; spaces at a wrap are dropped.
TextLayout layoutText(std::string_view text, float fontSize, float wrapWidth = 0);

}  // namespace engine::ui
