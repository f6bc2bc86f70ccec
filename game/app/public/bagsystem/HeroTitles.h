#pragma once

// What the worn title gives the battle heroes. Plain values in and out, so that the local server counts the
// title as the formation runtime counts it.

#include <optional>

namespace heropower {

// The share of the worn title's values a battle hero takes: the main hero takes them whole, every other
// battle hero by the worn badge's factor, none without a badge.
inline std::optional<double> titleShare(bool mainHero, std::optional<double> badge) {
    return mainHero ? std::optional<double>(1.0) : badge;
}

}  // namespace heropower
