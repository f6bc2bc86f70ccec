#pragma once

#include "engine/net/Schema.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <string_view>

// Messages as JSON, for logs, test output and fixture data: an object keyed by run-time field names,
// lists as arrays, nested records as objects.

namespace engine::net {

namespace detail {

std::string outOfRangeError(const nlohmann::json& number);
std::string prefixError(std::size_t index, const std::string& error);
std::string prefixError(std::string_view field, const std::string& error);
std::string unknownFieldError(std::string_view key, std::string_view schema);

template <class T>
nlohmann::json valueToJson(const T& value) {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return static_cast<double>(value);
    } else if constexpr (isScalar<T> && !std::is_same_v<T, bool>) {
        // Widened so that 8-bit values come out as numbers, never as characters.
        if constexpr (std::is_signed_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return static_cast<std::uint64_t>(value);
        }
    } else if constexpr (isScalar<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& element : value) {
            array.push_back(valueToJson(static_cast<const typename IsVector<T>::Element&>(element)));
        }
        return array;
    } else {
        nlohmann::json object = nlohmann::json::object();
        forEachField(value, [&](std::string_view name, const auto& member) {
            object[std::string(name)] = valueToJson(member);
        });
        return object;
    }
}

template <class T>
bool valueFromJson(const nlohmann::json& json, T& value, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            error = "expects a boolean";
            return false;
        }
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!json.is_number()) {
            error = "expects a number";
            return false;
        }
        value = static_cast<T>(json.get<double>());
    } else if constexpr (isScalar<T>) {
        bool inRange = false;
        if (json.is_number_unsigned()) {
            inRange = json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        } else if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            inRange = number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                      number <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
        } else {
            error = "expects a whole number";
            return false;
        }
        if (!inRange) {
            error = outOfRangeError(json);
            return false;
        }
        value = json.is_number_unsigned() ? static_cast<T>(json.get<std::uint64_t>())
                                          : static_cast<T>(json.get<std::int64_t>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            error = "expects a string";
            return false;
        }
        value = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            error = "expects an array";
            return false;
        }
        value.clear();
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename IsVector<T>::Element element{};
            if (!valueFromJson(json[i], element, error)) {
                error = prefixError(i, error);
                return false;
            }
            value.push_back(std::move(element));
        }
    } else {
        if (!json.is_object()) {
            error = "expects an object";
            return false;
        }
        // Named, not a structured binding: clang 14 cannot capture a binding in the lambda below.
        for (const auto& entry : json.items()) {
            const std::string& key = entry.key();
            const nlohmann::json& item = entry.value();
            bool known = false;
            bool ok = true;
            forEachField(value, [&](std::string_view name, auto& member) {
                if (known || name != key) {
                    return;
                }
                known = true;
                if (!valueFromJson(item, member, error)) {
                    error = prefixError(name, error);
                    ok = false;
                }
            });
            if (!known) {
                error = unknownFieldError(key, T::hgSchemaName());
                return false;
            }
            if (!ok) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace detail

template <Schema S>
nlohmann::json toJson(const S& msg) {
    return detail::valueToJson(msg);
}

// Fills `out` (reset first) from a JSON object; a key that names no field, a value of the wrong kind or
// out of range fails with `error` naming the field. Fields not given stay at their defaults.
template <Schema S>
bool fromJson(const nlohmann::json& json, S& out, std::string& error) {
    out = S{};
    std::string reason;
    if (!detail::valueFromJson(json, out, reason)) {
        error = detail::prefixError(schemaName<S>(), reason);
        return false;
    }
    return true;
}

// Text of a JSON value for a log line; bytes that are not UTF-8 are replaced instead of throwing.
std::string dumpJson(const nlohmann::json& json);

template <Schema S>
std::string dumpJson(const S& msg) {
    return dumpJson(toJson(msg));
}

}  // namespace engine::net
