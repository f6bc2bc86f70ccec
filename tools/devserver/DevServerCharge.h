#pragma once

// The devserver's payments: a price taken from the role's balance or bag, its client told of the change.
// Header only, so that the server's unit batches stay as they are.

#include "devserver/DevServer.h"

#include "app/public/BagPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Log.h"

#include <cstdint>
#include <map>
#include <vector>

namespace devserver::charge {

// Reward (money) types of the payments.
inline constexpr std::uint32_t kCoupons = RewardType::unbind;
inline constexpr std::uint32_t kDiamonds = RewardType::liquan;

// What the role holds of a money type or an item; looked up, so that asking leaves no empty entry behind.
inline double balanceOf(const RoleState& state, std::uint32_t moneyType) {
    const auto found = state.money.find(moneyType);
    return found == state.money.end() ? 0 : found->second;
}
inline std::uint32_t stackOf(const RoleState& state, std::uint32_t id) {
    const auto found = state.items.find(id);
    return found == state.items.end() ? 0 : found->second;
}

// Takes the amount from the role on the session and pushes the change; false, with nothing taken, without a
// role or when the balance is short. An amount of 0 or below is free.
inline bool pay(DevServer& server, Session& session, std::uint32_t moneyType, double amount) {
    RoleState* state = server.roleState(session);
    if (state == nullptr) {
        return false;
    }
    if (amount <= 0) {
        return true;
    }
    // Looked up, not indexed: a refused price leaves no empty balance behind in the role.
    const auto balance = state->money.find(moneyType);
    if (balance == state->money.end() || balance->second < amount) {
        return false;
    }
    balance->second -= amount;
    server.send(session, packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{moneyType, -amount});
    return true;
}

// What a list of costs comes to, `times` over, by money type and by item; `payable` is false when a cost is
// of a kind the server keeps no balance of.
struct Due {
    std::map<std::uint32_t, double> money;
    std::map<std::uint32_t, std::uint64_t> items;
    bool payable = true;
};

inline Due dueOf(const std::vector<pkt::OneReward>& costs, std::uint32_t times) {
    Due due;
    for (const pkt::OneReward& cost : costs) {
        const std::uint64_t amount = std::uint64_t{cost.count} * times;
        if (cost.RewardType == RewardType::commodity) {
            due.items[cost.defineid] += amount;
        } else if (cost.RewardType >= RewardType::unbind) {
            due.money[cost.RewardType] += static_cast<double>(amount);
        } else if (amount > 0) {
            engine::log::info("devserver: a price of reward type {} cannot be paid here", cost.RewardType);
            due.payable = false;
        }
    }
    return due;
}

// The role holds every cost `times` over (looked up, so that asking leaves no empty entry behind).
inline bool holds(const RoleState& state, const Due& due) {
    const auto isShort = [](const auto& held, const auto& wanted) {
        for (const auto& [key, amount] : wanted) {
            const auto found = held.find(key);
            if (amount > 0 && (found == held.end() || found->second < amount)) {
                return true;
            }
        }
        return false;
    };
    return due.payable && !isShort(state.money, due.money) && !isShort(state.items, due.items);
}
inline bool holds(const RoleState& state, const std::vector<pkt::OneReward>& costs, std::uint32_t times = 1) {
    return holds(state, dueOf(costs, times));
}

// Takes what is due and adds the made stacks in one change of the bag, which the client hears of as one
// item list; false, with nothing taken or made, without a role or when the role does not hold it all.
inline bool settle(DevServer& server, Session& session, const Due& due,
                   const std::map<std::uint32_t, std::uint32_t>& made) {
    RoleState* state = server.roleState(session);
    if (state == nullptr || !holds(*state, due)) {
        return false;
    }
    for (const auto& [type, amount] : due.money) {
        pay(server, session, type, amount);
    }
    std::map<std::uint32_t, std::uint32_t> changed;
    for (const auto& [id, amount] : due.items) {
        if (amount > 0) {
            changed[id] = state->items[id] -= static_cast<std::uint32_t>(amount);
        }
    }
    for (const auto& [id, count] : made) {
        changed[id] = state->items[id] += count;
    }
    pkt::SC_InventoryList list{"updateone", {}};
    for (const auto& [id, held] : changed) {
        list.items.push_back({id, held, 0});
        // The client drops a stack at 0; so does the role.
        if (held == 0) {
            state->items.erase(id);
        }
    }
    if (!list.items.empty()) {
        server.send(session, packetId(PktType::S2C_InventoryList), list);
    }
    return true;
}

// Takes every cost `times` over, money and bag items alike, and pushes the changes; false, with nothing
// taken, without a role, when one cost is short, or when a cost is of a kind the server keeps no balance of.
inline bool payAll(DevServer& server, Session& session, const std::vector<pkt::OneReward>& costs,
                   std::uint32_t times = 1) {
    return settle(server, session, dueOf(costs, times), {});
}

// A compose or a swap: the costs are taken and the made stacks given in one change of the bag (one item list
// for both, as the client shows an exchange); false, with nothing taken or made, when a cost is short.
inline bool exchange(DevServer& server, Session& session, const std::vector<pkt::OneReward>& costs,
                     const std::map<std::uint32_t, std::uint32_t>& made) {
    return settle(server, session, dueOf(costs, 1), made);
}

}  // namespace devserver::charge
