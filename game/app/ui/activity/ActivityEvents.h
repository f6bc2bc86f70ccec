#pragma once

// The events through which the activity window, the activity list and every page owner talk. An id is a
// client page's `ActivityType` value or a common activity's server id.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCore.h"
#include "app/ui/XingMing/XingMing.h"
#include "app/ui/common/transition/PageEvents.h"

#include "engine/base/Node.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The window asks the owner of the id for its icon.
HG_EVENT(ACTIVITY_INIT, (std::int64_t, id));
HG_EVENT(ACTIVITY_ADDICON, (std::int64_t, id), (std::int64_t, icon), (std::string, caption));
// The owner of the id hands the window its page (a null page adds nothing).
HG_EVENT(ACTIVITY_ADDPANEL, (std::int64_t, id), (engine::Node::Ptr, page));
HG_EVENT(ACTIVITY_SHOWTIP, (std::int64_t, id), (bool, shown));
// A claim reply of the activity centre's common activities (flag 1), after the pool applied it.
HG_EVENT(ACTIVITY_UPDATEINFO, (pkt::SC_ActivityGetEncRet, reply));
// A held common activity was replaced.
HG_EVENT(ACTIVITY_UPDATEACTIVITY, (std::int64_t, id));
// The page of the id came into view, or its data changed: its owner redraws or fetches again.
HG_EVENT(ACTIVITY_SETUPDATE, (std::int64_t, id));
HG_EVENT(ACTIVITY_INITPANEL, (std::int64_t, id));
// A common activity's rows changed in place.
HG_EVENT(ACTIVITY_UPDATEONEINFO, (std::int64_t, id));
HG_EVENT(ACTIVITY_PREVIEW, (pkt::SC_LianChongYuLanResult, reply));
// A page that closes while the player is logged in.
HG_EVENT(REMOVE_ACTIVITY_FROM_LIST, (std::int64_t, kind));
// The beast treasure's daily tasks arrived; without a list the key dialog shows none.
HG_EVENT(HSJB_UPDATE_CELLDATA, (std::optional<std::vector<pkt::TianLongXianBaoDailyTask>>, tasks));
// Another second online, counted from the login.
HG_EVENT(ONLINEGIFT_CHANGEBTN, (std::int64_t, onlineSeconds));
// A zero-price gift (from 1) was bought, with what it gave.
HG_EVENT(UPDATE_ZEROBUY_SHOW, (int, gift), (std::vector<pkt::OneReward>, rewards));
// The promoter box moves to `state` (2: the bind is to be confirmed) for the promoter found.
HG_EVENT(CHANGE_NOVICEBOX_UI_STATE, (int, state), (pkt::SC_TGTryBind, promoter));
