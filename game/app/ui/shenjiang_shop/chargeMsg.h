#pragma once

// Payments: the recharge goods request, the start of one goods' payment in the way of the edition, the order
// request and its answer handed to the SDK, and the charge answers of the server.

#include "app/public/CommonPacketRecharge.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

// Makes the goods the pending order, in place of any order still awaiting its answer, and asks the server
// for an order.
void requestOrderSerial(const pkt::ChargeGoods& goods);

namespace chargeMsg {

// The channel code of the goods query (`mcode`) and of the order request (`channelId`).
std::string goodsQueryCode();
std::string orderChannelId();
// The order request text for the goods, carrying the nonce its answer must return as `order`.
std::string orderRequestText(const pkt::ChargeGoods& goods, const std::string& nonce);
// Whether a payment page address may open: https, and a host listed in the deployment settings.
bool isPaymentPageAllowed(const std::string& address);

// The own-channel order request text of a payment way (1 to 4), with its `dataJson` when the way has one
// (`requestOfficialOrder` sends it).
std::string officialOrderText(const pkt::ChargeGoods& goods, int payWay,
                              const std::optional<nlohmann::json>& dataJson, const std::string& nonce);

// The payment of a goods outside the desktop build's own road, in the way of the edition: an App Store
// purchase, the official charge window (`openOfficial` opens it) or an order request. The goods becomes the
// pending order in place of any older one.
void payByEdition(const pkt::ChargeGoods& goods,
                  const std::function<void(const pkt::ChargeGoods&)>& openOfficial);

// The goods now being paid, if any.
std::optional<pkt::ChargeGoods> pendingGoods();
// The nonce an order request for the pending goods carries (the official charge window's requests too);
// empty when nothing is pending.
std::string pendingNonce();
void clearPending();

void onModuleLoad();

}  // namespace chargeMsg
