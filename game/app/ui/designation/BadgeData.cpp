/*
 * Keeps the player's owned badges in _hasList and answers which one is worn, joining records with
 * their config rows by badge id. updateList() replaces the whole list, while opData() applies the
 * reply to a single operation and announces the change by events. Requests go out through
 * send_C2S_BadgeOperate() and change nothing locally; state moves only when a reply arrives. The
 * free functions in the designation namespace forward to the one shared instance.
 */
#include "app/ui/designation/BadgeData.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/designation/DesignationEvents.h"

#include "engine/base/Log.h"

// The instance is created on first use and lives until the program ends. The registered pool reset
// empties it in place, so references to it stay valid.
BadgeData& BadgeData::get() {
    static BadgeData instance;
    return instance;
}

namespace designation {

std::optional<std::int64_t> wornBadge() {
    return BadgeData::get().getActiveBadge();
}

const gamedata::BadgeRow* badgeRow(std::int64_t badgeId) {
    return BadgeData::get().getBaseBadgeData(badgeId);
}

std::optional<pkt::OneBadge> ownedBadge(std::int64_t badgeId) {
    return BadgeData::get().getOneBadgeData(badgeId);
}

void sendBadgeOperate(std::uint32_t operation, std::uint32_t badgeId) {
    BadgeData::send_C2S_BadgeOperate(operation, badgeId);
}

}  // namespace designation

const gamedata::BadgeRow* BadgeData::getBaseBadgeData(std::int64_t badgeId) const {
    return gamedata::GameDataLoader::get().row<gamedata::BadgeRow>(badgeId);
}

std::string BadgeData::getBaseBadgeIcon(std::int64_t badgeId) const {
    const gamedata::BadgeRow* row = getBaseBadgeData(badgeId);
    return row == nullptr ? std::string() : gamedata::badgeWornIcon(*row);
}

// The first record with bEquip 1 wins; OP_USE keeps at most one badge id marked.
std::optional<std::int64_t> BadgeData::getActiveBadge() const {
    for (const pkt::OneBadge& record : _hasList) {
        if (record.bEquip == 1) {
            return record.badgeid;
        }
    }
    return std::nullopt;
}

// Returns a copy, so changing the result does not alter the owned list.
std::optional<pkt::OneBadge> BadgeData::getOneBadgeData(std::int64_t badgeId) const {
    for (const pkt::OneBadge& record : _hasList) {
        if (record.badgeid == badgeId) {
            return record;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> BadgeData::getIdByItemDefineid(std::int64_t itemId) const {
    if (const gamedata::BadgeRow* row = gamedata::badgeForItem(itemId)) {
        return row->defineid;
    }
    engine::log::error("没有找到对应的徽章ID (item {})", itemId);
    return std::nullopt;
}

void BadgeData::updateList(const std::vector<pkt::OneBadge>& list) {
    _hasList = list;
    // Tested after the assignment, so it is the new list that decides whether the formation
    // runtime is fetched.
    if (getActiveBadge()) {
        FormationRuntimeMgr::get().getruntime();
    }
}

void BadgeData::opData(const pkt::S2C_BadgeOperate& reply) {
    // A refused operation leaves the list as it was and sends no event, not even the final
    // refresh.
    if (!reply.Sucess) {
        return;
    }
    switch (reply.optype) {
        case OP_ACTIVE:
            if (getBaseBadgeData(reply.badgeid) == nullptr) {
                engine::log::error("badge activation names unknown badge {}", reply.badgeid);
                // Leaves the switch but not the function, so the refresh event at the end is still
                // sent.
                break;
            }
            // A repeated activation adds no second record, and a new badge starts unworn.
            if (!getOneBadgeData(reply.badgeid)) {
                _hasList.push_back(pkt::OneBadge{reply.badgeid, 0});
            }
            openWindow(eUI::UI_RoleInfo);
            EventManager::sendEvent(EVT::OPEN_ROLEINFO);
            break;
        case OP_USE: {
            // One pass puts on the new badge and takes off the old: with 3 worn and a reply for 5,
            // record 3 becomes 0 and record 5 becomes 1. The list is updated before the event, so
            // listeners that ask for the worn badge get the new one.
            for (pkt::OneBadge& record : _hasList) {
                record.bEquip = record.badgeid == reply.badgeid ? 1 : 0;
            }
            const gamedata::BadgeRow* row = getBaseBadgeData(reply.badgeid);
            EventManager::sendEvent(evt::CAHNGE_HUI_ZHANG_EVENT{
                row != nullptr ? std::optional<gamedata::BadgeRow>(*row) : std::nullopt});
            FormationRuntimeMgr::get().getruntime();
            break;
        }
        case OP_DROP:
            for (pkt::OneBadge& record : _hasList) {
                record.bEquip = 0;
            }
            // An event without a row tells listeners that no badge is worn.
            EventManager::sendEvent(evt::CAHNGE_HUI_ZHANG_EVENT{});
            FormationRuntimeMgr::get().getruntime();
            break;
        default:
            break;
    }
    EventManager::sendEvent(EVT::REFRESH_HUIZHANG_OPERATE);
}

std::optional<double> BadgeData::equippedBadgeFactor() const {
    const auto worn = getActiveBadge();
    // Empty both when nothing is worn and when the worn id has no config row, so a caller cannot
    // tell these cases apart.
    const gamedata::BadgeRow* row = worn ? getBaseBadgeData(*worn) : nullptr;
    if (row == nullptr) {
        return std::nullopt;
    }
    return row->Attr;
}

void BadgeData::send_C2S_BadgeOperate(std::uint32_t operation, std::uint32_t badgeId) {
    SendGamePacket(pkt::C2S_BadgeOperate{.optype = operation, .badgeid = badgeId},
                   awaits<pkt::S2C_BadgeOperate>);
}

HG_REGISTER_POOL("BadgeData", [] { BadgeData::get().reset(); });
