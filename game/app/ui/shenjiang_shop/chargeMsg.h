// stand-in: store and recharge
#pragma once

// Stand-in for the recharge goods request (the store and recharge feature will own it): the main city
// screen asks for the goods list when it is created, without the waiting layer. The request's channel code
// belongs to that feature, so nothing is sent yet.
void QueryGoods();
