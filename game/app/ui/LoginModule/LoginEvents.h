#pragma once

// The login road's and the main messages' notices to the login, avatar and rename windows.

#include "app/global/EventPayload.h"
#include "app/public/LoginPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginPack.h"
#include "app/ui/MsgBoxMgr/MsgBoxEvents.h"

#include <string>

HG_EVENT(LOGIN_RANDOM_NAME, (std::string, name));
// The account conversion's reply.
HG_EVENT(RECV_NEWWORLDSUMMONING_WELCOME, (pkt::SC_Convert, reply));
// The migration codes, line breaks restored.
HG_EVENT(RECV_NEWWORLDSUMMONING_IVAITING, (pkt::SC_SendCodeAndKey, reply));
