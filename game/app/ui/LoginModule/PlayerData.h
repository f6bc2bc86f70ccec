#pragma once

// The handlers that fill the player state: the main messages, the lineup's main hero and the VIP reply.
// Readers include PlayerRecords.h; only the senders and the code that starts the state include this.

#include "app/public/player/PlayerRecords.h"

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
// A counter of a kind outside the three is logged and skipped; the others of the list still apply.
void parseAutoIn(const pkt::SC_PlayerAutoInc& msg);
void parseVIP(const VipRecord& record);
void onRecvVipData(const VipRecord& record);
void parseBaseInfo();
// The initial player data's clock: `ostime` and the offset to the device clock at receipt.
void onInitData(std::int64_t serverTime, std::int64_t deviceNow);

// `getMainPartner` of the lineup store (its subsystem sets it; nothing before the lineup is known).
std::function<std::optional<MainPartnerInfo>()>& mainPartnerSource();

}  // namespace PlayerDataHandlers
