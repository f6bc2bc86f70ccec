#pragma once

// Constellations of the main hero and the pick-one reward popup: this header is what the rest of the client
// may use of them.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"

#include <cstdint>
#include <vector>

struct XMReward {
    std::int64_t type = 0;
    std::int64_t defineid = 0;
    std::int64_t count = 0;
};

// What the pick-one window `UI_XingMingReward` is opened with: page type 1 the constellation, 2 a choose-one
// item (`defineid`), 3 an activity page.
struct XingMingRewardArgs {
    std::vector<XMReward> rewards{};
    int pageType = 1;
    std::int64_t defineid = 0;
    // The number each reward answers to, when it is not its place in the list: a choose-one box's content
    // column, since a box may leave columns empty.
    std::vector<std::int64_t> numbers{};
};

// The reward index picked in the pick-one window for the gold-day pages.
HG_EVENT(GOLDDAY_SEL_REWARD, (std::int64_t, index));
