// stand-in: hero growth
#pragma once

// Stand-in for the promotion-talent data pool of hero growth (`WJJingShengDataPool`), which will own it: the
// title queries that other screens show a hero's title with.

#include <cstdint>
#include <string>

namespace WJJingShengDataPool {

// "icon/talenttitle/" + the `partnerpromotiontitle` row's `icon` + ".png"; "" (logged) without a row.
std::string getTitleInfoIcon(std::int64_t titleId);
// The row's `name`; "" (logged) without a row.
std::string getTitleInfoName(std::int64_t titleId);

}  // namespace WJJingShengDataPool
