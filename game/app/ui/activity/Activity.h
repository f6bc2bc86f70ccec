#pragma once

// The activity centre (the activity window, its pages and the server's common activities); this header is
// all the rest of the client may use of it.

#include "app/global/EventIds.h"
#include "app/global/EventManager.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/ShopPacket.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/XingMing/XingMing.h"
#include "app/ui/common/ActivityPagePorts.h"
#include "app/ui/common/ActivityRequests.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/base/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The events through which the activity window, the activity list and every page owner talk. An id is a
// client page's `ActivityType` value or a common activity's server id.

// The window asks the owner of the id for its icon.
HG_EVT(ACTIVITY_INIT, 900);
HG_EVENT(ACTIVITY_INIT, (std::int64_t, id));
HG_EVT(ACTIVITY_ADDICON, 901);
HG_EVENT(ACTIVITY_ADDICON, (std::int64_t, id), (std::int64_t, icon), (std::string, caption));
// The owner of the id hands the window its page (a null page adds nothing).
HG_EVT(ACTIVITY_ADDPANEL, 902);
HG_EVENT(ACTIVITY_ADDPANEL, (std::int64_t, id), (engine::Node::Ptr, page));
HG_EVT(ACTIVITY_SHOWTIP, 903);
HG_EVENT(ACTIVITY_SHOWTIP, (std::int64_t, id), (bool, shown));
// A claim reply of the activity centre's common activities (flag 1), after the pool applied it.
HG_EVT(ACTIVITY_UPDATEINFO, 904);
HG_EVENT(ACTIVITY_UPDATEINFO, (pkt::SC_ActivityGetEncRet, reply));
// A held common activity was replaced.
HG_EVT(ACTIVITY_UPDATEACTIVITY, 905);
HG_EVENT(ACTIVITY_UPDATEACTIVITY, (std::int64_t, id));
// The page of the id came into view, or its data changed: its owner redraws or fetches again.
HG_EVT(ACTIVITY_SETUPDATE, 906);
HG_EVENT(ACTIVITY_SETUPDATE, (std::int64_t, id));
HG_EVT(ACTIVITY_INITPANEL, 907);
HG_EVENT(ACTIVITY_INITPANEL, (std::int64_t, id));
// A common activity's rows changed in place.
HG_EVT(ACTIVITY_UPDATEONEINFO, 913);
HG_EVENT(ACTIVITY_UPDATEONEINFO, (std::int64_t, id));
HG_EVT(ACTIVITY_PREVIEW, 914);
HG_EVENT(ACTIVITY_PREVIEW, (pkt::SC_LianChongYuLanResult, reply));
// A page that closes while the player is logged in.
HG_EVT(REMOVE_ACTIVITY_FROM_LIST, 30394);
HG_EVENT(REMOVE_ACTIVITY_FROM_LIST, (std::int64_t, kind));
// The beast treasure's daily tasks arrived; without a list the key dialog shows none.
HG_EVT(HSJB_UPDATE_CELLDATA, 30173);
HG_EVENT(HSJB_UPDATE_CELLDATA, (std::optional<std::vector<pkt::TianLongXianBaoDailyTask>>, tasks));
// Another second online, counted from the login.
HG_EVT(ONLINEGIFT_CHANGEBTN, 30324);
HG_EVENT(ONLINEGIFT_CHANGEBTN, (std::int64_t, onlineSeconds));
// A zero-price gift (from 1) was bought, with what it gave.
HG_EVT(UPDATE_ZEROBUY_SHOW, 30561);
HG_EVENT(UPDATE_ZEROBUY_SHOW, (int, gift), (std::vector<pkt::OneReward>, rewards));
// The promoter box moves to `state` (2: the bind is to be confirmed) for the promoter found.
HG_EVT(CHANGE_NOVICEBOX_UI_STATE, 1370);
HG_EVENT(CHANGE_NOVICEBOX_UI_STATE, (int, state), (pkt::SC_TGTryBind, promoter));

// The activity page registry: client pages register once by activity kind and enter the activity list at
// every entry to the main scene (or when they open later); the registry answers the activity window's icon
// and page requests for them. Registrations live for the whole run; server pages (registered with the
// server flag) are forgotten when the main scene is left, and their messages register them again.

// The first registration of a kind wins until `removeActivityByType`. The icon is icon/activity/<iconid>.png.
void g_regActivityPage(ActivityType kind, ActivityPageCreate create, std::int64_t iconid, std::string name,
                       ActivityUpdateFunc update = {}, bool fromserver = false);
// Every registered page into the activity list, with its handlers (a set: adding again subscribes nothing
// twice). Only the enter-main road calls it, after clearActivityList and before registCommonActList.
void g_addActivityToList();
// The same for one kind, for a page that opens after the main scene was entered.
void g_addOneActivityToList(ActivityType kind);
// Forgets one registration (its update function stays subscribed, its list entry stays).
void removeActivityByType(ActivityType kind);
// Forgets every server page; when the main scene is left.
void removeFromServerActivity();
// Sends ACTIVITY_REMOVEPAGE: every page module forgets its instance.
void g_cleanActMgr();

bool isActivityPageRegistered(ActivityType kind);

// What every activity page module shares: loading its layout inside the activity window (the page's one
// instance is kept by an `ActivityPageSlot`).

class GameUI;

namespace ActivityPages {

// The activity window while it is open, else a hidden host of the pages' own: a page binds its layout
// through it, so what the layout lacks is recorded on the window that shows the page.
GameUI& host();

// A page's tip: the first computation since its flags were cleared (`firstDone` false) lists the tip only
// when it is on and sets the flag; every later one sets the tip either way.
void applyTip(bool& firstDone, ActivityType kind, bool on);

// Loads the layout (a file under the ui folder, "activity_..."), sized to the visible display and laid
// out, as the only child of `page`, and returns a binder over it.
WidgetBinder loadInto(engine::ui::Layout& page, const std::string& layout);

}  // namespace ActivityPages

// One entry of the activity list.
struct ActivityListEntry {
    // A client page's kind, or a common activity's server id; unique in the list.
    std::int64_t id = 0;
    // The `ActivityType` value; for a common activity its `avttype`.
    std::int64_t actType = 0;
    bool tip = false;
    // 1 shows the icon's new mark.
    int newMark = 0;
};

// The activity list and its tips, as the pages owned elsewhere touch them.
namespace activityCentre {

const std::vector<ActivityListEntry>& activityList();
void delActivityToList(std::int64_t id);
void updateTipInfo(std::int64_t id, bool on);
// Queues the tip until the activity window takes the pending tips.
void updateTipList(std::int64_t id);
bool inActivity(ActivityType kind);
// What a common activity's jump button does for its record.
void goEvent(const pkt::ActivityOneItem* record);
// The gold week's top button: shown, and its red point.
bool goldDayOpen();
bool goldDayRedPoint();
// The recharge window's card rows (`MonthCardKind` values).
bool cardBought(std::uint8_t kind);
bool cardCollected(std::uint8_t kind);
void claimCard(std::uint8_t kind);

}  // namespace activityCentre

namespace ActivityMsg {

using ActivityRequests::sendGetActivityEvent;
using ActivityRequests::sendGetRewardEvent;

}  // namespace ActivityMsg

// The opening fund's records from the server, and its on-sale check of the enter-main road.
void g_setFundbackData(const std::vector<std::uint32_t>& list);
void g_setFundRwdData(const std::vector<std::uint32_t>& list);
// Sends UPDATE_MAIN_TOPBTN (5, false) while the fund is not on sale (also before the first `SC_FundInfo`)
// or in review mode; it never shows the button.
void g_checkKFJJActivityTime();

// The VIP-level shop's state for the whole run: the buy-all flag that top button 47 clears before it opens
// the shop, and the remaining purchases of the shop's last open reply.
struct GmShopData {
    bool isBuyAll = false;
    std::vector<pkt::OneBuyItem> buylist;

    static GmShopData& get();
    void reset() {
        isBuyAll = false;
        buylist.clear();
    }
};

// The recharge-gated shop's state for the whole run: the remaining purchases of the shop's last open reply
// and the player's cumulative recharge in yuan, which unlocks goods by their `cond`. The shop asks the server
// for the recharge each time it opens; until the reply every good with a `cond` above 0 stays locked.
struct WxShopData {
    std::vector<pkt::OneBuyItem> buylist;
    std::int64_t chargecount = 0;

    static WxShopData& get();
    void reset() { *this = WxShopData{}; }
};
