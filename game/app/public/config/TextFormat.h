#pragma once

// printf-style texts from data, checked before they are filled: the count of placeholders and the kind of
// each one must match the values, so a bad text from a hot update is logged and shown unformatted instead
// of crashing or reading garbage.
//
// Placeholders: %d %i %u %c %o %x %X %e %E %f %F %g %G %s and %% with the flags "-+ #0", a width and a
// precision of up to two digits each (%05d, %.2f, %-8s). %s takes any value (numbers show as their decimal
// text); the integer kinds take whole numbers or texts of whole numbers; the floating kinds take numbers or
// numeric texts.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace gamedata {

class TextArg {
  public:
    using Value = std::variant<std::int64_t, double, std::string>;

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) TextArg(T value)
        : value_(static_cast<std::int64_t>(value)) {}
    template <class T>
    requires std::is_floating_point_v<T> TextArg(T value) : value_(static_cast<double>(value)) {}
    TextArg(std::string value) : value_(std::move(value)) {}
    TextArg(std::string_view value) : value_(std::string(value)) {}
    TextArg(const char* value) : value_(std::string(value == nullptr ? "" : value)) {}

    const Value& value() const { return value_; }
    // The value as %s shows it.
    std::string toText() const;

  private:
    Value value_;
};

using TextArgs = std::vector<TextArg>;

// The filled text, or nothing when the pattern and the values do not match; `fault` then says why.
std::optional<std::string> tryFormatText(std::string_view pattern, std::span<const TextArg> args,
                                         std::string* fault = nullptr);

// The filled text; on a mismatch the fault is logged and the pattern comes back unformatted.
std::string formatText(std::string_view pattern, std::span<const TextArg> args);
std::string formatText(std::string_view pattern, std::initializer_list<TextArg> args);

// How many values the pattern takes; nothing when it holds a malformed placeholder.
std::optional<std::size_t> placeholderCount(std::string_view pattern);

}  // namespace gamedata
