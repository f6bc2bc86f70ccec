#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/LoginModule/
// The login's own messages: the login, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(SC_PlayerNumericAttr, ServerToClient, 649, (std::uint32_t, Enum), (std::uint32_t, Value));

// Login ban notice.
HG_MESSAGE(SC_ForbidLogin, ServerToClient, 653, (std::string, TipMsg));

// Account notices.
HG_MESSAGE(SC_OtherClientLogin, ServerToClient, 668);
HG_MESSAGE(S2C_DravikCDKey, ServerToClient, 669, (std::uint32_t, ErrorCode), (std::string, ErrorMsg),
           (std::string, URL));

// Initial player data and heartbeat.
HG_MESSAGE(S2C_InitData, ServerToClient, 561, (std::string, guid), (std::string, name),
           (std::uint32_t, level), (std::uint8_t, job), (std::uint32_t, ostime), (std::uint8_t, gmcommand),
           (std::uint8_t, guide), (std::uint32_t, avatarbox), (std::uint32_t, specialavatar),
           (std::uint32_t, starttime));
HG_MESSAGE(S2C_EnterMain, ServerToClient, 562, (std::uint32_t, icon), (std::uint32_t, createtime));
HG_MESSAGE(SC_VipLevelAnsEnterGame, ServerToClient, 572, (std::uint32_t, level), (std::uint32_t, chargelevel),
           (std::uint32_t, itemlvl), (std::uint32_t, itemtime), (std::uint32_t, curnum),
           (std::uint32_t, allnum), (std::uint32_t, nextnum));
HG_MESSAGE(SC_PlayerChatRespone, ServerToClient, 573, (std::uint8_t, channel), (std::string, msg),
           (std::uint8_t, from));

HG_MESSAGE(SC_SensittiveWordRet, ServerToClient, 996, (std::string, msg));

// Invitation code.
HG_MESSAGE(SC_SendCodeAndKey, ServerToClient, 711, (std::string, msg), (std::vector<std::string>, http),
           (std::string, officialhttp), (std::string, code), (std::string, key), (std::uint32_t, icon),
           (std::string, encdesc), (std::vector<OneReward>, enclist));

using LoginPacketSchemas = SchemaList<SC_PlayerNumericAttr, SC_ForbidLogin, SC_OtherClientLogin,
                                      S2C_DravikCDKey, S2C_InitData, S2C_EnterMain, SC_VipLevelAnsEnterGame,
                                      SC_PlayerChatRespone, SC_SensittiveWordRet, SC_SendCodeAndKey>;

}  // namespace pkt
