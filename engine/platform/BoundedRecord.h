#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// The stand-ins' call records live as long as the game runs; tests read only the recent calls. This many
// are always kept, and never more than twice as many: the oldest half goes at once, so a call stays cheap.
inline constexpr std::size_t kRecordedCalls = 1000;

template <class T>
void appendBounded(std::vector<T>& record, T item) {
    record.push_back(std::move(item));
    if (record.size() >= 2 * kRecordedCalls) {
        record.erase(record.begin(), record.end() - static_cast<std::ptrdiff_t>(kRecordedCalls));
    }
}

}  // namespace engine
