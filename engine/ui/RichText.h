#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui {

// One element of a rich text: a run of text in one style, a picture, a node of the caller's (an animated
// figure, say) or a line break.
struct RichElement {
    enum class Kind { Text, Image, CustomNode, NewLine };
    Kind kind = Kind::Text;
    int tag = 0;
    Color3B color;
    std::uint8_t opacity = 255;
    std::string text;
    std::string fontName;
    float fontSize = 20;
    std::string imagePath;
    // Laid out by its scaled content size, like a picture, and made a child of the rich text there.
    std::shared_ptr<Node> customNode;

    static RichElement makeText(int tag, Color3B color, std::uint8_t opacity, std::string text,
                                std::string fontName, float fontSize);
    static RichElement makeImage(int tag, Color3B color, std::uint8_t opacity, std::string imagePath);
    // The node takes the colour and the opacity.
    static RichElement makeCustomNode(int tag, Color3B color, std::uint8_t opacity,
                                      std::shared_ptr<Node> node);
    static RichElement makeNewLine(int tag = 0);
};

// Where an element (or a piece of a wrapped text element) stands after layout, in the widget's space.
struct RichPiece {
    std::size_t element = 0;
    std::string text;  // the piece of text on this line; "" for pictures and nodes
    Rect rect;
};

// Text runs, pictures and nodes laid out in lines. Elements come from code (pushBackElement) or from markup:
//   plain text | <font color='#RRGGBB' size='N' face='name'>text</font> | <img src='path'/> | <br/>
// Attribute values stand in single or double quotes, "#" before the colour is optional, attributes missing
// from a font element keep the enclosing style; &amp; &lt; &gt; &quot; &apos; &nbsp; are decoded; a literal
// "<" must be written &lt;. Pictures are admitted by the image filter when one is set (player text must not
// name arbitrary files); refused pictures, unknown tags and unclosed tags are logged and skipped, the rest of
// the markup still shows. Nodes come from code only: each becomes a child of the widget with its box on its
// laid-out place, and leaves the widget with its element; a node can stand in one place only. Lines wrap at
// the widget's width when it keeps its own size (ignoreContentAdaptWithSize(false)); otherwise they break
// only at line breaks and the widget takes the laid-out size.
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
    // Appends them all and lays the text out once (each pushBackElement lays out the whole text again).
    void pushBackElements(std::vector<RichElement> elements);
    void insertElement(RichElement element, std::size_t index);
    void removeElement(std::size_t index);
    void clearElements();
    const std::vector<RichElement>& getElements() const;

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
    // A clone's element nodes are the copies of the source's, found among its children on first use.
    void copyPropertiesFrom(const Node& source) override;

  private:
    void resolveClonedNodes() const;
    void placeCustomNodes();

    // Mutable only so that a clone can take its nodes on first use.
    mutable std::vector<RichElement> elements_;
    // After a clone: element index and the index among the children of its node's copy.
    mutable std::vector<std::pair<std::size_t, std::size_t>> pendingNodes_;
    std::vector<RichPiece> pieces_;
    Size laidOut_;
    Size customSize_;
    float verticalSpace_ = 0;
    ImageFilter imageFilter_;
    Color3B defaultColor_;
    float defaultFontSize_ = 20;
    std::string defaultFontName_;
    // The element nodes standing as children, to take away those whose element has gone.
    mutable std::vector<std::weak_ptr<Node>> placed_;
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
