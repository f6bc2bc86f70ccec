/*
 * Fills printf-style patterns with typed values without letting the pattern decide what memory is
 * read. The text is scanned once from left to right; each placeholder is parsed, paired with the
 * next value, converted to the type its conversion needs and only then passed to snprintf. A
 * malformed placeholder, an unfit value or a wrong number of values ends the fill with a reason,
 * which the logging variant reports before it returns the raw pattern. Counting placeholders uses
 * the same parser, so both agree on what is well formed.
 */
#include "app/public/config/TextFormat.h"

#include "app/public/config/ConfigValue.h"
#include "engine/base/Log.h"

#include <cstdio>

namespace gamedata {
namespace {

struct Placeholder {
    std::string prefix;  // "%-05.2": everything but the conversion
    // Kept apart from the prefix so that `fill` can put a length modifier between them: "%05" and
    // 'd' become "%05lld".
    char conversion = 0;
};

// Reads the placeholder that starts after the '%' at `position`; advances `position` past it.
std::optional<Placeholder> readPlaceholder(std::string_view pattern, std::size_t& position,
                                           std::string* fault) {
    Placeholder placeholder;
    placeholder.prefix = "%";
    // Copies accepted characters into the prefix. One character over the limit fails the whole
    // placeholder instead of ending the run, so "%123d" is refused rather than read as width 12.
    const auto take = [&](auto accept, std::size_t limit) {
        std::size_t count = 0;
        while (position < pattern.size() && accept(pattern[position])) {
            if (++count > limit) {
                return false;
            }
            placeholder.prefix += pattern[position++];
        }
        return true;
    };
    const auto isFlag = [](char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Flags come first and '0' counts as one, so "%05d" reads '0' as a flag and '5' as the width.
    // Each part may be empty, as in "%d".
    bool ok = take(isFlag, 5) && take(isDigit, 2);
    if (ok && position < pattern.size() && pattern[position] == '.') {
        placeholder.prefix += pattern[position++];
        ok = take(isDigit, 2);
    }
    if (!ok) {
        if (fault != nullptr) {
            *fault = "a placeholder's flags, width or precision are too long";
        }
        return std::nullopt;
    }
    if (position >= pattern.size()) {
        if (fault != nullptr) {
            *fault = "the text ends inside a placeholder";
        }
        return std::nullopt;
    }
    placeholder.conversion = pattern[position++];
    // Length modifiers and '*' are not in this list, so "%ld" and "%*d" are refused: `fill` adds
    // the length itself and passes snprintf exactly one value.
    static constexpr std::string_view kConversions = "diucoxXeEfFgGs";
    if (kConversions.find(placeholder.conversion) == std::string_view::npos) {
        if (fault != nullptr) {
            *fault = std::string("unknown placeholder '%") + placeholder.conversion + "'";
        }
        return std::nullopt;
    }
    return placeholder;
}

std::optional<std::int64_t> asInteger(const TextArg& arg) {
    if (const auto* integer = std::get_if<std::int64_t>(&arg.value())) {
        return *integer;
    }
    if (const auto* number = std::get_if<double>(&arg.value())) {
        return wholeNumber(*number);
    }
    // The variant holds one of three types and two are ruled out above, so this `get` cannot
    // throw.
    return parseInteger(std::get<std::string>(arg.value()));
}

std::optional<double> asNumber(const TextArg& arg) {
    if (const auto* integer = std::get_if<std::int64_t>(&arg.value())) {
        return static_cast<double>(*integer);
    }
    if (const auto* number = std::get_if<double>(&arg.value())) {
        return *number;
    }
    return parseNumber(std::get<std::string>(arg.value()));
}

// Runs snprintf twice, first to measure and then to write. "%05lld" with 42 measures 5, gets a
// buffer of 6 for the closing null and is cut back to "00042". The format must match the argument
// types, which `fill` ensures by its casts.
template <class... Values>
std::string printfPiece(const std::string& format, Values... values) {
    const int length = std::snprintf(nullptr, 0, format.c_str(), values...);
    if (length <= 0) {
        return {};
    }
    std::string piece(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(piece.data(), piece.size(), format.c_str(), values...);
    piece.resize(static_cast<std::size_t>(length));
    return piece;
}

std::string describe(const TextArg& arg) {
    if (std::holds_alternative<std::string>(arg.value())) {
        return "the text '" + arg.toText() + "'";
    }
    return arg.toText();
}

// Fills one placeholder, or explains why the value does not fit it.
std::optional<std::string> fill(const Placeholder& placeholder, const TextArg& arg, std::string& fault) {
    switch (placeholder.conversion) {
        case 'd':
        case 'i': {
            const auto value = asInteger(arg);
            if (!value) {
                fault = "needs a whole number, got " + describe(arg);
                return std::nullopt;
            }
            // The "ll" and the cast belong together: snprintf reads the argument by the format, so
            // changing one means changing the other.
            return printfPiece(placeholder.prefix + "lld", static_cast<long long>(*value));
        }
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            const auto value = asInteger(arg);
            if (!value) {
                fault = "needs a whole number, got " + describe(arg);
                return std::nullopt;
            }
            // Negative values wrap to 64 bits: -1 shows as ffffffffffffffff under %x.
            return printfPiece(placeholder.prefix + "ll" + placeholder.conversion,
                               static_cast<unsigned long long>(*value));
        }
        case 'c': {
            const auto value = asInteger(arg);
            if (!value) {
                fault = "needs a character code, got " + describe(arg);
                return std::nullopt;
            }
            // Only the low eight bits count, so 65 gives "A"; snprintf takes the character as an
            // int.
            return printfPiece(placeholder.prefix + "c",
                               static_cast<int>(static_cast<unsigned char>(*value)));
        }
        case 's':
            // The temporary text lives until the call has returned, so its pointer stays valid. A
            // precision cuts it: "%.3s" of 12345 gives "123".
            return printfPiece(placeholder.prefix + "s", arg.toText().c_str());
        // Only the floating conversions get here, since `readPlaceholder` has refused unknown
        // letters. An integer 3 under "%.2f" becomes "3.00".
        default: {
            const auto value = asNumber(arg);
            if (!value) {
                fault = "needs a number, got " + describe(arg);
                return std::nullopt;
            }
            return printfPiece(placeholder.prefix + placeholder.conversion, *value);
        }
    }
}

}  // namespace

std::string TextArg::toText() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
        return std::to_string(*integer);
    }
    if (const auto* number = std::get_if<double>(&value_)) {
        return numberText(*number);
    }
    return std::get<std::string>(value_);
}

std::optional<std::string> tryFormatText(std::string_view pattern, std::span<const TextArg> args,
                                         std::string* fault) {
    std::string result;
    result.reserve(pattern.size() + 16);
    std::size_t used = 0;
    std::size_t position = 0;
    while (position < pattern.size()) {
        const char c = pattern[position++];
        if (c != '%') {
            result += c;
            continue;
        }
        // Must come before `readPlaceholder`, which refuses '%' as a conversion. The pair takes no
        // value: "100%%" gives "100%".
        if (position < pattern.size() && pattern[position] == '%') {
            result += '%';
            ++position;
            continue;
        }
        const auto placeholder = readPlaceholder(pattern, position, fault);
        if (!placeholder) {
            return std::nullopt;
        }
        // Checked before `args[used]` is read, so a pattern with too many placeholders never
        // reaches past the span.
        if (used >= args.size()) {
            if (fault != nullptr) {
                *fault = "more placeholders than the " + std::to_string(args.size()) + " values given";
            }
            return std::nullopt;
        }
        std::string why;
        auto piece = fill(*placeholder, args[used], why);
        if (!piece) {
            if (fault != nullptr) {
                *fault = "placeholder " + std::to_string(used + 1) + " ('" + placeholder->prefix +
                         placeholder->conversion + "') " + why;
            }
            return std::nullopt;
        }
        result += *piece;
        ++used;
    }
    // Values left over are a mismatch too: "Lv %d" with 5 and 6 fails, although its one
    // placeholder could be filled.
    if (used != args.size()) {
        if (fault != nullptr) {
            *fault =
                std::to_string(args.size()) + " values given for " + std::to_string(used) + " placeholders";
        }
        return std::nullopt;
    }
    return result;
}

std::string formatText(std::string_view pattern, std::span<const TextArg> args) {
    std::string fault;
    if (auto filled = tryFormatText(pattern, args, &fault)) {
        return std::move(*filled);
    }
    engine::log::error("text \"{}\" does not fit its values: {}", pattern, fault);
    return std::string(pattern);
}

std::string formatText(std::string_view pattern, std::initializer_list<TextArg> args) {
    return formatText(pattern, std::span<const TextArg>(args.begin(), args.size()));
}

// The number of values `tryFormatText` would ask for: "%d/%d (%.1f%%)" counts 3, and a text
// without placeholders counts 0. It does not check whether given values fit.
std::optional<std::size_t> placeholderCount(std::string_view pattern) {
    std::size_t count = 0;
    std::size_t position = 0;
    while (position < pattern.size()) {
        if (pattern[position++] != '%') {
            continue;
        }
        if (position < pattern.size() && pattern[position] == '%') {
            ++position;
            continue;
        }
        if (!readPlaceholder(pattern, position, nullptr)) {
            return std::nullopt;
        }
        ++count;
    }
    return count;
}

}  // namespace gamedata
