#pragma once

// The handlers that fill the player state from the main messages, for the player module itself. Readers
// include PlayerRecords.h; the handlers other features call (the lineup's main hero, the VIP reply) are in
// LoginModule.h.

#include "app/public/LoginPlayerPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/LoginModule/LoginModule.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace pkt {
struct SC_PlayerMoney;
struct SC_PlayerAutoInc;
}  // namespace pkt

namespace PlayerDataHandlers {

// Takes rows 1-3 of `partnerautoinc`; a missing table or row is logged and leaves the counter unset.
void init();

void parseMoney(const pkt::SC_PlayerMoney& msg);
// The balance a money message may leave: held at ±2^53 with a logged line, nothing for a NaN.
std::optional<double> keptBalance(std::int64_t moneyType, double balance);
// A counter of a kind outside the three is logged and skipped; the others of the list still apply.
void parseAutoIn(const pkt::SC_PlayerAutoInc& msg);
void parseVIP(const VipRecord& record);
// The initial player data's clock: `ostime` and the offset to the device clock at receipt.
void onInitData(std::int64_t serverTime, std::int64_t deviceNow);

}  // namespace PlayerDataHandlers
