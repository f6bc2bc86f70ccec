/*
 * Turns the operation texts of guide steps into names and typed arguments, and answers which guide
 * an event starts and where a step's done flag sits. At load, GuideStep::onLoaded hands each text
 * to parseGuideCall, which splits off target, name and arguments and leaves each argument to
 * parseLiteral. A failure travels back as an empty optional plus a fault message, which onLoaded
 * reports.
 */
#include "app/public/config/GuideTable.h"

#include "app/public/config/ConfigValue.h"

namespace gamedata {
namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// An empty optional means the text is not a literal, while "nil" is a valid value held as
// monostate. The length check keeps a single quote mark from serving as both its own start and
// end.
std::optional<GuideArg> parseLiteral(std::string_view text) {
    text = trimmed(text);
    if (text == "true") {
        return GuideArg(true);
    }
    if (text == "false") {
        return GuideArg(false);
    }
    if (text == "nil") {
        return GuideArg(std::monostate{});
    }
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
        return GuideArg(std::string(text.substr(1, text.size() - 2)));
    }
    if (const auto number = parseNumber(text)) {
        // The spelling decides the type: "2" becomes an integer, while "2.0" stays a double.
        if (const auto whole = wholeNumber(*number);
            whole && text.find_first_of(".eE") == std::string_view::npos) {
            return GuideArg(*whole);
        }
        return GuideArg(*number);
    }
    return std::nullopt;
}

bool setFault(std::string* fault, std::string message) {
    if (fault != nullptr) {
        *fault = std::move(message);
    }
    return false;
}

}  // namespace

// For ".openChapter(11001-true)" the target is HelperLibrary, the name is openChapter, and the
// brackets become "11001,true", giving the integer 11001 and the boolean true. A name without
// brackets equals one with empty brackets.
std::optional<GuideCall> parseGuideCall(std::string_view text, std::string* fault) {
    text = trimmed(text);
    GuideCall call;
    if (text.empty() || (text.front() != '.' && text.front() != ':')) {
        setFault(fault, "it does not start with '.' or ':'");
        return std::nullopt;
    }
    call.target = text.front() == '.' ? GuideCallTarget::HelperLibrary : GuideCallTarget::Owner;
    text.remove_prefix(1);
    std::size_t nameEnd = 0;
    while (nameEnd < text.size() && isNameChar(text[nameEnd])) {
        ++nameEnd;
    }
    call.name = std::string(text.substr(0, nameEnd));
    if (call.name.empty() || (call.name.front() >= '0' && call.name.front() <= '9')) {
        setFault(fault, "it names no operation");
        return std::nullopt;
    }
    std::string_view rest = trimmed(text.substr(nameEnd));
    if (rest.empty()) {
        return call;
    }
    if (rest.front() != '(' || rest.back() != ')') {
        setFault(fault, "its arguments are not in brackets");
        return std::nullopt;
    }
    // A copy is needed because the separator is rewritten in place, and the pieces below are views
    // into it.
    std::string inner(rest.substr(1, rest.size() - 2));
    if (const auto dash = inner.find('-'); dash != std::string::npos) {
        inner[dash] = ',';
    }
    if (trimmed(inner).empty()) {
        return call;
    }
    std::size_t start = 0;
    while (true) {
        const auto comma = inner.find(',', start);
        const std::string_view piece = std::string_view(inner).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto literal = parseLiteral(piece);
        if (!literal) {
            setFault(fault, "the argument '" + std::string(trimmed(piece)) + "' is not a literal");
            return std::nullopt;
        }
        call.args.push_back(*literal);
        if (comma == std::string::npos) {
            return call;
        }
        start = comma + 1;
    }
}

// Reads locatorNode and func, so both columns must be filled before this runs. A malformed text is
// reported and leaves only its own call empty.
void GuideStep::onLoaded(const Json&, ReadContext& context) {
    const auto parse = [&](const std::string& text, const char* column, std::optional<GuideCall>& out) {
        if (text.empty()) {
            return;
        }
        std::string fault;
        out = parseGuideCall(text, &fault);
        if (!out) {
            auto scope = context.enter(column);
            context.error("'" + text + "' is not an operation with literal arguments: " + fault);
        }
    };
    parse(locatorNode, "locatorNode", locatorCall);
    parse(func, "func", funcCall);
}

// Positions count from 1, so pos must be at least 1. Position 32 is word 1, bit 31, and position
// 33 is word 2, bit 0.
GuideBit guideProgressBit(std::int64_t pos) {
    return GuideBit{(pos - 1) / 32 + 1, static_cast<int>((pos - 1) % 32)};
}

bool guideMatchesTrigger(const GuideRow& guide, std::int64_t type, std::int64_t value) {
    if (guide.type != type || type == GuideType::openFunc) {
        return false;
    }
    return type == GuideType::playerLevel ? guide.param <= value : guide.param == value;
}

}  // namespace gamedata
