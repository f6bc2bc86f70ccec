#pragma once

#include "engine/base/Clock.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// Array algorithms of the utility library, in place over 1-based inclusive ranges [first, last], each with
// a whole-array form. A test is a predicate of one element; a comparison says whether its first argument goes
// before its second. Ranges outside the array are clipped to it.
namespace function_utils_algorithm {

namespace detail {
template <class T>
bool clip(const std::vector<T>& array, std::size_t& first, std::size_t& last) {
    if (first < 1) {
        first = 1;
    }
    if (last > array.size()) {
        last = array.size();
    }
    return first <= last;
}
}  // namespace detail

// Passing elements first (order not kept); the index of the first failing one (last + 1 when all pass).
// A range of fewer than two elements is left alone and gives nothing.
template <class T, class Test>
std::optional<std::size_t> partial_range(std::vector<T>& a, std::size_t first, std::size_t last,
                                         Test&& test) {
    if (!detail::clip(a, first, last) || last - first < 1) {
        return std::nullopt;
    }
    std::size_t left = first;
    std::size_t right = last;
    while (true) {
        while (left < right && test(a[left - 1])) {
            ++left;
        }
        while (left < right && !test(a[right - 1])) {
            --right;
        }
        if (left >= right) {
            break;
        }
        std::swap(a[left - 1], a[right - 1]);
    }
    return test(a[left - 1]) ? left + 1 : left;
}
template <class T, class Test>
std::optional<std::size_t> partial(std::vector<T>& a, Test&& test) {
    return partial_range(a, 1, a.size(), std::forward<Test>(test));
}

// The same, keeping the order within both groups; the index after the last passing element.
template <class T, class Test>
std::optional<std::size_t> stable_partial_range(std::vector<T>& a, std::size_t first, std::size_t last,
                                                Test&& test) {
    if (!detail::clip(a, first, last) || last - first < 1) {
        return std::nullopt;
    }
    std::vector<T> passing;
    std::vector<T> failing;
    for (std::size_t i = first; i <= last; ++i) {
        (test(a[i - 1]) ? passing : failing).push_back(std::move(a[i - 1]));
    }
    std::size_t at = first;
    for (auto& value : passing) {
        a[at++ - 1] = std::move(value);
    }
    const std::size_t result = at;
    for (auto& value : failing) {
        a[at++ - 1] = std::move(value);
    }
    return result;
}
template <class T, class Test>
std::optional<std::size_t> stable_partial(std::vector<T>& a, Test&& test) {
    return stable_partial_range(a, 1, a.size(), std::forward<Test>(test));
}

// Insertion sort; stable.
template <class T, class Less>
void straight_insertion_sort_range(std::vector<T>& a, std::size_t first, std::size_t last, Less&& less) {
    if (!detail::clip(a, first, last)) {
        return;
    }
    for (std::size_t i = first + 1; i <= last; ++i) {
        for (std::size_t j = first; j < i; ++j) {
            if (less(a[i - 1], a[j - 1])) {
                T moving = std::move(a[i - 1]);
                for (std::size_t k = i; k > j; --k) {
                    a[k - 1] = std::move(a[k - 2]);
                }
                a[j - 1] = std::move(moving);
                break;
            }
        }
    }
}
template <class T, class Less>
void straight_insertion_sort(std::vector<T>& a, Less&& less) {
    straight_insertion_sort_range(a, 1, a.size(), std::forward<Less>(less));
}

// Merge sort: insertion below 33 elements; on a tie the merge takes the left run's element, so equal elements
// keep their order and stable_sort is stable.
template <class T, class Less>
void merge_sort_range(std::vector<T>& a, std::size_t first, std::size_t last, Less&& less) {
    if (!detail::clip(a, first, last)) {
        return;
    }
    const std::size_t n = last - first + 1;
    if (n <= 32) {
        straight_insertion_sort_range(a, first, last, less);
        return;
    }
    const std::size_t middle = first + (n + 1) / 2;
    merge_sort_range(a, first, middle - 1, less);
    merge_sort_range(a, middle, last, less);
    std::vector<T> scratch(a.begin() + static_cast<std::ptrdiff_t>(first - 1),
                           a.begin() + static_cast<std::ptrdiff_t>(last));
    std::size_t left = 0;
    std::size_t right = middle - first;
    const std::size_t leftEnd = right;
    std::size_t out = first;
    while (left < leftEnd && right < scratch.size()) {
        if (less(scratch[right], scratch[left])) {
            a[out++ - 1] = std::move(scratch[right++]);
        } else {
            a[out++ - 1] = std::move(scratch[left++]);
        }
    }
    while (left < leftEnd) {
        a[out++ - 1] = std::move(scratch[left++]);
    }
    while (right < scratch.size()) {
        a[out++ - 1] = std::move(scratch[right++]);
    }
}
template <class T, class Less>
void merge_sort(std::vector<T>& a, Less&& less) {
    merge_sort_range(a, 1, a.size(), std::forward<Less>(less));
}
template <class T, class Less>
void stable_sort_range(std::vector<T>& a, std::size_t first, std::size_t last, Less&& less) {
    merge_sort_range(a, first, last, std::forward<Less>(less));
}
template <class T, class Less>
void stable_sort(std::vector<T>& a, Less&& less) {
    merge_sort(a, std::forward<Less>(less));
}

namespace detail {
template <class T, class Less>
void partitionSort(std::vector<T>& a, std::size_t first, std::size_t last, Less& less, int depth) {
    if (last <= first) {
        return;
    }
    if (last - first + 1 <= 32 || depth >= 20) {
        straight_insertion_sort_range(a, first, last, less);
        return;
    }
    const int pick = engine::Random::intBetween(static_cast<int>(first), static_cast<int>(last));
    const T pivot = a[static_cast<std::size_t>(pick) - 1];
    const auto split = partial_range(a, first, last, [&](const T& value) { return less(value, pivot); });
    std::size_t middle = split.value_or(first);
    if (middle <= first) {
        // Nothing went before the pivot: put one pivot-equal element in front so that the range shrinks.
        std::swap(a[first - 1], a[static_cast<std::size_t>(pick) - 1]);
        middle = first + 1;
    }
    partitionSort(a, first, middle - 1, less, depth + 1);
    partitionSort(a, middle, last, less, depth + 1);
}
}  // namespace detail

// Randomised partition sort; not stable.
template <class T, class Less>
void sort_range(std::vector<T>& a, std::size_t first, std::size_t last, Less&& less) {
    if (!detail::clip(a, first, last)) {
        return;
    }
    detail::partitionSort(a, first, last, less, 1);
}
template <class T, class Less>
void sort(std::vector<T>& a, Less&& less) {
    sort_range(a, 1, a.size(), std::forward<Less>(less));
}

// Each element swapped with one at a uniformly random index of the range.
template <class T>
void shuffle_range(std::vector<T>& a, std::size_t first, std::size_t last) {
    if (!detail::clip(a, first, last)) {
        return;
    }
    for (std::size_t i = first; i <= last; ++i) {
        const int other = engine::Random::intBetween(static_cast<int>(first), static_cast<int>(last));
        std::swap(a[i - 1], a[static_cast<std::size_t>(other) - 1]);
    }
}
template <class T>
void shuffle(std::vector<T>& a) {
    shuffle_range(a, 1, a.size());
}

// The index of the first passing element, -1 when none passes.
template <class T, class Test>
long find_if_range(const std::vector<T>& a, std::size_t first, std::size_t last, Test&& test) {
    if (!detail::clip(a, first, last)) {
        return -1;
    }
    for (std::size_t i = first; i <= last; ++i) {
        if (test(a[i - 1])) {
            return static_cast<long>(i);
        }
    }
    return -1;
}
template <class T, class Test>
long find_if(const std::vector<T>& a, Test&& test) {
    return find_if_range(a, 1, a.size(), std::forward<Test>(test));
}

}  // namespace function_utils_algorithm
