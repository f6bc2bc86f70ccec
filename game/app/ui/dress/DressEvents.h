#pragma once

// The outfit model's notices to the outfit windows, and the hub's tab notices.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/dress/DressTypes.h"

#include <cstdint>
#include <vector>

// `before`: the record as it was before the reply changed it.
HG_EVT(DRESS_STRENG_SUCCESS, 30061);
HG_EVENT(DRESS_STRENG_SUCCESS, (std::int64_t, dressId), (std::int64_t, level), (dress::DressRecord, before));
HG_EVT(DRESS_TUPO_SUCCESS, 30062);
HG_EVENT(DRESS_TUPO_SUCCESS, (std::int64_t, dressId), (std::int64_t, level), (dress::DressRecord, before));
// What a performed revert gave back.
HG_EVT(DRESS_HUANYUAN_SUCCESS, 30059);
HG_EVENT(DRESS_HUANYUAN_SUCCESS, (std::vector<RewardEntry>, rewards));
// The outfit now worn.
HG_EVT(DRESS_UPDATE_STATUS, 30065);
HG_EVENT(DRESS_UPDATE_STATUS, (std::int64_t, dressId));
// The hub tells its child windows the tab chosen (callers ask with DRESS_UPDATE_PAGE, PageEvents.h).
HG_EVT(DRESS_NOTIFY_PAGETYPE, 30060);
HG_EVENT(DRESS_NOTIFY_PAGETYPE, (int, page));

HG_EVT(DRESS_HUANYUAN_CLOSE, 30058);
