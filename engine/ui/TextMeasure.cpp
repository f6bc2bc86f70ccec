/*
 * Turns UTF-8 text into code points, gives each one a fixed advance, and from these sums builds
 * lines and sizes. layoutText decodes the text, cuts it into paragraphs at line feeds and, when
 * there is a wrap width, passes each to wrapParagraph, which takes units from splitTextUnits and
 * stores finished lines through finishLine. measureText reads the same bytes through nextCodePoint
 * but only adds up widths, so a change to how one of the two treats a character has to be made in
 * the other as well. Nothing is kept between calls.
 */
#include "engine/ui/TextMeasure.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Lets a line that is exactly full keep its last character despite float sums.
constexpr float kFitTolerance = 1e-3f;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Serves two rules at once: glyphAdvance gives these characters no width, and splitTextUnits
// attaches them to the unit before them unless that unit is a space. Adding a range here changes
// both.
bool isZeroWidth(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x200B || c == 0x200C || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

// The code point at `at`, which moves past it; an invalid byte reads as U+FFFD and moves one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    // Needs at < text.size(); the loops that call this check it before each call.
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // 0xC0 and 0xC1 are kept out of this branch because they could only start overlong
        // two-byte forms, which is why the overlong check below looks at the longer forms alone.
        extra = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++at;
        return kReplacement;
    }
    // The sum is the index of the last byte needed. For the two bytes E4 BD, extra is 2 and 0 + 2
    // >= 2, so E4 reads as U+FFFD and BD is then read by itself, giving a second U+FFFD.
    if (at + static_cast<std::size_t>(extra) >= text.size()) {
        ++at;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        if (!isContinuation(byte)) {
            ++at;
            return kReplacement;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    // These sequences have the right shape but a forbidden value. E0 80 80 decodes to 0, below
    // 0x800, and F4 90 80 80 decodes to 0x110000, above the last code point. Only the lead byte is
    // passed over, so E0 80 80 ends up as three replacement characters.
    const bool overlong = (extra == 2 && value < 0x800) || (extra == 3 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate || value > 0x10FFFF) {
        ++at;
        return kReplacement;
    }
    at += static_cast<std::size_t>(extra) + 1;
    return value;
}

}  // namespace

// Goes through the paragraph once, either growing the last unit or starting a new one. "ab 你好"
// gives "ab", " ", "你" and "好"; two spaces in a row are two units, so a wrap can fall between
// them.
std::vector<TextUnit> splitTextUnits(const std::vector<char32_t>& paragraph, float fontSize) {
    std::vector<TextUnit> units;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const char32_t c = paragraph[i];
        const float advance = glyphAdvance(c, fontSize);
        const bool space = c == U' ' || c == U'\t';
        const bool word = !space && !isFullWidth(c);
        // Narrow non-space characters join the word before them; marks stay with whatever they follow.
        const bool joins = !units.empty() && !units.back().space &&
                           ((word && !isFullWidth(units.back().chars.back())) || isZeroWidth(c));
        if (joins) {
            // Growing the view by one is enough because units follow each other without gaps, so c
            // sits directly after the last unit's characters in the paragraph.
            units.back().chars = {units.back().chars.data(), units.back().chars.size() + 1};
            units.back().width += advance;
            continue;
        }
        units.push_back({std::span(paragraph).subspan(i, 1), advance, space});
    }
    return units;
}

namespace {

// Adds to lines and lineWidths together, so the two stay the same length and share their indexes,
// then empties the caller's line and width for the next one.
void finishLine(TextLayout& layout, std::vector<char32_t>& line, float& width) {
    layout.lines.push_back(encodeUtf8(line));
    layout.lineWidths.push_back(width);
    line.clear();
    width = 0;
}

// Greedy wrap of one paragraph, which adds at least one line to the layout. An empty paragraph has
// no units and reaches only the final close, so a blank line between two line feeds is kept.
void wrapParagraph(TextLayout& layout, const std::vector<char32_t>& paragraph, float fontSize,
                   float wrapWidth) {
    std::vector<char32_t> line;
    float width = 0;
    auto lineWidthOf = [&](const std::vector<char32_t>& chars) {
        float sum = 0;
        for (char32_t c : chars) {
            sum += glyphAdvance(c, fontSize);
        }
        return sum;
    };
    auto close = [&](bool atWrap = true) {
        // With font size 10 and wrap width 15, "ab  cd" fills the first line with "ab" and one
        // space (15). The second space would make 20, so the line closes, loses its trailing space
        // and is stored as "ab" with width 10; "cd" follows on the next line.
        while (atWrap && !line.empty() && (line.back() == U' ' || line.back() == U'\t')) {
            line.pop_back();
        }
        // Summed again from the characters that remain, since the running width may still include
        // dropped spaces and was added up unit by unit. Adding one character at a time matches the
        // order used by measureText.
        width = lineWidthOf(line);
        finishLine(layout, line, width);
    };
    bool continuation = false;
    for (const TextUnit& unit : splitTextUnits(paragraph, fontSize)) {
        // Only spaces that follow a wrap are skipped. Those at the start of the paragraph are an
        // indent and stay, because continuation is still false there.
        if (unit.space && line.empty() && continuation) {
            continue;
        }
        if (width + unit.width <= wrapWidth + kFitTolerance) {
            line.insert(line.end(), unit.chars.begin(), unit.chars.end());
            width += unit.width;
            continue;
        }
        continuation = true;
        if (unit.space) {
            close();
            continue;
        }
        if (!line.empty() && unit.width <= wrapWidth + kFitTolerance) {
            close();
            line.assign(unit.chars.begin(), unit.chars.end());
            width = unit.width;
            continue;
        }
        // Too wide for any line: fill the lines character by character, at least one per line.
        for (char32_t c : unit.chars) {
            const float advance = glyphAdvance(c, fontSize);
            // The word first uses up the room left on the current line. With font size 10 and wrap
            // width 17, "x abcdef" becomes "x a", "bcd" and "ef". The empty-line test lets a
            // character wider than the wrap width stand alone instead of closing empty lines
            // forever.
            if (!line.empty() && width + advance > wrapWidth + kFitTolerance) {
                close();
            }
            line.push_back(c);
            width += advance;
        }
    }
    // The paragraph's last line ends without a wrap, so its trailing spaces are kept and count
    // towards its width.
    close(false);
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    // Each code point uses up at least one byte, so this capacity is always enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        out.push_back(nextCodePoint(text, i));
    }
    return out;
}

std::string encodeUtf8(std::span<const char32_t> codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Equals decodeUtf8(text).size() without building the vector, so an invalid byte counts as one
// character here too.
std::size_t utf8Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++length) {
        nextCodePoint(text, i);
    }
    return length;
}

// The text is encoded anew even when nothing is cut, so an invalid byte comes back as the three
// bytes of U+FFFD and the result can be longer in bytes than the input.
std::string utf8Prefix(std::string_view text, std::size_t characters) {
    std::vector<char32_t> chars = decodeUtf8(text);
    if (chars.size() > characters) {
        chars.resize(characters);
    }
    return encodeUtf8(chars);
}

// Besides doubling the advance, a match here lets a line break on either side of the character,
// since splitTextUnits does not join it to a word.
bool isFullWidth(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
           (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

float glyphAdvance(char32_t c, float fontSize) {
    if (c == U'\n' || c == U'\r' || isZeroWidth(c)) {
        return 0;
    }
    return isFullWidth(c) ? fontSize : fontSize / 2;
}

float lineHeightFor(float fontSize) {
    return fontSize;
}

float measureTextWidth(std::string_view text, float fontSize) {
    return measureText(text, fontSize).width;
}

// At font size 10, "a\nbcd" has line widths 5 and 15 and two lines, which gives {15, 20}. A
// trailing line feed counts a further empty line, while empty text has no lines and a zero size.
Size measureText(std::string_view text, float fontSize) {
    if (text.empty()) {
        return {};
    }
    // The sums run in layoutText's order, so both give the same floats.
    float widest = 0;
    float width = 0;
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if (c == U'\n') {
            widest = std::max(widest, width);
            width = 0;
            ++lines;
        } else if (c != U'\r') {
            width += glyphAdvance(c, fontSize);
        }
    }
    widest = std::max(widest, width);
    return {widest, static_cast<float>(lines) * lineHeightFor(fontSize)};
}

TextLayout layoutText(std::string_view text, float fontSize, float wrapWidth) {
    TextLayout layout;
    if (text.empty()) {
        return layout;
    }
    std::vector<char32_t> paragraph;
    auto flush = [&] {
        if (wrapWidth > 0) {
            wrapParagraph(layout, paragraph, fontSize, wrapWidth);
        } else {
            float width = 0;
            for (char32_t c : paragraph) {
                width += glyphAdvance(c, fontSize);
            }
            layout.lines.push_back(encodeUtf8(paragraph));
            layout.lineWidths.push_back(width);
        }
        paragraph.clear();
    };
    for (char32_t c : decodeUtf8(text)) {
        if (c == U'\n') {
            // Carriage returns are dropped wherever they stand, so "\r\n" breaks the line once.
            flush();
        } else if (c != U'\r') {
            paragraph.push_back(c);
        }
    }
    // Stores what follows the last line feed, even if that is nothing: "a\n" gives the lines "a"
    // and "".
    flush();
    float widest = 0;
    for (float width : layout.lineWidths) {
        widest = std::max(widest, width);
    }
    layout.size = {widest, static_cast<float>(layout.lines.size()) * lineHeightFor(fontSize)};
    return layout;
}

}  // namespace engine::ui
