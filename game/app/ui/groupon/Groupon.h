#pragma once

// The group buy (top button 11 and its window); this header is all the rest of the client may use of it.

#include <cstdint>
#include <optional>

namespace groupon {

// The end of the reward time (and of the top button), server seconds; nothing before the server's record.
std::optional<std::uint32_t> rewardEndTime();

}  // namespace groupon
