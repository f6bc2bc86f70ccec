#pragma once

#include "engine/base/Crash.h"

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// The arguments of an event or a callback: a short list of values of any type, read back with typed getters.
// A getter asked for the wrong type (or for an argument that is not there) raises a ScriptError that names
// the position and both types, so a sender and a listener that disagree fail loudly instead of reading
// garbage. Numbers convert between arithmetic types, and text reads as std::string from std::string,
// std::string_view or a C string. Plain (unscoped) enumerators travel as their underlying number: such an
// enumeration is often unnamed, and an unnamed type is a different type in every source file.
class EventArgs {
  public:
    EventArgs() = default;

    template <class... Values>
    static EventArgs of(Values&&... values) {
        EventArgs args;
        args.values_.reserve(sizeof...(Values));
        (args.push(std::forward<Values>(values)), ...);
        return args;
    }

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    // Present and holding a value.
    bool has(std::size_t index) const { return index < values_.size() && values_[index].has_value(); }
    const std::any& raw(std::size_t index) const;

    // Only the first argument (what a deferred event keeps).
    EventArgs firstOnly() const;
    // The one value when there is exactly one and it is a T (a window's declared arguments); null otherwise.
    template <class T>
    const T* single() const {
        return values_.size() == 1 ? std::any_cast<T>(&values_.front()) : nullptr;
    }
    // The type of the first value, for a log line; null when there is none.
    const std::type_info* firstType() const { return has(0) ? &values_.front().type() : nullptr; }

    // Appends a value as `of` stores it; `addEmpty` appends a position that holds nothing (`has` is false).
    template <class Value>
    void add(Value&& value) {
        push(std::forward<Value>(value));
    }
    void addEmpty() { values_.emplace_back(); }

    template <class T>
    T get(std::size_t index) const {
        if constexpr (isPlainEnum<T>) {
            return static_cast<T>(get<std::underlying_type_t<T>>(index));
        } else {
            if (index >= values_.size() || !values_[index].has_value()) {
                fail(index, typeid(T), nullptr);
            }
            const std::any& value = values_[index];
            if (const T* exact = std::any_cast<T>(&value)) {
                return *exact;
            }
            if constexpr (std::is_arithmetic_v<T>) {
                T converted{};
                if (convertNumber(value, converted)) {
                    return converted;
                }
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (const auto* view = std::any_cast<std::string_view>(&value)) {
                    return std::string(*view);
                }
                if (const auto* text = std::any_cast<const char*>(&value)) {
                    return std::string(*text);
                }
            }
            fail(index, typeid(T), &value.type());
        }
    }

    // The value, or `fallback` when the argument is absent; a present value of the wrong type still fails.
    template <class T>
    T getOr(std::size_t index, T fallback) const {
        return has(index) ? get<T>(index) : std::move(fallback);
    }

  private:
    template <class T>
    static constexpr bool isPlainEnum = [] {
        if constexpr (std::is_enum_v<T>) {
            return std::is_convertible_v<T, std::underlying_type_t<T>>;
        } else {
            return false;
        }
    }();

    template <class Value>
    void push(Value&& value) {
        using Stored = std::decay_t<Value>;
        if constexpr (isPlainEnum<Stored>) {
            values_.emplace_back(static_cast<std::underlying_type_t<Stored>>(value));
        } else if constexpr (std::is_same_v<Stored, const char*> || std::is_same_v<Stored, char*>) {
            values_.emplace_back(std::string(value));
        } else if constexpr (std::is_same_v<Stored, std::any>) {
            values_.push_back(std::forward<Value>(value));
        } else {
            values_.emplace_back(std::forward<Value>(value));
        }
    }

    template <class T>
    static bool convertNumber(const std::any& value, T& out) {
        return convertFrom<bool, char, signed char, unsigned char, short, unsigned short, int, unsigned, long,
                           unsigned long, long long, unsigned long long, float, double>(value, out);
    }
    template <class... Sources, class T>
    static bool convertFrom(const std::any& value, T& out) {
        return (tryConvert<Sources>(value, out) || ...);
    }
    template <class Source, class T>
    static bool tryConvert(const std::any& value, T& out) {
        if (const Source* source = std::any_cast<Source>(&value)) {
            out = static_cast<T>(*source);
            return true;
        }
        return false;
    }

    [[noreturn]] static void fail(std::size_t index, const std::type_info& wanted,
                                  const std::type_info* actual);

    std::vector<std::any> values_;
};
