#pragma once

// The devserver's lucky draws (fixtures/luckydraw.json) and lucky carnival (fixtures/luckyhappy.json). The
// draw list's times are measured from the devserver's clock; a draw takes the page's draw item from the
// role and answers positions from the fixture's `draws` in turn, telling every role about a marked prize;
// claims with flag 3 take the fixture's rows, an exchange row its costs first. The carnival breaks eggs for
// the `spend` of the period's `lucky` row each, in coupons, with prizes from the fixture's `prizes` in turn
// and raises the luck by `luckStep`; the next state after the fourth egg is a fresh set.

namespace devserver {

class DevServer;

namespace lucky {

inline constexpr const char* kDrawFixture = "luckydraw.json";
inline constexpr const char* kCarnivalFixture = "luckyhappy.json";

}  // namespace lucky
}  // namespace devserver
