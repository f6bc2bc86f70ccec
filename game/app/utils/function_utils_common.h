#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Search, filter, copy and print helpers of the utility library over 1-based inclusive ranges. They leave the
// array unchanged unless the name says delete. The script library's proxies, table locks and parameter-kind
// checks have no counterpart here: C++ types make them compile-time matters.
namespace function_utils_common {

template <class T>
struct Found {
    std::size_t index = 0;
    T item{};
};

template <class T, class Test>
std::optional<Found<T>> array_find_if_range(const std::vector<T>& a, std::size_t first, std::size_t last,
                                            Test&& test) {
    for (std::size_t i = std::max<std::size_t>(first, 1); i <= last && i <= a.size(); ++i) {
        if (test(a[i - 1])) {
            return Found<T>{i, a[i - 1]};
        }
    }
    return std::nullopt;
}
template <class T, class Test>
std::optional<Found<T>> array_find_if(const std::vector<T>& a, Test&& test) {
    return array_find_if_range(a, 1, a.size(), std::forward<Test>(test));
}
template <class T>
std::optional<Found<T>> array_find(const std::vector<T>& a, const T& value) {
    return array_find_if(a, [&](const T& e) { return e == value; });
}

template <class T, class Test>
std::vector<Found<T>> array_find_all_if_range(const std::vector<T>& a, std::size_t first, std::size_t last,
                                              Test&& test) {
    std::vector<Found<T>> all;
    for (std::size_t i = std::max<std::size_t>(first, 1); i <= last && i <= a.size(); ++i) {
        if (test(a[i - 1])) {
            all.push_back({i, a[i - 1]});
        }
    }
    return all;
}
template <class T, class Test>
std::vector<Found<T>> array_find_all_if(const std::vector<T>& a, Test&& test) {
    return array_find_all_if_range(a, 1, a.size(), std::forward<Test>(test));
}
template <class T>
std::vector<Found<T>> array_find_all(const std::vector<T>& a, const T& value) {
    return array_find_all_if(a, [&](const T& e) { return e == value; });
}

// A new array without the elements that pass (the filter removes what passes).
template <class T, class Test>
std::vector<T> array_filter_if_range(const std::vector<T>& a, std::size_t first, std::size_t last,
                                     Test&& test) {
    std::vector<T> kept;
    for (std::size_t i = std::max<std::size_t>(first, 1); i <= last && i <= a.size(); ++i) {
        if (!test(a[i - 1])) {
            kept.push_back(a[i - 1]);
        }
    }
    return kept;
}
template <class T, class Test>
std::vector<T> array_filter_if(const std::vector<T>& a, Test&& test) {
    return array_filter_if_range(a, 1, a.size(), std::forward<Test>(test));
}
template <class T>
std::vector<T> array_filter(const std::vector<T>& a, const T& value) {
    return array_filter_if(a, [&](const T& e) { return e == value; });
}

// Removes in place every element of the range that passes, closing the gaps.
template <class T, class Test>
void array_delete_all_if_range(std::vector<T>& a, std::size_t first, std::size_t last, Test&& test) {
    if (first < 1 || first > last || first > a.size()) {
        return;
    }
    last = std::min(last, a.size());
    std::vector<T> kept;
    for (std::size_t i = first; i <= last; ++i) {
        if (!test(a[i - 1])) {
            kept.push_back(std::move(a[i - 1]));
        }
    }
    a.erase(a.begin() + static_cast<std::ptrdiff_t>(first - 1),
            a.begin() + static_cast<std::ptrdiff_t>(last));
    a.insert(a.begin() + static_cast<std::ptrdiff_t>(first - 1), kept.begin(), kept.end());
}
template <class T, class Test>
void array_delete_all_if(std::vector<T>& a, Test&& test) {
    array_delete_all_if_range(a, 1, a.size(), std::forward<Test>(test));
}

template <class K, class V, class Test>
std::optional<std::pair<K, V>> table_find_if(const std::map<K, V>& table, Test&& test) {
    for (const auto& [key, value] : table) {
        if (test(value)) {
            return std::make_pair(key, value);
        }
    }
    return std::nullopt;
}
template <class K, class V>
std::optional<std::pair<K, V>> table_find(const std::map<K, V>& table, const V& value) {
    return table_find_if(table, [&](const V& v) { return v == value; });
}

// "[", then "<element>," for each element, then "]" and a line break, each through the printer.
template <class T>
void simple_print_array(const std::function<void(const std::string&)>& printer, const std::vector<T>& a) {
    printer("[");
    for (const T& element : a) {
        if constexpr (std::is_convertible_v<T, std::string>) {
            printer(std::string(element) + ",");
        } else {
            printer(std::to_string(element) + ",");
        }
    }
    printer("]\n");
}

// Readable text of a JSON record, nested down to `depth` levels (3 by default).
std::string table_to_string(const nlohmann::json& table, int depth = 3);

}  // namespace function_utils_common

namespace function_utils_exceptions {

// Runs the body; when it throws, runs catch with the message (a catch that throws has its exception raised
// again to the caller after finally); finally always runs. The body's own failure is not raised again.
void try_(const std::function<void()>& body, const std::function<void(const std::string&)>& onCatch = nullptr,
          const std::function<void()>& onFinally = nullptr);

}  // namespace function_utils_exceptions
