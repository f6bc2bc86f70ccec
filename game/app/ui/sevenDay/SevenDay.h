#pragma once

// The opening event (the seven-day and fourteen-day windows, and the pick-one reward chooser); this header
// is all the rest of the client may use of it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/global/HookBag.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

// The opening event's notices to its windows, and the pick-one chooser's answer.

// One option of the pick-one chooser: reward type, definition id, amount.
struct ChoiceReward {
    int itemType = 0;
    int id = 0;
    std::int64_t num = 0;
    bool operator==(const ChoiceReward&) const = default;
};

// What a caller of the pick-one chooser recognises its answer by: its window, its activity page, or a number
// of its own.
using ChoiceKey = std::variant<WindowId, ActivityType, std::int64_t>;

// Fills the chooser just opened: the caller's key and the options.
HG_EVT(SEVEN_CHOISEENTER, 30411);
HG_EVENT(SEVEN_CHOISEENTER, (ChoiceKey, key), (std::vector<ChoiceReward>, options));
// The key the caller opened the chooser with, and the option chosen (counted from 1).
HG_EVT(SEVEN_CHOISERESULT, 30412);
HG_EVENT(SEVEN_CHOISERESULT, (ChoiceKey, key), (int, chosen));
// A row or offer changed: by a claim reply (showReward unless refused) or by a data message (never).
HG_EVT(SEVEN_UPDATEINFO, 30414);
HG_EVENT(SEVEN_UPDATEINFO, (int, day), (int, tabno), (std::int64_t, defineid), (bool, showReward));

// The week `UI_SevenDayUI` shows: true days 1-7, false days 8-14.
struct SevenDayUIArgs {
    bool firstWeek = true;
};

namespace SevenDayMsg {

inline constexpr const char* kModule = "app/ui/sevenDay/SevenDayMsg";

// What the opening event asks of the features above it.
struct Ports : hookbag::PortSet {
    // Run once the event's data has been applied: the power ranking page registers then.
    HG_PORT(dataApplied, void());
};

Ports& ports();

}  // namespace SevenDayMsg

namespace sevenDay {

// The power ranking's end and its rewards' end, from the ranking page's reply.
std::pair<std::int64_t, std::int64_t> getDayThreeTime();
void setDayThreeEndTime(std::int64_t rankEnd, std::int64_t rankRewardEnd);

}  // namespace sevenDay

HG_WINDOW_ARGS(UI_SevenDayUI, SevenDayUIArgs);
