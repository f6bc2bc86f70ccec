#pragma once

// The devserver's vouchers over fixtures/vouchers.json: the voucher goods and discounts, the claimable amount
// (paid out once), and the log with every claim added.

#include <string>

namespace devserver {

class DevServer;

namespace vouchers {

// A voucher payment of that product name landed: the result goes to the newest connection, as the payment
// server would send it. False without a role.
bool pay(DevServer& server, const std::string& productName, const std::string& orderNo);

}  // namespace vouchers
}  // namespace devserver
