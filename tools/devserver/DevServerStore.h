#pragma once

// The devserver's store and recharge: the payment orders it makes for the order texts of the login side, and
// the payment's pushes as a test makes them.

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

class DevServer;

namespace store {

// The order the server created for an order request: its `order` (the request's nonce), the product and the
// server's serial.
struct CreatedOrder {
    std::string order;
    std::string goods;
    std::string serial;
};

// The last order created; nothing before the first request.
std::optional<CreatedOrder> lastOrder(DevServer& server);
// The payment of a product is done: `SC_ChargeOk` with its record (first-recharge bonus used) and the last
// order's serial. False without a game connection or goods.
bool pushChargeOk(DevServer& server, const std::string& product);
// An App Store receipt's validation answer; false without a connection.
bool pushChargeAns(DevServer& server, const std::string& orderId, std::uint8_t ok);

}  // namespace store
}  // namespace devserver
