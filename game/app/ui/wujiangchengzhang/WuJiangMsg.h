#pragma once

// The hero growth tabs' requests: the soul spirit, the training and the destiny. Their replies are handled
// by the tabs' own modules.

#include <string>

void Send_CS_HunLingUp(const std::string& heroUuid, int type);
void Send_CS_HunLingInit(const std::string& heroUuid);

// A training roll of a mode (1-3) repeated times (waits for SC_PartnerPeiyangRandom).
void sendPeiyangRandom(const std::string& heroUuid, int mode, int times);
// Keeps the rolled values (waits for SC_PartnerPeiyangMakesure).
void sendPeiyangMakesure(const std::string& heroUuid);
// One destiny attempt. No reply id: an attempt shows no waiting layer.
void sendTianming(const std::string& heroUuid);
