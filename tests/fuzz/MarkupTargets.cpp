#include "fuzz/FuzzTargets.h"
#include "fuzz/InputFiles.h"

#include "app/ui/chat/Chat.h"

#include "engine/ui/RichText.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <string>

namespace fuzz {
namespace {

using engine::ui::RichElement;
using engine::ui::RichText;

// Laid out at the given width (0: no wrapping), every piece stands for one of the elements, in a finite box.
void checkLayout(RichText& rich, float width) {
    if (width > 0) {
        rich.ignoreContentAdaptWithSize(false);
        rich.setContentSize({width, 100});
    }
    rich.formatText();
    for (const engine::ui::RichPiece& piece : rich.getPieces()) {
        if (piece.element >= rich.getElements().size()) {
            fail(fmt::format("a laid-out piece names element {} of {}", piece.element,
                             rich.getElements().size()));
        }
        const auto& r = piece.rect;
        if (!std::isfinite(r.origin.x) || !std::isfinite(r.origin.y) || !std::isfinite(r.size.width) ||
            !std::isfinite(r.size.height) || r.size.width < 0 || r.size.height < 0) {
            fail("a laid-out piece has no finite box");
        }
    }
    const engine::Size size = rich.getLaidOutSize();
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) {
        fail("the laid-out size is not finite");
    }
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    }
    return out;
}

}  // namespace

// The first byte picks the width the text is laid out at and whether the rest is markup as it comes
// or plain text to be escaped first.
int richText(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    prepareFiles();
    const float width = static_cast<float>(data[0] >> 1) * 8.0f;
    const std::string_view text = asText(data + 1, size - 1);
    if ((data[0] & 1) != 0) {
        // Plain text escaped reads back as itself, in one run.
        const engine::ui::ParsedMarkup parsed = engine::ui::parseRichMarkup(escaped(text), {}, 20, "", {});
        const std::string joined = parsed.elements.empty() ? "" : parsed.elements.front().text;
        if (!parsed.ok || parsed.elements.size() > 1 || joined != text) {
            fail("escaped plain text does not read back as itself");
        }
        return 0;
    }
    // Player text names no picture of its own: a filter that refuses every one leaves none.
    std::set<std::string, std::less<>> asked;
    const auto rich = RichText::createWithMarkup(text, [&](std::string_view path) {
        asked.emplace(path);
        return path.size() % 2 == 0;
    });
    for (const RichElement& element : rich->getElements()) {
        if (element.kind == RichElement::Kind::Image &&
            (!asked.contains(element.imagePath) || element.imagePath.size() % 2 != 0)) {
            fail(fmt::format("the picture '{}' stands though the filter refused it", element.imagePath));
        }
        if (element.kind == RichElement::Kind::CustomNode) {
            fail("markup made a node");
        }
    }
    checkLayout(*rich, width);
    return 0;
}

// Chat texts: the runs join back to the text (a face as "[n]"), each face is a known one, and the rich
// text made of them holds a figure per face and nothing else but text.
int chatMarkup(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    prepareFiles();
    const float width = static_cast<float>(data[0]) * 4.0f;
    const std::string_view text = asText(data + 1, size - 1);
    const std::vector<ChatMarkup::Run> runs = ChatMarkup::split(text);
    std::string joined;
    std::size_t faces = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const ChatMarkup::Run& run = runs[i];
        if (run.face != 0) {
            if (run.face < 1 || run.face > ChatMarkup::faceCount() || !run.text.empty()) {
                fail(fmt::format("a chat text gave the unknown face {}", run.face));
            }
            joined += "[" + std::to_string(run.face) + "]";
            ++faces;
            continue;
        }
        if (run.text.empty() || (i > 0 && runs[i - 1].face == 0)) {
            fail("a chat text gave an empty text run or two text runs side by side");
        }
        joined += run.text;
    }
    if (joined != text) {
        fail("the runs of a chat text do not join back to it");
    }
    const auto rich = RichText::create();
    ChatMarkup::setRichString(*rich, runs);
    std::size_t nodes = 0;
    for (const RichElement& element : rich->getElements()) {
        if (element.kind == RichElement::Kind::Image || element.kind == RichElement::Kind::NewLine) {
            fail("a chat text made a picture or a line break");
        }
        nodes += element.kind == RichElement::Kind::CustomNode ? 1 : 0;
    }
    if (nodes != faces) {
        fail(fmt::format("{} faces gave {} figures", faces, nodes));
    }
    checkLayout(*rich, width);
    return 0;
}

}  // namespace fuzz
