#pragma once

// The hero growth tabs' requests: the soul spirit and the destiny (the training's are the inventory's).
// Their replies are handled by the tabs' own modules.

#include <string>

void Send_CS_HunLingUp(const std::string& heroUuid, int type);
void Send_CS_HunLingInit(const std::string& heroUuid);

// One destiny attempt. No reply id: an attempt shows no waiting layer.
void sendTianming(const std::string& heroUuid);
