#pragma once

// The first-recharge messages (`app/ui/firstRecharge/FirstRechargeMsg`): the claim, and the record the server
// pushes unasked.

#include <string>

namespace FirstRechargeMsg {

// Claims the gift of the goods; no reply is awaited (the next record tells).
void sendFRGetRewardEvent(const std::string& goodsName);

void onModuleLoad();

}  // namespace FirstRechargeMsg
