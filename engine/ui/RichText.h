#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// One element of a rich text: a run of text in one style, a picture, or a line break.
struct RichElement {
    enum class Kind { Text, Image, NewLine };
    Kind kind = Kind::Text;
    int tag = 0;
    Color3B color;
    std::uint8_t opacity = 255;
    std::string text;
    std::string fontName;
    float fontSize = 20;
    std::string imagePath;

    static RichElement makeText(int tag, Color3B color, std::uint8_t opacity, std::string text,
                                std::string fontName, float fontSize);
    static RichElement makeImage(int tag, Color3B color, std::uint8_t opacity, std::string imagePath);
    static RichElement makeNewLine(int tag = 0);
};

// Where an element (or a piece of a wrapped text element) stands after layout, in the widget's space.
struct RichPiece {
    std::size_t element = 0;
    std::string text;  // the piece of text on this line; "" for pictures
    Rect rect;
};

// Text runs and pictures laid out in lines. Elements come from code (pushBackElement) or from markup:
//   plain text | <font color='#RRGGBB' size='N' face='name'>text</font> | <img src='path'/> | <br/>
// Attribute values stand in single or double quotes, "#" before the colour is optional, attributes missing
// from a font element keep the enclosing style; &amp; &lt; &gt; &quot; &apos; &nbsp; are decoded; a literal
// "<" must be written &lt;. Pictures are admitted by the image filter when one is set (player text must not
// name arbitrary files); refused pictures, unknown tags and unclosed tags are logged and skipped, the rest of
// the markup still shows. Lines wrap at the widget's width when it keeps its own size
// (ignoreContentAdaptWithSize(false)); otherwise they break only at line breaks and the widget takes the
// laid-out size.
class RichText : public Widget {
  public:
    using Ptr = std::shared_ptr<RichText>;
    using ImageFilter = std::function<bool(std::string_view path)>;

    RichText();
    static Ptr create() { return std::make_shared<RichText>(); }
    // Null-free: bad markup gives what could be read, with the errors logged.
    static Ptr createWithMarkup(std::string_view markup, ImageFilter filter = {});
    std::string typeName() const override { return "RichText"; }

    void pushBackElement(RichElement element);
    void insertElement(RichElement element, std::size_t index);
    void removeElement(std::size_t index);
    void clearElements();
    const std::vector<RichElement>& getElements() const { return elements_; }

    // Appends the elements of the markup; returns false when some of it had to be skipped.
    bool appendMarkup(std::string_view markup);
    void setImageFilter(ImageFilter filter) { imageFilter_ = std::move(filter); }
    // The style of text outside any font element.
    void setDefaultTextStyle(Color3B color, float fontSize, std::string fontName = "");

    // Lays the elements out now (every change does it too).
    void formatText();
    const std::vector<RichPiece>& getPieces() const { return pieces_; }
    Size getLaidOutSize() const { return laidOut_; }
    // Space between lines.
    void setVerticalSpace(float space);

    void ignoreContentAdaptWithSize(bool ignore) override;
    void setContentSize(Size size) override;

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    std::vector<RichElement> elements_;
    std::vector<RichPiece> pieces_;
    Size laidOut_;
    Size customSize_;
    float verticalSpace_ = 0;
    ImageFilter imageFilter_;
    Color3B defaultColor_;
    float defaultFontSize_ = 20;
    std::string defaultFontName_;
};

// The runs of a markup text, with the same rules as RichText::appendMarkup; `ok` is false when something was
// skipped (each skip is logged).
struct ParsedMarkup {
    std::vector<RichElement> elements;
    bool ok = true;
};
ParsedMarkup parseRichMarkup(std::string_view markup, Color3B defaultColor, float defaultFontSize,
                             const std::string& defaultFontName, const RichText::ImageFilter& imageFilter);

// "RRGGBB" or "#RRGGBB"; nullopt for anything else.
std::optional<Color3B> parseHexColor(std::string_view text);

}  // namespace engine::ui
