#include "app/ui/designation/BadgeData.h"

#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/TitlePacket.h"
#include "app/public/config/GameDataLoader.h"

BadgeData& BadgeData::get() {
    static BadgeData instance;
    return instance;
}

const gamedata::BadgeRow* BadgeData::getBaseBadgeData(std::int64_t badgeId) const {
    return gamedata::GameDataLoader::get().row<gamedata::BadgeRow>(badgeId);
}

std::optional<BadgeData::OwnedBadge> BadgeData::getOneBadgeData(std::int64_t badgeId) const {
    const auto found = owned.find(badgeId);
    if (found == owned.end()) {
        return std::nullopt;
    }
    return found->second;
}

void BadgeData::send_C2S_BadgeOperate(std::uint32_t operation, std::uint32_t badgeId) {
    pkt::C2S_BadgeOperate msg;
    msg.optype = operation;
    msg.badgeid = badgeId;
    SendGamePacket(msg, awaits<pkt::S2C_BadgeOperate>);
}

HG_REGISTER_POOL("BadgeData", [] { BadgeData::get().reset(); });
