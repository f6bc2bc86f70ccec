// stand-in: store and recharge
#pragma once

// Stand-in for the recharge requests (the store and recharge feature will own them): the main city screen
// asks for the goods list when it is created, without the waiting layer; other features start the payment of
// one goods with `reCharge`. The goods request's channel code belongs to that feature, so nothing is sent for
// it yet.

#include "app/public/CommonPacketRecharge.h"

void QueryGoods();
// Starts the payment of the goods (a goods of `ShopMgr::chargelist`); null goods are logged and nothing is
// paid. Only the desktop road is here: an order asked for by a "createOrder" message; the other platforms'
// payment roads belong to the recharge feature and are logged as not built.
void reCharge(const pkt::ChargeGoods* goods);
