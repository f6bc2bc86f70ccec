#pragma once

#include "app/global/HookBag.h"

// The main city (its screen, the start bar, the red points, the quick entries): this header
// is what the rest of the client may use of it.

#include "app/global/EventArgs.h"
#include "app/global/EventManager.h"
#include "app/global/EventPayload.h"
#include "app/ui/helper/QuickEntryEvents.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/helper/ShopTypes.h"
#include "app/ui/helper/TopButtonEvents.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::ui {
class Widget;
}

namespace FenZhengquickEntry {

// The display list, in posting order: the records themselves (read it, do not keep the pointers across a
// change of the list).
std::vector<const Entry*> getDisplayData();

}  // namespace FenZhengquickEntry

namespace StartBar {
// The button of the shown start bar's tab (1 to 6); null while the bar is not open.
engine::ui::Widget* tabButton(int tab);
}  // namespace StartBar

namespace MainCity {

// One entry of the activity list, in the list's order.
struct ActivityItem {
    std::int64_t id = 0;
    std::int64_t actType = 0;
};

// The gold-day activity as its top button shows it.
struct GoldDayFace {
    bool open = false;
    bool redPoint = false;
};

// What the main city's screens ask of the features built above it, one hook per operation. Each starts as a
// logged no-op (or the neutral answer) and is replaced by the owning feature when it loads.
struct Ports : hookbag::PortSet {
    // The activities: the list, the gold day, the opening fund's time check, the GM shop's buy-all flag.
    HG_PORT(activityList, std::vector<ActivityItem>());
    HG_PORT(goldDay, GoldDayFace());
    HG_PORT(checkOpeningFundTime, void());
    HG_PORT(clearGmShopBuyAll, void());
    // The quiz (`openAnswerModule`).
    HG_PORT(openAnswer, void());
    // The arguments of the bag window with its default tabs and of the wing store at a page; the wing red
    // point. The screens open the windows themselves, so that the held opens of the hero destiny prompt hold.
    HG_PORT(bagArgs, EventArgs());
    // The arguments of a hero, equipment or treasure store with its two tabs (item show types).
    HG_PORT(storeTabsArgs, EventArgs(std::int64_t first, std::int64_t second));
    HG_PORT(wingStoreArgs, EventArgs(int page));
    // The arguments of the soul-weapon pavilion at a page.
    HG_PORT(pavilionArgs, EventArgs(int page));
    HG_PORT(wingRedPoint, bool());
    // The chat pool's start, and the chat's function check (`sendChatIsOpen`).
    HG_PORT(initChat, void());
    HG_PORT(checkChatOpen, void());
    // The horse race: the horse's show, and the race chat's request (`sendOpenHorseChat`).
    HG_PORT(showHorse, void());
    HG_PORT(openHorseChat, void());
    // The guild window (`openLegionUI`).
    HG_PORT(openLegion, void());
    // The master shop's request (`sendMasterShopOpenMain`).
    HG_PORT(openMasterShop, void());
    // The currency shops: the shop has an award to take (`CanGetAward`).
    HG_PORT(currencyShopAward, bool(ShopType type));
    // The team dungeon: invitations received wait to be answered.
    HG_PORT(groupDupInvitations, bool());
};

Ports& ports();

}  // namespace MainCity
