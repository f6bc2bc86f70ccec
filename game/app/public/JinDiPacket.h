/*
 * Declares the messages and nested records that open a training land, act on it, collect from it
 * and list friends. Each message fixes its direction and numeric id at its declaration, while a
 * record has neither and travels inside a message's list. Control runs from the land list to a
 * single land and then to requests that name it by landid. Several answers echo landid and others
 * carry nothing, so the asking side has to remember what it requested. The closing schema list
 * names the records as well as the messages, so a new type needs a declaration and an entry there.
 */
#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"
#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/jindixiulian/
// The forbidden-land training's messages: the training windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// game-mode module (`WanFaPackets`).
namespace pkt {

// The server type has the lower id here, 1259 against 1260 for the request, so an id's parity or
// order does not tell the direction.
HG_MESSAGE(SC_OpenJdxl, ServerToClient, 1259, (std::uint32_t, friendtimes), (std::uint8_t, openui),
           (std::vector<LandInfo>, landlist), (std::uint32_t, totaltime), (std::uint8_t, times));
// targetid is text, like the guid fields further down, while a land is addressed by number.
HG_MESSAGE(CS_OpenJdxl, ClientToServer, 1260, (std::string, targetid));
HG_MESSAGE(CS_OpenJdxlLand, ClientToServer, 1261, (std::string, targetid), (std::uint32_t, landid));
// A nested record with no direction or id of its own; SC_OpenJdxlLand carries it in eventlist. Its
// id is signed while defineid and num are not, and rate is a double, so it can hold a fraction.
HG_SCHEMA(JDXL_Eevent, (std::uint32_t, time), (std::int32_t, id), (std::string, playername),
          (std::uint32_t, bdevent), (std::uint32_t, defineid), (std::uint32_t, num), (double, rate),
          (std::uint8_t, istequan));
// landid is one byte here and 32 bits in CS_OpenJdxlLand, so 0 to 255 is the range both can hold.
// lefttime and nexttime are signed and can go below zero; totaltime cannot. targetid is not
// echoed, so the asker keeps track of whose land it opened.
HG_MESSAGE(SC_OpenJdxlLand, ServerToClient, 1262, (std::uint8_t, landid), (std::int32_t, lefttime),
           (std::int32_t, nexttime), (std::vector<JDXL_Eevent>, eventlist), (std::uint8_t, bd),
           (std::uint32_t, wjdefineid), (std::uint8_t, timetype), (std::string, guid),
           (std::uint8_t, tplevel), (std::uint32_t, totaltime), (std::uint8_t, fslevel),
           (std::uint8_t, jinjiang));
HG_MESSAGE(CS_JdsdTime, ClientToServer, 1263, (std::string, targetid), (std::uint32_t, landid));
// Echoes landid at the request's full width, so the result can be matched to its land without
// narrowing.
HG_MESSAGE(SC_JdsdTime, ServerToClient, 1264, (std::uint8_t, errorcode), (std::uint32_t, landid));
HG_MESSAGE(CS_ZhenYaBaoDao, ClientToServer, 1265, (std::string, targetid), (std::uint8_t, landid));
// Carries neither landid nor an error code; the land concerned is known only from the request.
HG_MESSAGE(SC_ZhenYaBaoDao, ServerToClient, 1266, (std::uint32_t, unbind));
// Declared ahead of SC_XiuLianPartnerList, which uses it as its list element.
HG_SCHEMA(XiuLianRecord, (std::string, guid), (std::uint32_t, defineid));
HG_MESSAGE(SC_XiuLianPartnerList, ServerToClient, 1267, (std::vector<XiuLianRecord>, partnerlist));
// xltype and timetype are independent bytes, so swapping them still compiles. timetype has the
// same name and width in SC_OpenJdxlLand.
HG_MESSAGE(CS_JinDiXiuLian, ClientToServer, 1268, (std::uint8_t, landid), (std::uint8_t, xltype),
           (std::uint8_t, timetype), (std::string, guid));
HG_MESSAGE(CS_GetJinDiEnc, ClientToServer, 1269, (std::uint8_t, landid));
HG_MESSAGE(CS_GainJinDi, ClientToServer, 1270, (std::uint8_t, landid));
// The landid echo is the whole answer, with no error code beside it.
HG_MESSAGE(SC_GainJinDi, ServerToClient, 1271, (std::uint8_t, landid));
HG_MESSAGE(CS_JdxlShowAllEnc, ClientToServer, 1272);
HG_MESSAGE(SC_JdxlShowAllEnc, ServerToClient, 1273, (std::vector<OneReward>, enclist));
HG_MESSAGE(CS_JdxlGetAllEnc, ClientToServer, 1274);
// landlist holds bare land numbers here, whereas the field of the same name in SC_OpenJdxl holds
// LandInfo records.
HG_MESSAGE(SC_JdxlGetAllEnc, ServerToClient, 1275, (std::vector<std::uint8_t>, landlist));
HG_MESSAGE(SC_JdxlYiJiXiuLian, ServerToClient, 1276);
// Has the same recordlist layout as CS_JdxlSaveReocrd, so only the message type and its id tell
// the two requests apart.
HG_MESSAGE(CS_JdxlYiJiXiuLian, ClientToServer, 1277, (std::vector<LandRecord>, recordlist));
HG_MESSAGE(CS_JdxlSaveReocrd, ClientToServer, 1278, (std::vector<LandRecord>, recordlist));
// Has no fields: its arrival is the whole answer, and the records stay as the sender last held
// them.
HG_MESSAGE(SC_JdxlSaveReocrd, ServerToClient, 1279);

// Forbidden-land training: friends.
HG_MESSAGE(CS_OpenFriendList, ClientToServer, 1335);
// offlinetime is the one signed field, so it alone can carry a negative value.
HG_SCHEMA(OneFriend, (std::string, guid), (std::string, name), (std::uint32_t, level), (std::uint8_t, vip),
          (std::uint8_t, color), (std::uint8_t, job), (std::uint8_t, total), (std::uint8_t, xiulian),
          (std::uint8_t, bdnum), (std::int32_t, offlinetime), (std::uint32_t, avatarbox),
          (std::uint32_t, avatar));
HG_MESSAGE(SC_OpenFriendList, ServerToClient, 1336, (std::vector<OneFriend>, friendlandlist));

// Forbidden-land training: skills.
HG_MESSAGE(CS_JdxlSkillUpgrade, ClientToServer, 1337, (std::uint8_t, landid));
// Returns the land together with a level, so one land's display can be updated without reopening
// it.
HG_MESSAGE(SC_JdxlSkillUpgrade, ServerToClient, 1338, (std::uint8_t, landid), (std::uint8_t, level));

using JinDiPacketSchemas =
    SchemaList<SC_OpenJdxl, CS_OpenJdxl, CS_OpenJdxlLand, JDXL_Eevent, SC_OpenJdxlLand, CS_JdsdTime,
               SC_JdsdTime, CS_ZhenYaBaoDao, SC_ZhenYaBaoDao, XiuLianRecord, SC_XiuLianPartnerList,
               CS_JinDiXiuLian, CS_GetJinDiEnc, CS_GainJinDi, SC_GainJinDi, CS_JdxlShowAllEnc,
               SC_JdxlShowAllEnc, CS_JdxlGetAllEnc, SC_JdxlGetAllEnc, SC_JdxlYiJiXiuLian, CS_JdxlYiJiXiuLian,
               CS_JdxlSaveReocrd, SC_JdxlSaveReocrd, CS_OpenFriendList, OneFriend, SC_OpenFriendList,
               CS_JdxlSkillUpgrade, SC_JdxlSkillUpgrade>;

}  // namespace pkt
