/*
 * Turns markup into rich-text runs and drops the pictures whose path fails a check. Both setters
 * parse the markup, then hand the runs to one filter that appends the accepted ones and lays the
 * widget out. Neither setter escapes anything, so outside text has to go through escape() before
 * it is put into markup.
 */
#include "app/ui/common/SafeMarkup.h"

#include "app/ui/extends/UIExtends.h"
#include "engine/base/Log.h"

namespace SafeMarkup {

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool isResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound is <= so that a path ending in '/' still yields its last, empty step: for "ui/"
    // start reaches 3, the size, and the path is refused.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

namespace {

void appendSafeRuns(engine::ui::RichText& richText, std::vector<engine::ui::RichElement> runs) {
    for (engine::ui::RichElement& run : runs) {
        if (run.kind == engine::ui::RichElement::Kind::Image && !isResourcePath(run.imagePath)) {
            engine::log::error("rich text: picture '{}' is not a resource path; left out", run.imagePath);
            continue;
        }
        richText.pushBackElement(std::move(run));
    }
    // Laid out once, after the last run; elements the widget already had are not cleared here.
    richText.formatText();
}

}  // namespace

void setString(engine::ui::RichText& richText, std::string_view markup) {
    appendSafeRuns(richText, UIExtends::parseMarkup(markup));
}

void setStringByWhite(engine::ui::RichText& richText, std::string_view markup) {
    appendSafeRuns(richText, UIExtends::parseMarkup(markup, engine::Color3B::white()));
}

}  // namespace SafeMarkup
