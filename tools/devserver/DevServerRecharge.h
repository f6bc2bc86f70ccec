#pragma once

// The devserver's recharge promotions: first-recharge gifts, the new first-recharge gift, the time-limited
// discount, the beginner timed gifts, the first-charge title, the cumulative spend and the spend ranking,
// over fixtures/recharge.json. A payment reaches a promotion only through these pushes, as on the real
// server; tests call them where the payment would have landed.

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

namespace recharge {

// The goods was paid: its first-recharge gift becomes claimable and the record is pushed to the newest
// connection. False for goods that are not a first-recharge pack or without a role.
bool payFirstRecharge(DevServer& server, const std::string& goods);
// A recharge of that many yuan: the new first-recharge total, the discount's charge value and the charge
// half of every unlocked beginner gift rise and the first-charge title turns claimable; each promotion is
// told.
bool recharge(DevServer& server, std::uint32_t yuan);
// The numbers the next beginner-gift lottery draws (three digits 0 to 9 on the real server).
void setLotteryNumbers(DevServer& server, std::vector<std::uint32_t> numbers);

}  // namespace recharge
}  // namespace devserver
