#pragma once

#include <cstdint>

// A run of digits inside a whole number. Positions count from 1 at the lowest digit; the base is 2 unless
// given. A base below 2 or positions out of order give the value unchanged (SetBitValue) or 0 (GetBitValue).

// floor((value mod base^to) / base^(from - 1))
std::int64_t GetBitValue(std::int64_t value, int from, int to, std::int64_t base = 2);

// The value with its digits from..to replaced by the field; a field too large for the run loses its high
// digits.
std::int64_t SetBitValue(std::int64_t value, std::int64_t field, int from, int to, std::int64_t base = 2);
