/*
 * Lays out and sizes three kinds of label: free text, character-map text and bitmap-font text.
 * Setters store their input and, where it affects the size, run the class's relayout, which
 * measures the text and passes the result to the widget's content size. Text alone also wraps, and
 * it keeps the laid-out size apart from the size asked for, so that it can switch between adapting
 * to its text and holding a fixed size. Copying takes over the stored fields directly instead of
 * going through the setters.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

Text::Text() {
    // Calls the base version directly, so Text's own override and its relayout do not run for a
    // label that is still empty.
    Widget::ignoreContentAdaptWithSize(true);
}

Text::Ptr Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Ptr label = create();
    label->setFontName(fontName);
    label->setFontSize(fontSize);
    label->setString(text);
    return label;
}

void Text::setString(const std::string& text) {
    // Every other input of the layout lays out again when it changes, so the same text keeps its layout:
    // a countdown that ticks every second mostly writes what is already there.
    if (text == text_) {
        return;
    }
    text_ = text;
    relayout();
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Text::enableOutline(Color4B color, int size) {
    outlineEnabled_ = true;
    outlineColor_ = color;
    outlineSize_ = size;
}

// An outline set by enableOutline wins; the automatic edge is worked out from the text colour on
// each call, so it follows colour changes without being stored.
std::optional<Text::Edge> Text::drawnEdge() const {
    if (outlineEnabled_) {
        return Edge{outlineColor_, outlineSize_};
    }
    // A colour is strong when its weakest channel lies far below its strongest: saturation of at least 0.6.
    const int high = std::max({textColor_.r, textColor_.g, textColor_.b});
    const int low = std::min({textColor_.r, textColor_.g, textColor_.b});
    // Compares in integers, without dividing. For (200, 80, 80), 120 * 5 = 600 is not below 200 *
    // 3 = 600, so exactly 0.6 still gets an edge. Black needs its own test, since 0 < 0 is false
    // and would give it one.
    if (high == 0 || (high - low) * 5 < high * 3) {
        return std::nullopt;
    }
    // Takes the text's alpha, so the edge of a half-transparent text is just as transparent.
    return Edge{{0, 0, 0, textColor_.a}, 1};
}

void Text::enableShadow(Color4B color, Size offset) {
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

// Colours and sizes stay stored, and drawnEdge can still give a strongly coloured text its
// automatic edge.
void Text::disableEffect() {
    outlineEnabled_ = false;
    shadowEnabled_ = false;
}

void Text::setTextAreaSize(Size size) {
    textArea_ = size;
    relayout();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    // Read before the base call changes the mode: only a real switch from adapting to fixed may
    // overwrite customSize_, so repeating `false` keeps a size set since.
    const bool wasAdapting = isIgnoreContentAdaptWithSize();
    Widget::ignoreContentAdaptWithSize(ignore);
    if (wasAdapting && !ignore) {
        // Keeps the size it had while adapting, as the label helpers rely on.
        customSize_ = getContentSize();
    }
    relayout();
}

void Text::setContentSize(Size size) {
    customSize_ = size;
    if (isIgnoreContentAdaptWithSize()) {
        // While adapting, the requested size does not take effect; the widget goes back to the
        // size of the last layout.
        Widget::setContentSize(rendererSize_);
        return;
    }
    Widget::setContentSize(size);
    relayout();
}

// Calls Widget::setContentSize by name, because Text's override calls relayout and would recurse
// without end.
void Text::relayout() {
    float wrapWidth = 0;
    if (textArea_.width > 0) {
        wrapWidth = textArea_.width;
    } else if (!isIgnoreContentAdaptWithSize()) {
        wrapWidth = customSize_.width;
    }
    wrapWidth_ = wrapWidth;
    if (wrapWidth > 0) {
        TextLayout layout = layoutText(text_, fontSize_, wrapWidth);
        renderedSize_ = layout.size;
        lines_ = std::move(layout.lines);
        linesStale_ = false;
    } else {
        renderedSize_ = measureText(text_, fontSize_);
        linesStale_ = true;
    }
    // Each axis falls back on its own: a text area of 200 x 0 around a text laid out at 180 x 48
    // gives 200 x 48, while renderedSize_ stays 180 x 48.
    rendererSize_ = {textArea_.width > 0 ? textArea_.width : renderedSize_.width,
                     textArea_.height > 0 ? textArea_.height : renderedSize_.height};
    Widget::setContentSize(isIgnoreContentAdaptWithSize() ? rendererSize_ : customSize_);
}

// Fills the mutable cache on first use after an unwrapped layout, with the wrap width that layout
// stored. The returned reference shows the new lines after a later relayout.
const std::vector<std::string>& Text::getLines() const {
    if (linesStale_) {
        lines_ = layoutText(text_, fontSize_, wrapWidth_).lines;
        linesStale_ = false;
    }
    return lines_;
}

void Text::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    if (const auto* label = dynamic_cast<const Text*>(&source)) {
        text_ = label->text_;
        fontSize_ = label->fontSize_;
        fontName_ = label->fontName_;
        textColor_ = label->textColor_;
        outlineEnabled_ = label->outlineEnabled_;
        outlineColor_ = label->outlineColor_;
        outlineSize_ = label->outlineSize_;
        shadowEnabled_ = label->shadowEnabled_;
        shadowColor_ = label->shadowColor_;
        shadowOffset_ = label->shadowOffset_;
        textArea_ = label->textArea_;
        hAlignment_ = label->hAlignment_;
        vAlignment_ = label->vAlignment_;
        customSize_ = label->customSize_;
        wrapWidth_ = label->wrapWidth_;
        renderedSize_ = label->renderedSize_;
        lines_ = label->lines_;
        // Must travel with lines_ and wrapWidth_: a stale source leaves the copy to build its own
        // lines when they are first asked for.
        linesStale_ = label->linesStale_;
        rendererSize_ = label->rendererSize_;
    }
}

TextAtlas::TextAtlas() {
    Widget::ignoreContentAdaptWithSize(true);
}

TextAtlas::Ptr TextAtlas::create(const std::string& text, const std::string& charMapFile, float itemWidth,
                                 float itemHeight, const std::string& startCharMap) {
    Ptr atlas = create();
    atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return atlas;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, float itemWidth,
                            float itemHeight, const std::string& startCharMap) {
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startCharMap_ = startCharMap;
    // Comes last because its relayout reads the cell size set above. It has to lay out even for an
    // unchanged text, or a new cell size alone would not reach the content size.
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    relayout();
}

std::string TextAtlas::getShownString() const {
    const std::vector<char32_t> start = decodeUtf8(startCharMap_);
    if (cellCharacters_.empty() || start.empty()) {
        return text_;
    }
    const std::vector<char32_t> cells = decodeUtf8(cellCharacters_);
    std::vector<char32_t> shown = decodeUtf8(text_);
    for (char32_t& character : shown) {
        // Only the first start character counts. With start "0" and cells "0123456789+-", ':' is
        // 58 - 48 = 10 and shows as '+'; characters outside the cells stay as they are.
        const long index = static_cast<long>(character) - static_cast<long>(start.front());
        if (index >= 0 && index < static_cast<long>(cells.size())) {
            character = cells[static_cast<std::size_t>(index)];
        }
    }
    return encodeUtf8(shown);
}

void TextAtlas::relayout() {
    // Counts characters, not bytes, so a multi-byte character takes one cell: three characters in
    // cells of 20 x 30 give 60 x 30.
    const auto characters = static_cast<float>(utf8Length(text_));
    setContentSize({characters * itemWidth_, text_.empty() ? 0 : itemHeight_});
}

void TextAtlas::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    if (const auto* atlas = dynamic_cast<const TextAtlas*>(&source)) {
        text_ = atlas->text_;
        charMapFile_ = atlas->charMapFile_;
        itemWidth_ = atlas->itemWidth_;
        itemHeight_ = atlas->itemHeight_;
        startCharMap_ = atlas->startCharMap_;
        cellCharacters_ = atlas->cellCharacters_;
    }
}

TextBMFont::TextBMFont() {
    Widget::ignoreContentAdaptWithSize(true);
}

TextBMFont::Ptr TextBMFont::create(const std::string& text, const std::string& fntFile) {
    Ptr label = create();
    label->setFntFile(fntFile);
    label->setString(text);
    return label;
}

void TextBMFont::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void TextBMFont::setNominalFontSize(float size) {
    fontSize_ = size;
    relayout();
}

// Only the text and the nominal size enter the measurement, so changing the font file needs no new
// layout.
void TextBMFont::relayout() {
    setContentSize(measureText(text_, fontSize_));
}

void TextBMFont::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    if (const auto* label = dynamic_cast<const TextBMFont*>(&source)) {
        fntFile_ = label->fntFile_;
        text_ = label->text_;
        fontSize_ = label->fontSize_;
    }
}

}  // namespace engine::ui
