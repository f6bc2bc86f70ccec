#pragma once

// The outfit model's notices to the outfit windows, and the hub's tab notices.

#include "app/global/EventPayload.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/dress/DressTypes.h"

#include <cstdint>
#include <vector>

// `before`: the record as it was before the reply changed it.
HG_EVENT(DRESS_STRENG_SUCCESS, (std::int64_t, dressId), (std::int64_t, level), (dress::DressRecord, before));
HG_EVENT(DRESS_TUPO_SUCCESS, (std::int64_t, dressId), (std::int64_t, level), (dress::DressRecord, before));
// What a performed revert gave back.
HG_EVENT(DRESS_HUANYUAN_SUCCESS, (std::vector<RewardEntry>, rewards));
// The outfit now worn.
HG_EVENT(DRESS_UPDATE_STATUS, (std::int64_t, dressId));
// The hub tells its child windows the tab chosen (callers ask with DRESS_UPDATE_PAGE, PageEvents.h).
HG_EVENT(DRESS_NOTIFY_PAGETYPE, (int, page));
