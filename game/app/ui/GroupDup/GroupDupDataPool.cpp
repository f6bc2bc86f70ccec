/*
 * Keeps the team dungeon's state in one object and works out its red point, purchase prices and
 * purchase allowance. The setters and invitation methods change stored data only; the quick entry
 * follows when checkRedpoint is called afterwards. The functions in namespace GroupDup pass the
 * pool's answers to code that does not know the class, and the registered hook lets the pool
 * registry clear the state.
 */
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/public/TeamDupPacket.h"
#include "app/ui/GroupDup/GroupDup.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/QuickEntryEvents.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::int64_t kTeamDungeonFunction = 106;
constexpr std::array<std::int64_t, 9> kTimePrices{100, 250, 400, 600, 700, 800, 900, 1000, 1000};

std::string twoDigits(std::int64_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

GroupDupDataPool& GroupDupDataPool::get() {
    static GroupDupDataPool instance;
    return instance;
}

// The first team member is the captain. Without base info, or with an empty team, the answer is
// false.
bool GroupDupDataPool::isCaptain() const {
    return baseInfo && !baseInfo->team.empty() &&
           baseInfo->team.front().playerId == PlayerData::get().getPalyerId();
}

bool GroupDupDataPool::insertInvitation(const pkt::SC_TeamDupInviteSys& invitation) {
    if (invitation.guid.empty() || invitation.dupid == 0) {
        return false;
    }
    const auto held = std::find_if(recvedInvitationList.begin(), recvedInvitationList.end(),
                                   [&invitation](const pkt::SC_TeamDupInviteSys& stored) {
                                       return stored.sendpid == invitation.sendpid;
                                   });
    if (held != recvedInvitationList.end()) {
        // Only the room and difficulty are replaced. The sender's name, level and other details,
        // and the place in the list, stay as the first invitation brought them.
        held->guid = invitation.guid;
        held->dupid = invitation.dupid;
        return true;
    }
    recvedInvitationList.push_back(invitation);
    return true;
}

void GroupDupDataPool::removeInvitation(const std::string& sendpid) {
    const auto held = std::find_if(
        recvedInvitationList.begin(), recvedInvitationList.end(),
        [&sendpid](const pkt::SC_TeamDupInviteSys& stored) { return stored.sendpid == sendpid; });
    if (held != recvedInvitationList.end()) {
        recvedInvitationList.erase(held);
    }
}

// More than a query: once base info exists, each call sends a show or a hide event, even when the
// answer has not changed. With no reward times left, one waiting invitation is enough for red,
// provided the function is open.
bool GroupDupDataPool::checkRedpoint() {
    if (!baseInfo) {
        return false;
    }
    const bool red = GlobalFun::funcIsOpen(kTeamDungeonFunction) &&
                     (baseInfo->rwtimes > 0 || !recvedInvitationList.empty());
    if (red) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::GROUPDUP}, 1,
            FenZhengquickEntry::Callback([](engine::ui::Widget*) { openWindow(eUI::UI_GROUPDUP_MAINUI); })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::GROUPDUP}, 1});
    }
    return red;
}

// A field added to the pool needs clearing here too, or its value would carry over to the next
// account.
void GroupDupDataPool::reset() {
    baseInfo.reset();
    guidOfRoom.reset();
    curDupcfg.reset();
    recvedInvitationList.clear();
    battleResult.reset();
}

// 3725 seconds give "01:02:05": 3725 / 3600 is 1, the remaining 125 seconds hold 2 minutes, and 5
// are left. Negative input prints as "00:00:00".
std::string getCDTimeStr(std::int64_t seconds) {
    const std::int64_t whole = std::max<std::int64_t>(seconds, 0);
    return twoDigits(whole / 3600) + ":" + twoDigits(whole % 3600 / 60) + ":" + twoDigits(whole % 60);
}

std::int64_t groupDupTimePrice(std::int64_t kth) {
    // Clamping before the subtraction keeps the index inside the list: purchase 12 pays the ninth
    // price, 1000, and 0 or less pays the first, 100.
    const std::size_t index = static_cast<std::size_t>(std::clamp<std::int64_t>(kth, 1, kTimePrices.size()));
    return kTimePrices[index - 1];
}

// Adds up the price of each single purchase, since the price changes from one to the next. With 2
// bought and 3 more wanted, purchases 3, 4 and 5 cost 400 + 600 + 700 = 1700. A count of 0 or less
// costs 0.
std::int64_t groupDupBuyPrice(std::int64_t bought, std::int64_t count) {
    std::int64_t sum = 0;
    for (std::int64_t kth = bought + 1; kth <= bought + count; ++kth) {
        sum += groupDupTimePrice(kth);
    }
    return sum;
}

// A missing row, a row that is not an object and a column that is not a number all give 0, so a
// gap in the table allows no purchases.
std::int64_t groupDupBuyAllowance(std::int64_t vipLevel) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", vipLevel);
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto column = row->find("gongzhan");
    return column != row->end() && column->is_number() ? column->get<std::int64_t>() : 0;
}

HG_REGISTER_POOL("GroupDupDataPool", [] { GroupDupDataPool::get().reset(); });

namespace GroupDup {

bool checkRedpoint() {
    return GroupDupDataPool::get().checkRedpoint();
}

bool hasBaseInfo() {
    return GroupDupDataPool::get().baseInfo.has_value();
}

bool hasInvitations() {
    return !GroupDupDataPool::get().recvedInvitationList.empty();
}

}  // namespace GroupDup
