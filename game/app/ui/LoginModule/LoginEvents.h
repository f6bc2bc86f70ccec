#pragma once

// The login road's and the main messages' notices to the login, avatar and rename windows.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginPack.h"
#include "app/ui/MsgBoxMgr/MsgBoxEvents.h"

#include <string>

HG_EVENT(LOGIN_RANDOM_NAME, (std::string, name));
// The account conversion's reply.
HG_EVENT(RECV_NEWWORLDSUMMONING_WELCOME, (pkt::SC_Convert, reply));
// The migration codes, line breaks restored.
HG_EVENT(RECV_NEWWORLDSUMMONING_IVAITING, (pkt::SC_SendCodeAndKey, reply));
// The quiz's broadcast text.
HG_EVENT(ANSWER_BROADCAST, (std::string, text));
HG_EVENT(DAIJINQUAN_DATA_LIST, (pkt::SC_DJQList, reply));
HG_EVENT(GET_HEAD_STATE, (pkt::SC_AvatarListRet, reply));
HG_EVENT(SET_HEAD_STATE, (pkt::SC_ChangeAvatarRet, reply));
HG_EVENT(SELECT_HEAD, (pkt::S2C_ChangeAvatarBox, reply));
