/*
 * Cuts chat texts into runs of plain text and numbered faces and turns those runs into rich-text
 * elements. Both split and pieces use one walker and differ in whether neighbouring text runs are
 * joined. A token's inner part goes through faceOf, which holds it against the number of face
 * pictures; that number is found on first use and kept until recountFaces, so the same text can
 * split differently after a recount.
 */
#include "app/ui/chat/Chat.h"

#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/platform/FileUtils.h"

#include <optional>

namespace ChatMarkup {
namespace {

constexpr int kMostFaces = 999;

std::optional<int>& countedFaces() {
    // kept across resets: config read once and kept, or checked against the loader's generation
    static std::optional<int> count;
    return count;
}

void addText(std::vector<Run>& runs, std::string_view text, bool join) {
    if (text.empty()) {
        return;
    }
    if (join && !runs.empty() && runs.back().face == 0) {
        runs.back().text += text;
    } else {
        runs.push_back({0, std::string(text)});
    }
}

// With join, "a[x]b" comes back as one text run; without it, as "a[x]" and "b". An empty text
// gives no runs.
std::vector<Run> walk(std::string_view text, bool join) {
    std::vector<Run> runs;
    while (!text.empty()) {
        const std::size_t open = text.find('[');
        const std::size_t close = text.find(']');
        if (open == std::string_view::npos || close == std::string_view::npos) {
            addText(runs, text, join);
            break;
        }
        // The order of the brackets is tested first, since close - open - 1 would wrap round when
        // a ] stands before the [. In "a]b[3]" the first pass takes "a]" as text and the second
        // finds face 3.
        const int face = close > open ? faceOf(text.substr(open + 1, close - open - 1)) : 0;
        if (face != 0) {
            addText(runs, text.substr(0, open), join);
            runs.push_back({face, {}});
        } else {
            addText(runs, text.substr(0, close + 1), join);
        }
        // At least the ] itself goes in each pass, so the loop ends.
        text.remove_prefix(close + 1);
    }
    return runs;
}

}  // namespace

int faceCount() {
    std::optional<int>& count = countedFaces();
    if (!count) {
        int found = 0;
        while (found < kMostFaces && engine::FileUtils::get().isFileExist(facePath(found + 1))) {
            ++found;
        }
        count = found;
    }
    return *count;
}

void recountFaces() {
    countedFaces().reset();
}

std::string facePath(int face) {
    return "chat/face/" + std::to_string(face) + ".png";
}

int faceOf(std::string_view inner) {
    // Three digits keep the number at 999 or less, and refusing a leading zero leaves each face
    // one spelling. "12" is built as 1, then 1 * 10 + 2 = 12.
    if (inner.empty() || inner.size() > 3 || inner.front() == '0') {
        return 0;
    }
    int face = 0;
    for (const char c : inner) {
        if (c < '0' || c > '9') {
            return 0;
        }
        face = face * 10 + (c - '0');
    }
    return face <= faceCount() ? face : 0;
}

std::vector<Run> split(std::string_view text) {
    return walk(text, true);
}

std::vector<Run> pieces(std::string_view text) {
    return walk(text, false);
}

engine::Armature::Ptr createFace(int face) {
    return GlobalFun::createUiEffect(kFaceEffect, face - 1);
}

std::vector<engine::ui::RichElement> elements(const std::vector<Run>& runs, const TextStyle& style) {
    std::vector<engine::ui::RichElement> out;
    out.reserve(runs.size());
    int tag = 0;
    for (const Run& run : runs) {
        if (run.face != 0) {
            out.push_back(engine::ui::RichElement::makeCustomNode(++tag, engine::Color3B::white(), 255,
                                                                  createFace(run.face)));
        } else {
            out.push_back(engine::ui::RichElement::makeText(++tag, style.color, 255, run.text, style.fontName,
                                                            style.fontSize));
        }
    }
    return out;
}

void setRichString(engine::ui::RichText& rich, const std::vector<Run>& runs, const TextStyle& style) {
    rich.pushBackElements(elements(runs, style));
}

}  // namespace ChatMarkup
