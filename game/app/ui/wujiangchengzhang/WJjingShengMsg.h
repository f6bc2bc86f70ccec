#pragma once

// The promotion-talent requests: a talent upgrade, a reset price request and the reset confirmation. Each
// awaits its reply behind the waiting layer; the server sends the hero's new record before it answers.

#include <string>

namespace WJjingShengMsg {

void sendTalentUprade(const std::string& heroUuid, int position);  // (sic)
void sendTalentReset(const std::string& heroUuid);
void sendTalentResetComfirm(const std::string& heroUuid);  // (sic)

// The tip of a refused upgrade code; "" for codes without one.
std::string upgradeRefusalText(int err);

void onModuleLoad();

}  // namespace WJjingShengMsg
