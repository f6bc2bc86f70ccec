#pragma once

#include "engine/ui/TextMeasure.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A text label measured by the deterministic measurer (TextMeasure.h). The text wraps at the text area's
// width when one is set, else, for a label that keeps its own size, at its content width. A label that adapts
// (the default) takes the laid-out size: the text area's width and height where given, the text's otherwise.
// Its text colour is its own; the node colour is not used for it.
class Text : public Widget {
  public:
    using Ptr = std::shared_ptr<Text>;

    Text();
    static Ptr create() { return std::make_shared<Text>(); }
    static Ptr create(const std::string& text, const std::string& fontName, float fontSize);
    std::string typeName() const override { return "Text"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // In characters.
    std::size_t getStringLength() const { return utf8Length(text_); }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setFontName(std::string name) { fontName_ = std::move(name); }
    const std::string& getFontName() const { return fontName_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

    // The outline does not change the measured size.
    void enableOutline(Color4B color, int size = 1);
    void disableOutline() { outlineEnabled_ = false; }
    void enableShadow(Color4B color = {0, 0, 0, 255}, Size offset = {2, -2});
    // Switches every effect off, as the engine's label does.
    void disableEffect();
    bool isOutlineEnabled() const { return outlineEnabled_; }
    Color4B getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineSize_; }
    bool isShadowEnabled() const { return shadowEnabled_; }
    // The edge its glyphs are drawn with: its own outline when it has one; else a text in a strong colour
    // (the quality and state colours of names, costs and counts) gets a thin dark one, so that it reads on a
    // light picture as on a dark one. None for a plain white, grey or brown text without an outline.
    struct Edge {
        Color4B color;
        int size = 1;
    };
    std::optional<Edge> drawnEdge() const;

    // Width 0: no wrapping by area; height 0: as high as the text needs.
    void setTextAreaSize(Size size);
    Size getTextAreaSize() const { return textArea_; }
    void setTextHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }

    // The size the text takes as laid out now, and its lines.
    Size getAutoRenderSize() const { return renderedSize_; }
    Size getVirtualRendererSize() const { return rendererSize_; }
    const std::vector<std::string>& getLines() const;

    void ignoreContentAdaptWithSize(bool ignore) override;
    void setContentSize(Size size) override;

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    void relayout();

    std::string text_;
    float fontSize_ = 20;
    std::string fontName_;
    Color4B textColor_;
    bool outlineEnabled_ = false;
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineSize_ = 1;
    bool shadowEnabled_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_;
    Size textArea_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    Size customSize_;
    // An unwrapped label is only measured when its text changes: its lines are built when something
    // draws them, which a headless client never does, while its size is read by layouts at once.
    float wrapWidth_ = 0;
    Size renderedSize_;
    mutable std::vector<std::string> lines_;
    mutable bool linesStale_ = false;
    Size rendererSize_;
};

// Digits (or other characters) drawn from a character map picture of fixed-size cells: as wide as the number
// of characters times the cell width, one cell high.
class TextAtlas : public Widget {
  public:
    using Ptr = std::shared_ptr<TextAtlas>;

    TextAtlas();
    static Ptr create() { return std::make_shared<TextAtlas>(); }
    static Ptr create(const std::string& text, const std::string& charMapFile, float itemWidth,
                      float itemHeight, const std::string& startCharMap);
    std::string typeName() const override { return "TextAtlas"; }

    void setProperty(const std::string& text, const std::string& charMapFile, float itemWidth,
                     float itemHeight, const std::string& startCharMap);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getCharMapFile() const { return charMapFile_; }
    float getItemWidth() const { return itemWidth_; }
    float getItemHeight() const { return itemHeight_; }
    const std::string& getStartCharMap() const { return startCharMap_; }
    // What the map's cells show, from the start character on, where the art draws something else than the
    // character that picks the cell (the battle's digits keep "+" and "-" in the cells of ':' and ';').
    void setCellCharacters(const std::string& characters) { cellCharacters_ = characters; }
    const std::string& getCellCharacters() const { return cellCharacters_; }
    // The string as the map's cells show it: what a reader sees, and what is drawn when the map is missing.
    std::string getShownString() const;

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    void relayout();

    std::string text_;
    std::string cellCharacters_;
    std::string charMapFile_;
    float itemWidth_ = 0;
    float itemHeight_ = 0;
    std::string startCharMap_;
};

// A bitmap-font label; measured like a Text of its nominal font size (20 unless set).
class TextBMFont : public Widget {
  public:
    using Ptr = std::shared_ptr<TextBMFont>;

    TextBMFont();
    static Ptr create() { return std::make_shared<TextBMFont>(); }
    static Ptr create(const std::string& text, const std::string& fntFile);
    std::string typeName() const override { return "TextBMFont"; }

    void setFntFile(std::string file) { fntFile_ = std::move(file); }
    const std::string& getFntFile() const { return fntFile_; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setNominalFontSize(float size);
    float getNominalFontSize() const { return fontSize_; }

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    void relayout();

    std::string fntFile_;
    std::string text_;
    float fontSize_ = 20;
};

}  // namespace engine::ui
