/*
 * Turns markup into a flat list of elements and lays them out as lines of pieces. parseRichMarkup
 * keeps a stack of font styles and emits text, picture and line-break elements. The methods that
 * change the elements then run formatText, which breaks them into lines, computes piece rectangles
 * from the bottom up, sets the widget's size and has placeCustomNodes attach and position the
 * embedded nodes. A clone copies the finished pieces and finds its own embedded nodes later,
 * through resolveClonedNodes.
 */
#include "engine/ui/RichText.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextMeasure.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>

namespace engine::ui {
namespace {

// Widths are sums of floats, so a line that fills the width exactly may come out a hair too wide;
// this slack keeps it from wrapping.
constexpr float kFitTolerance = 1e-3f;

// The absolute value gives a flipped node, with negative scale, its real extent. A null node
// measures zero by zero, so its element takes no room.
Size scaledSize(const Node* node) {
    if (node == nullptr) {
        return {};
    }
    const Size size = node->getContentSize();
    return {size.width * std::abs(node->getScaleX()), size.height * std::abs(node->getScaleY())};
}

std::string lower(std::string_view text) {
    std::string out(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which bytes of UTF-8 text can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Makes a single pass and never looks at its own output, so "&amp;lt;" becomes "&lt;" and not "<".
// An entity outside the table, or a lone ampersand, stays as written.
std::string decodeEntities(std::string_view text) {
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", " "}};
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, value] : kEntities) {
                if (text.substr(i, entity.size()) == entity) {
                    out += value;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out.push_back(text[i++]);
        }
    }
    return out;
}

struct Tag {
    std::string name;  // lower case; "/font" for a closing tag
    std::map<std::string, std::string> attributes;
};

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

// Reads what stands between the angle brackets. It never fails: what it cannot read is skipped,
// and the attributes found so far are kept. When an attribute is repeated, the last value wins.
Tag readTag(std::string_view body) {
    Tag tag;
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) {
            ++i;
        }
    };
    skipSpaces();
    const bool closing = i < body.size() && body[i] == '/';
    if (closing) {
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < body.size() && isNameChar(body[i])) {
        ++i;
    }
    tag.name = (closing ? "/" : "") + lower(body.substr(nameStart, i - nameStart));
    while (i < body.size()) {
        skipSpaces();
        const std::size_t keyStart = i;
        while (i < body.size() && isNameChar(body[i])) {
            ++i;
        }
        if (i == keyStart) {
            // The step also guarantees progress: for "br/" the name ends at the slash, no key can
            // start there, and without it the loop would never end.
            ++i;  // a stray character such as the closing slash
            continue;
        }
        const std::string key = lower(body.substr(keyStart, i - keyStart));
        skipSpaces();
        // A key without a value is dropped, and the loop goes on with whatever follows it.
        if (i >= body.size() || body[i] != '=') {
            continue;
        }
        ++i;
        skipSpaces();
        if (i >= body.size() || (body[i] != '"' && body[i] != '\'')) {
            // Unquoted values are not read.
            while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) {
                ++i;
            }
            continue;
        }
        const char quote = body[i++];
        const std::size_t valueEnd = body.find(quote, i);
        // Without a closing quote there is no telling where the value ends, so the rest of the tag
        // is given up.
        if (valueEnd == std::string_view::npos) {
            break;
        }
        // Decoded only after the closing quote has been found, so a &quot; inside the value does
        // not end it.
        tag.attributes[key] = decodeEntities(body.substr(i, valueEnd - i));
        i = valueEnd + 1;
    }
    return tag;
}

struct Style {
    Color3B color;
    float fontSize = 20;
    std::string fontName;
};

}  // namespace

std::optional<Color3B> parseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    // Exactly six digits are taken, with or without the leading '#'; a short form such as "#fff"
    // gives nullopt. "#ff8000" gives 255, 128, 0.
    if (text.size() != 6) {
        return std::nullopt;
    }
    std::uint8_t parts[3];
    for (int k = 0; k < 3; ++k) {
        const char* begin = text.data() + 2 * k;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // from_chars stops at the first bad character without an error, so the end is checked as
        // well: "1g" would otherwise pass as 1.
        if (error != std::errc() || end != begin + 2) {
            return std::nullopt;
        }
        parts[k] = static_cast<std::uint8_t>(value);
    }
    return Color3B{parts[0], parts[1], parts[2]};
}

RichElement RichElement::makeText(int tag, Color3B color, std::uint8_t opacity, std::string text,
                                  std::string fontName, float fontSize) {
    RichElement element;
    element.kind = Kind::Text;
    element.tag = tag;
    element.color = color;
    element.opacity = opacity;
    element.text = std::move(text);
    element.fontName = std::move(fontName);
    element.fontSize = fontSize;
    return element;
}

RichElement RichElement::makeImage(int tag, Color3B color, std::uint8_t opacity, std::string imagePath) {
    RichElement element;
    element.kind = Kind::Image;
    element.tag = tag;
    element.color = color;
    element.opacity = opacity;
    element.imagePath = std::move(imagePath);
    return element;
}

RichElement RichElement::makeCustomNode(int tag, Color3B color, std::uint8_t opacity,
                                        std::shared_ptr<Node> node) {
    RichElement element;
    element.kind = Kind::CustomNode;
    element.tag = tag;
    element.color = color;
    element.opacity = opacity;
    if (node) {
        // The node itself is coloured here, when the element is made, and not during layout.
        node->setColor(color);
        node->setOpacity(opacity);
    } else {
        // The element is still returned, so the indices of its neighbours do not depend on whether
        // the node was there.
        log::error("RichText: node element {} without a node takes no place", tag);
    }
    element.customNode = std::move(node);
    return element;
}

RichElement RichElement::makeNewLine(int tag) {
    RichElement element;
    element.kind = Kind::NewLine;
    element.tag = tag;
    return element;
}

ParsedMarkup parseRichMarkup(std::string_view markup, Color3B defaultColor, float defaultFontSize,
                             const std::string& defaultFontName, const RichText::ImageFilter& imageFilter) {
    ParsedMarkup result;
    // The bottom entry holds the defaults and is never popped, so styles.back() is valid
    // throughout.
    std::vector<Style> styles{{defaultColor, defaultFontSize, defaultFontName}};
    // Tags count the elements made in one call, from 1; skipped or refused tags use up no number.
    int nextTag = 1;
    auto addText = [&](std::string_view raw) {
        if (raw.empty()) {
            return;
        }
        const Style& style = styles.back();
        result.elements.push_back(RichElement::makeText(nextTag++, style.color, 255, decodeEntities(raw),
                                                        style.fontName, style.fontSize));
    };
    std::size_t i = 0;
    while (i < markup.size()) {
        const std::size_t open = markup.find('<', i);
        if (open == std::string_view::npos) {
            addText(markup.substr(i));
            break;
        }
        addText(markup.substr(i, open - i));
        // The first '>' ends the tag even inside a quoted value, so a value has to write it as
        // &gt;.
        const std::size_t close = markup.find('>', open);
        if (close == std::string_view::npos) {
            log::error("RichText: unclosed tag at byte {} shown as text", open);
            result.ok = false;
            // Everything from the '<' onwards is shown, so "5 < 6" keeps all its characters,
            // though the result is marked as not ok.
            addText(markup.substr(open));
            break;
        }
        const Tag tag = readTag(markup.substr(open + 1, close - open - 1));
        i = close + 1;
        if (tag.name == "font") {
            // Starts from the style around it, so a nested <font> changes only what it names, and
            // a bad value leaves the inherited one.
            Style style = styles.back();
            if (const auto color = tag.attributes.find("color"); color != tag.attributes.end()) {
                if (const auto parsed = parseHexColor(color->second)) {
                    style.color = *parsed;
                } else {
                    log::error("RichText: bad colour '{}'", color->second);
                    result.ok = false;
                }
            }
            if (const auto size = tag.attributes.find("size"); size != tag.attributes.end()) {
                float value = 0;
                const auto [end, error] =
                    std::from_chars(size->second.data(), size->second.data() + size->second.size(), value);
                // The whole value has to be a positive number: "20px" parses as 20 but leaves "px"
                // over, and is refused.
                if (error == std::errc() && end == size->second.data() + size->second.size() && value > 0) {
                    style.fontSize = value;
                } else {
                    log::error("RichText: bad font size '{}'", size->second);
                    result.ok = false;
                }
            }
            if (const auto face = tag.attributes.find("face"); face != tag.attributes.end()) {
                style.fontName = face->second;
            }
            // Pushed even after a bad attribute, so that the matching </font> removes this level
            // and not the one around it.
            styles.push_back(style);
        } else if (tag.name == "/font") {
            if (styles.size() > 1) {
                styles.pop_back();
            } else {
                log::error("RichText: </font> without <font> skipped");
                result.ok = false;
            }
        } else if (tag.name == "img") {
            const auto src = tag.attributes.find("src");
            if (src == tag.attributes.end() || src->second.empty()) {
                log::error("RichText: <img> without src skipped");
                result.ok = false;
            } else if (imageFilter && !imageFilter(src->second)) {
                log::error("RichText: picture '{}' refused", src->second);
                result.ok = false;
            } else {
                result.elements.push_back(
                    RichElement::makeImage(nextTag++, Color3B::white(), 255, src->second));
            }
        } else if (tag.name == "br") {
            result.elements.push_back(RichElement::makeNewLine(nextTag++));
        } else if (tag.name == "/img" || tag.name == "/br" || tag.name == "html" || tag.name == "/html") {
            // i already stands behind the tag, so these can be passed over without a log entry.
            continue;
        } else {
            log::error("RichText: unknown tag <{}> skipped", tag.name);
            result.ok = false;
        }
    }
    // Unclosed styles spoil no element; ok turns false, but the elements are returned all the
    // same.
    if (styles.size() > 1) {
        log::error("RichText: {} <font> element(s) not closed", styles.size() - 1);
        result.ok = false;
    }
    return result;
}

RichText::RichText() {
    // The base version is named on purpose: this class's own also runs a layout.
    Widget::ignoreContentAdaptWithSize(true);
}

RichText::Ptr RichText::createWithMarkup(std::string_view markup, ImageFilter filter) {
    Ptr text = create();
    // The filter has to be set first, because appendMarkup applies it while parsing.
    text->setImageFilter(std::move(filter));
    text->appendMarkup(markup);
    return text;
}

void RichText::pushBackElement(RichElement element) {
    // Appending leaves the indices in pendingNodes_ valid, so the copied nodes can wait for
    // formatText to resolve them.
    elements_.push_back(std::move(element));
    formatText();
}

void RichText::pushBackElements(std::vector<RichElement> elements) {
    elements_.insert(elements_.end(), std::make_move_iterator(elements.begin()),
                     std::make_move_iterator(elements.end()));
    formatText();
}

void RichText::insertElement(RichElement element, std::size_t index) {
    // Pending nodes are filed by element index. An insert at 0 would shift element 2 to 3, and its
    // node would then be given to the wrong element.
    resolveClonedNodes();
    index = std::min(index, elements_.size());
    elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(index), std::move(element));
    formatText();
}

void RichText::removeElement(std::size_t index) {
    resolveClonedNodes();
    if (index < elements_.size()) {
        elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
        formatText();
    }
}

void RichText::clearElements() {
    // Puts the copied nodes on the placed_ list, so the layout below can remove them from the
    // children now that no element holds them.
    resolveClonedNodes();
    elements_.clear();
    formatText();
}

// The elements that could be read are added even when the result is false. They take the default
// style of this moment; a later setDefaultTextStyle does not change them.
bool RichText::appendMarkup(std::string_view markup) {
    ParsedMarkup parsed =
        parseRichMarkup(markup, defaultColor_, defaultFontSize_, defaultFontName_, imageFilter_);
    for (RichElement& element : parsed.elements) {
        elements_.push_back(std::move(element));
    }
    formatText();
    return parsed.ok;
}

void RichText::setDefaultTextStyle(Color3B color, float fontSize, std::string fontName) {
    defaultColor_ = color;
    defaultFontSize_ = fontSize;
    defaultFontName_ = std::move(fontName);
}

void RichText::setVerticalSpace(float space) {
    verticalSpace_ = space;
    formatText();
}

// First fills lines from left to right, then adds up their heights, then walks down from the top
// to give each piece its y. The heights must be complete before any y is known, because the
// tallest piece decides its line's height.
void RichText::formatText() {
    resolveClonedNodes();
    // A width of 0 means no wrapping: only line breaks in the content then start a new line.
    const float wrapWidth = isIgnoreContentAdaptWithSize() ? 0 : customSize_.width;
    struct Line {
        std::vector<RichPiece> pieces;
        float width = 0;
        float height = 0;
    };
    // There is a line from the start, so lines.back() is valid even before the first element.
    std::vector<Line> lines(1);
    auto newLine = [&] { lines.emplace_back(); };
    auto place = [&](std::size_t element, std::string text, float width, float height) {
        Line& line = lines.back();
        // Neighbouring units of one text element on one line grow into a single piece, so "Hello",
        // " " and "world" become one. Pictures and nodes pass an empty text and therefore get a
        // piece of their own.
        if (!text.empty() && !line.pieces.empty() && line.pieces.back().element == element) {
            line.pieces.back().text += text;
            line.pieces.back().rect.size.width += width;
        } else {
            line.pieces.push_back({element, std::move(text), Rect(line.width, 0, width, height)});
        }
        line.width += width;
        line.height = std::max(line.height, height);
    };
    auto fits = [&](float width) {
        return wrapWidth <= 0 || lines.back().width + width <= wrapWidth + kFitTolerance;
    };

    for (std::size_t index = 0; index < elements_.size(); ++index) {
        const RichElement& element = elements_[index];
        if (element.kind == RichElement::Kind::NewLine) {
            newLine();
            continue;
        }
        if (element.kind == RichElement::Kind::Image) {
            const Size size = naturalTextureSize(element.imagePath, TextureResType::Local);
            // Something wider than the whole line stays on a line that is still empty; breaking
            // there would only add a blank line above it.
            if (!fits(size.width) && lines.back().width > 0) {
                newLine();
            }
            place(index, "", size.width, size.height);
            continue;
        }
        if (element.kind == RichElement::Kind::CustomNode) {
            const Size size = scaledSize(element.customNode.get());
            if (!fits(size.width) && lines.back().width > 0) {
                newLine();
            }
            place(index, "", size.width, size.height);
            continue;
        }
        const float height = lineHeightFor(element.fontSize);
        std::vector<char32_t> paragraph;
        auto flushParagraph = [&] {
            for (const TextUnit& unit : splitTextUnits(paragraph, element.fontSize)) {
                if (!fits(unit.width) && lines.back().width > 0) {
                    newLine();
                    // A space that would start the new line is dropped, so wrapped lines begin
                    // with their first word.
                    if (unit.space) {
                        continue;
                    }
                }
                // With a wrap width of 100 and 80 used, a unit of 30 has moved to a new line by
                // now and fits there at x 0.
                if (fits(unit.width)) {
                    place(index, encodeUtf8(unit.chars), unit.width, height);
                    continue;
                }
                // The unit is wider than a whole line, so it is broken between characters. A
                // single character wider than the line still gets a line to itself, which keeps
                // the loop going.
                for (char32_t c : unit.chars) {
                    const float advance = glyphAdvance(c, element.fontSize);
                    if (!fits(advance) && lines.back().width > 0) {
                        newLine();
                    }
                    place(index, encodeUtf8(std::span(&c, 1)), advance, height);
                }
            }
            paragraph.clear();
        };
        for (char32_t c : decodeUtf8(element.text)) {
            if (c == U'\n') {
                flushParagraph();
                // Carriage returns are dropped below, so "\r\n" makes one break and not two.
                newLine();
            } else if (c != U'\r') {
                paragraph.push_back(c);
            }
        }
        // Places the text after the last line feed, which no '\n' has flushed.
        flushParagraph();
    }

    float totalHeight = 0;
    float widest = 0;
    for (Line& line : lines) {
        // A line without pieces, as between two <br> tags, gets the height of the default font.
        if (line.height <= 0) {
            line.height = lineHeightFor(defaultFontSize_);
        }
        totalHeight += line.height;
        widest = std::max(widest, line.width);
    }
    // lines holds one blank line even without elements; the height is reset so that an empty text
    // measures zero.
    if (elements_.empty()) {
        totalHeight = 0;
    } else {
        totalHeight += verticalSpace_ * static_cast<float>(lines.size() - 1);
    }
    pieces_.clear();
    float top = totalHeight;
    for (Line& line : lines) {
        const float bottom = top - line.height;
        for (RichPiece& piece : line.pieces) {
            // Pieces of different heights share the line's lower edge, so small text beside a tall
            // picture stands at the picture's foot.
            piece.rect.origin.y = bottom;
            pieces_.push_back(std::move(piece));
        }
        top = bottom - verticalSpace_;
    }
    laidOut_ = {widest, totalHeight};
    if (isIgnoreContentAdaptWithSize()) {
        // The base version is called because this class's own setContentSize runs formatText
        // again, which would never end.
        Widget::setContentSize(laidOut_);
    } else {
        Widget::setContentSize(
            {customSize_.width, customSize_.height > 0 ? customSize_.height : totalHeight});
    }
    // Comes last, since it reads the rectangles in pieces_.
    placeCustomNodes();
}

// Attaches the nodes of the current pieces, moves them to their rectangles and then removes the
// ones placed last time that no piece uses now. Children that never went through placed_ are left
// alone.
void RichText::placeCustomNodes() {
    resolveClonedNodes();
    std::vector<std::weak_ptr<Node>> placed;
    for (const RichPiece& piece : pieces_) {
        const std::shared_ptr<Node>& node = elements_[piece.element].customNode;
        if (elements_[piece.element].kind != RichElement::Kind::CustomNode || !node) {
            continue;
        }
        if (node->getParent() != this) {
            if (node->getParent() != nullptr) {
                log::error(
                    "RichText: node '{}' of element {} stands elsewhere already; its place stays empty",
                    node->getName(), piece.element);
                // The node is not taken from its other parent; the line keeps the gap measured for
                // it.
                continue;
            }
            addChild(node);
        }
        // The box's lower left corner on the place, whatever the node's anchor and flip.
        const Vec2 anchor = node->getAnchorPoint();
        // A flipped node reaches to the other side of its anchor: with anchor 0, negative scale
        // and a width of 40 its box lies left of the position, so the position is put 40 to the
        // right.
        const float offsetX = (node->getScaleX() < 0 ? 1 - anchor.x : anchor.x) * piece.rect.size.width;
        const float offsetY = (node->getScaleY() < 0 ? 1 - anchor.y : anchor.y) * piece.rect.size.height;
        node->setPosition(piece.rect.origin.x + offsetX, piece.rect.origin.y + offsetY);
        placed.push_back(node);
    }
    for (const std::weak_ptr<Node>& weak : placed_) {
        const std::shared_ptr<Node> old = weak.lock();
        const bool kept = std::any_of(placed.begin(), placed.end(),
                                      [&](const std::weak_ptr<Node>& now) { return now.lock() == old; });
        // A node that has since moved to another parent is no longer this widget's to remove.
        if (old && !kept && old->getParent() == this) {
            removeChild(old.get());
        }
    }
    placed_ = std::move(placed);
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    if (isIgnoreContentAdaptWithSize() && !ignore) {
        // On leaving the adapting mode the present size becomes the fixed one, so the text starts
        // to wrap at the width it has now.
        customSize_ = getContentSize();
    }
    Widget::ignoreContentAdaptWithSize(ignore);
    formatText();
}

void RichText::setContentSize(Size size) {
    // While the widget adapts to its content, formatText sets the size of the text over this one.
    customSize_ = size;
    formatText();
}

void RichText::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    if (const auto* rich = dynamic_cast<const RichText*>(&source)) {
        // getElements resolves the source's own pending nodes first, so the search below compares
        // real pointers.
        elements_ = rich->getElements();
        // The finished layout is copied too, so the clone has its pieces without another
        // formatText.
        pieces_ = rich->pieces_;
        laidOut_ = rich->laidOut_;
        customSize_ = rich->customSize_;
        verticalSpace_ = rich->verticalSpace_;
        imageFilter_ = rich->imageFilter_;
        defaultColor_ = rich->defaultColor_;
        defaultFontSize_ = rich->defaultFontSize_;
        defaultFontName_ = rich->defaultFontName_;
        // The subtree copy clones the source's children after this, in their order.
        const std::vector<Node::Ptr>& children = rich->getChildren();
        pendingNodes_.clear();
        placed_.clear();
        for (std::size_t index = 0; index < elements_.size(); ++index) {
            std::shared_ptr<Node>& node = elements_[index].customNode;
            if (!node) {
                continue;
            }
            const auto child = std::find(children.begin(), children.end(), node);
            if (child != children.end()) {
                pendingNodes_.emplace_back(index, static_cast<std::size_t>(child - children.begin()));
                // The source's node must not stay in the clone's element; resolveClonedNodes fills
                // the gap with the clone's own child.
                node = nullptr;
            } else {
                // This node is no child of the source, for instance because it was refused a
                // place, so the subtree copy will not bring it and it is cloned here.
                node = node->clone();
            }
        }
    }
}

// Must not run before the subtree copy has added the children: a missing child is passed over and
// the list is cleared all the same. It changes mutable members, so that const getters can call it.
void RichText::resolveClonedNodes() const {
    if (pendingNodes_.empty()) {
        return;
    }
    const std::vector<Node::Ptr>& children = getChildren();
    for (const auto& [element, child] : pendingNodes_) {
        if (child < children.size()) {
            elements_[element].customNode = children[child];
            // Noted as placed, so a later layout removes the node if its element has gone.
            placed_.push_back(children[child]);
        }
    }
    pendingNodes_.clear();
}

const std::vector<RichElement>& RichText::getElements() const {
    resolveClonedNodes();
    return elements_;
}

}  // namespace engine::ui
