#pragma once

// What several features push to a role's client alike. Header only, so that the server's unit batches stay
// as they are.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"

#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/enum/RewardEnums.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace devserver {

// The stacks and money are added to the role through the server's one grant, which tells its client; a
// negative amount of money is taken through the one charge (a test's way to empty a balance). An empty list
// or a zero amount changes nothing.
inline void grantKit(DevServer& server, Session& session, RoleState& state,
                     const std::map<std::uint32_t, std::uint32_t>& stacks,
                     const std::map<std::uint32_t, double>& money) {
    std::vector<DungeonReward> kit;
    for (const auto& [type, amount] : money) {
        if (amount > 0) {
            kit.push_back({type, 0, static_cast<std::uint32_t>(amount)});
        } else if (amount < 0) {
            charge::pay(server, session, type, -amount);
        }
    }
    for (const auto& [id, count] : stacks) {
        kit.push_back({RewardType::commodity, id, count});
    }
    server.grant(session, state, 0, kit, 0);
}

// The rewards a reply shows, given through the server's one grant so that the role holds what it was shown.
inline void grantShown(DevServer& server, Session& session, RoleState& state,
                       const std::vector<pkt::OneReward>& shown) {
    std::vector<DungeonReward> rewards;
    rewards.reserve(shown.size());
    for (const pkt::OneReward& reward : shown) {
        rewards.push_back({reward.RewardType, reward.defineid, reward.count});
    }
    server.grant(session, state, 0, rewards, 0);
}

// Rewards a reply shows as records with `enctype`, `id` and `num`, given likewise to the role on the session.
template <class Award>
void grantAwards(DevServer& server, Session& session, const std::vector<Award>& awards) {
    RoleState* state = server.roleState(session);
    if (state == nullptr) {
        return;
    }
    std::vector<pkt::OneReward> shown;
    shown.reserve(awards.size());
    for (const Award& award : awards) {
        shown.push_back({award.enctype, award.id, award.num});
    }
    grantShown(server, session, *state, shown);
}

// Rewards written in a table as [type, id, count] rows; a row of another shape is left out.
inline std::vector<pkt::OneReward> rewardRows(const nlohmann::json& rows) {
    std::vector<pkt::OneReward> rewards;
    for (const nlohmann::json& one : rows.is_array() ? rows : nlohmann::json::array()) {
        if (one.is_array() && one.size() >= 3 && one[0].is_number_unsigned() && one[1].is_number_unsigned() &&
            one[2].is_number_unsigned()) {
            rewards.push_back(
                {one[0].get<std::uint32_t>(), one[1].get<std::uint32_t>(), one[2].get<std::uint32_t>()});
        }
    }
    return rewards;
}

// What a claimed activity row gives `times` over: its rewards after the first `costs` (the price of an
// exchange), or on a pick-one row only the one of 1-based index `pick`.
inline std::vector<pkt::OneReward> activityRowGains(const pkt::ActivityListItem& row, std::size_t costs,
                                                    std::int32_t pick, std::int32_t times) {
    std::vector<pkt::OneReward> gains;
    const auto paid = std::min(costs, row.reward.size());
    for (std::size_t i = paid; i < row.reward.size(); ++i) {
        if (row.gettype == 0 || static_cast<std::int64_t>(i) + 1 == pick) {
            pkt::OneReward gain = row.reward[i];
            gain.count *= static_cast<std::uint32_t>(std::max(times, 1));
            gains.push_back(gain);
        }
    }
    return gains;
}

// The client's counter of reward type `type` (stamina, energy) now shows `value`; the other counters stay as
// they are.
inline void pushCounter(DevServer& server, const Session& session, std::uint32_t type, std::uint32_t value) {
    pkt::SC_PlayerAutoInc counters;
    counters.operate = "update";
    const std::optional<std::uint32_t> kind = CounterKind::ofRewardType(type);
    for (const pkt::AutoIncValue& counter : server.characterTemplate().counters.AutoIncList) {
        if (kind && counter.oritype == *kind) {
            pkt::AutoIncValue changed = counter;
            changed.curcount = value;
            counters.AutoIncList.push_back(changed);
        }
    }
    server.send(session, packetId(PktType::S2C_PlayerAutoInc), counters);
}

}  // namespace devserver
