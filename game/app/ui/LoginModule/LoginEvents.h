#pragma once

// The login road's and the main messages' notices to the login, avatar and rename windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/LoginPacket.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginPack.h"
#include "app/ui/MsgBoxMgr/MsgBoxEvents.h"

#include <string>

HG_EVT(LOGIN_RANDOM_NAME, 30257);
HG_EVENT(LOGIN_RANDOM_NAME, (std::string, name));
// The account conversion's reply.
HG_EVT(RECV_NEWWORLDSUMMONING_WELCOME, 30368);
HG_EVENT(RECV_NEWWORLDSUMMONING_WELCOME, (pkt::SC_Convert, reply));
// The migration codes, line breaks restored.
HG_EVT(RECV_NEWWORLDSUMMONING_IVAITING, 30367);
HG_EVENT(RECV_NEWWORLDSUMMONING_IVAITING, (pkt::SC_SendCodeAndKey, reply));

HG_EVT(NETWORK_RECONNECT, 30306);
HG_EVT(NOTIFY_CHANGEPWD, 30320);
HG_EVT(NOTIFY_CHANGEPWD2, 30321);
HG_EVT(NOTIFY_REGACCOUNT, 30323);
