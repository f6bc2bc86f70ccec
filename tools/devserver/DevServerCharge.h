#pragma once

// The devserver's payments for the challenge dungeons: a price taken from the role's balance, its client
// told of the change. Header only, so that the server's unit batches stay as they are.

#include "devserver/DevServer.h"

#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/enum/RewardEnums.h"

#include <cstdint>

namespace devserver::charge {

// Reward (money) types of the payments.
inline constexpr std::uint32_t kCoupons = RewardType::unbind;
inline constexpr std::uint32_t kDiamonds = RewardType::liquan;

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
    double& balance = state->money[moneyType];
    if (balance < amount) {
        return false;
    }
    balance -= amount;
    server.send(session, packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{moneyType, -amount});
    return true;
}

}  // namespace devserver::charge
