// stand-in: hero growth
#pragma once

// Stand-in for the awakening tab of the hero growth window (the hero growth feature will own it): its level
// gate, which the lineup's awakening readiness asks without an open window.

#include <cstdint>
#include <optional>
#include <utility>

class WJAwakeUI {
  public:
    // (allowed, required hero level): nothing required below the awakening open level (function 26) or past
    // the last band; else the band of the next awakening level names the hero level it needs.
    static std::pair<bool, std::optional<std::int64_t>> checkLevel(std::int64_t heroLevel,
                                                                   std::int64_t nextAwakeningLevel);
};
