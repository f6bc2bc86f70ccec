// The server's one grant and its refusal: every gain of a role (money, items, counters, experience, heroes)
// is kept in its state here and pushed to its client, so that an answer shows what the role then holds. The
// one charge is beside it in DevServerCharge.h; tests/devserver/holdings_source_test.cpp fails on a change of
// money or items made anywhere else.

#include "devserver/DevServer.h"
#include "devserver/DevServerPushes.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

// A role is made with the character template's balances, stacks and counters.
RoleState& DevServer::stateOf(const Character& role) {
    // The guid is noted on every call, for a role already known as well as for one made here, so
    // any caller that asks for a state marks the role as reached.
    reachedRoles_.insert(role.guid);
    auto [found, made] = roles_.try_emplace(role.guid);
    RoleState& state = found->second;
    // Only a guid that `try_emplace` newly inserted takes the template; a known role keeps what it
    // holds, so calling this again never resets a balance.
    if (made) {
        for (const pkt::SC_PlayerMoneyModify& entry : characterTemplate().money.list) {
            state.money[entry.mtype] = entry.change;
        }
        for (const pkt::InventoryItem& item : characterTemplate().items.items) {
            // Adds where the money above assigns: two template stacks of one item, 5 and 7, start
            // the role with 12, while a currency listed twice would keep its last entry.
            state.items[item.defineid] += item.count;
        }
        state.avatarbox = characterTemplate().avatarbox;
        for (const pkt::AutoIncValue& counter : characterTemplate().counters.AutoIncList) {
            if (counter.oritype == CounterKind::stamina) {
                state.stamina = counter.curcount;
            } else if (counter.oritype == CounterKind::energy) {
                state.energy = counter.curcount;
            }
        }
    }
    return state;
}

// Only logs and tells the client; no state changes and nothing is thrown, so the handler must
// itself stop after calling it.
void DevServer::refuse(Session& session, const std::string& text) {
    // A channel the client shows as a tip.
    constexpr std::uint8_t kTipChannel = 0;
    engine::log::info("devserver: refused: {}", text);
    send(session, packetId(PktType::SC_PlayerChatRespone), pkt::SC_PlayerChatRespone{kTipChannel, text, 0});
}

// Takes the stamina cost first, then sorts the rewards by kind in one pass and applies each kind
// afterwards, so that rewards of one kind reach the client as a single push holding their sum.
void DevServer::grant(Session& session, RoleState& state, std::uint32_t staminaSpent,
                      const std::vector<DungeonReward>& rewards, double coins) {
    ++grantsMade_;
    if (staminaSpent > 0) {
        // Clamped because the counter is unsigned: with 5 held and 8 spent it ends at 0 instead of
        // wrapping to a huge number. Whether the role can afford the cost is for the caller to
        // check.
        state.stamina -= std::min(state.stamina, staminaSpent);
        pushCounter(*this, session, RewardType::stamina, state.stamina);
    }
    // Summed by type: rewards of 50 and 30 in one currency go out as one change of 80.
    std::map<std::uint32_t, double> money;
    if (coins > 0) {
        money[RewardType::bind] += coins;
    }
    std::map<std::uint32_t, std::uint32_t> changedItems;
    std::uint32_t stamina = 0;
    std::uint32_t energy = 0;
    std::uint32_t exp = 0;
    std::vector<std::uint32_t> heroes;
    for (const DungeonReward& reward : rewards) {
        // Type numbers from `unbind` upward all count as money, so the branches below see only
        // smaller ones.
        if (reward.rewardType >= RewardType::unbind) {
            money[reward.rewardType] += reward.count;
        } else if (reward.rewardType == RewardType::commodity) {
            // Keeps the new total, not the gain. With 10 held, rewards of 3 and then 2 of one item
            // leave 13, then 15, and the client gets one row saying 15.
            changedItems[reward.defineId] = state.items[reward.defineId] += reward.count;
        } else if (reward.rewardType == RewardType::stamina) {
            stamina += reward.count;
        } else if (reward.rewardType == RewardType::jingli) {
            energy += reward.count;
        } else if (reward.rewardType == RewardType::exp) {
            exp += reward.count;
        } else if (reward.rewardType == RewardType::partner && roleOf(session) != nullptr) {
            // One list entry per copy, since each hero gets a record of its own. Without a
            // character on the session the reward falls through to the log line below.
            heroes.insert(heroes.end(), reward.count, reward.defineId);
        } else {
            engine::log::info("devserver: reward type {} ({}) is not kept by this server", reward.rewardType,
                              reward.defineId);
        }
    }
    for (const auto& [type, change] : money) {
        state.money[type] += change;
        // Money is pushed as the change, unlike items and counters, which are pushed as the total
        // now held.
        send(session, packetId(PktType::S2C_PlayerMoneyModify), pkt::SC_PlayerMoneyModify{type, change});
    }
    if (!changedItems.empty()) {
        pkt::SC_InventoryList items;
        items.operate = "updateone";
        for (const auto& [defineid, count] : changedItems) {
            items.items.push_back({defineid, count, 0});
        }
        send(session, packetId(PktType::S2C_InventoryList), items);
    }
    if (stamina > 0) {
        state.stamina += stamina;
        pushCounter(*this, session, RewardType::stamina, state.stamina);
    }
    if (energy > 0) {
        state.energy += energy;
        pushCounter(*this, session, RewardType::jingli, state.energy);
    }
    if (!heroes.empty()) {
        // The list is filled only when `roleOf` gave a character, which this dereference relies
        // on.
        const Character& role = *roleOf(session);
        std::map<std::string, pkt::InventoryPartner>& owned = growthHeroesOf(role);
        pkt::SC_InventoryPartnerList added{"updateone", {}};
        for (const std::uint32_t defineid : heroes) {
            pkt::InventoryPartner hero{};
            hero.defineid = defineid;
            hero.level = 1;
            hero.tmlevel = 1;
            // The empty uuid forces the first pass; after that the serial climbs until the uuid is
            // free. A role with 2 heroes tries "-got-3" first, and the next hero of the same grant
            // starts at 4 because `owned` has grown.
            for (std::size_t serial = owned.size() + 1; hero.uuid.empty() || owned.contains(hero.uuid);
                 ++serial) {
                hero.uuid = role.guid + "-got-" + std::to_string(serial);
            }
            owned.emplace(hero.uuid, hero);
            added.items.push_back(hero);
        }
        send(session, packetId(PktType::S2C_InventoryPartnerList), added);
    }
    // Comes last, when the gains above are already in the state and pushed. Experience for a
    // session without a character is dropped.
    if (Character* role = exp > 0 ? roleOf(session) : nullptr) {
        gainExperience(session, *role, exp);
    }
}

}  // namespace devserver
