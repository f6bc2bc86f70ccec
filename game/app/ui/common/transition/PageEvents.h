#pragma once

// The events that turn a window just opened (by a jump, a start-bar tab or a button) to one of its pages.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"
#include "app/public/bagsystem/ItemRecords.h"

#include <cstdint>
#include <optional>

// The activity (its id or `ActivityType`) whose page the activity window selects.
HG_EVENT(ACTIVITY_OPENACT, (std::int64_t, activity));
// The hero development window's tab for the hero: 1 level-up, 2 breakthrough, 3 soul grid, 4 destiny,
// 5 awakening, 6 deification, 7 promotion talents, 8 soul spirit; the lineup position its back button returns
// to, when it was entered from the lineup.
HG_EVENT(OPEN_WJCZ_CHILD_UI, (bag::HeroPtr, hero), (int, tab), (std::optional<int>, position));
HG_EVENT(HEROSTORE_UPDATE_PAGE, (int, page));
HG_EVENT(EQUIPSTORE_UPDATE_PAGE, (int, page));
HG_EVENT(INVENTORYUI_UPDATE_PAGE, (int, page));
HG_EVENT(HUISHOU_UPDATE_MAINPAGE, (int, page));
HG_EVENT(DAYTASK_UPDATE_PAGE, (int, page));
HG_EVENT(DRESS_UPDATE_PAGE, (int, page));
HG_EVENT(EQUIPMENTDEV_UPDATE_PAGE, (std::int64_t, page));
HG_EVENT(TREASUREDEV_UPDATE_PAGE, (std::int64_t, page));
// The title whose row the titles window marks; none marks nothing.
HG_EVENT(UPDATE_DESIGNATION_CELL, (std::optional<std::int64_t>, titleId));
// The store's tab (1 recruitment, 2 items), whether its cells animate (they do when not given) and the item
// list position to scroll to (1 when not given).
HG_EVENT(SHOP_CHOISEPAGE, (int, page), (std::optional<bool>, cellAnimation),
         (std::optional<std::int64_t>, position));
// The lineup window opens on the position; `select` makes it the chosen one.
HG_EVENT(KNIGHT_SET_SELECTPOS, (int, position), (bool, select));
