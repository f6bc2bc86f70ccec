/*
 * Declares records with HG_SCHEMA, which gives them no id, and messages with HG_MESSAGE or
 * HG_ROUTES, which add a direction and a wire id. The records nest: ActivityListItem holds
 * OneReward entries from the core header and is itself used by both the activity and the festival
 * records, so a field changed there alters both trees. Nested types have to be declared above
 * their users. The closing list is kept by hand and feeds CommonPacketSchemas, so a new
 * declaration needs its entry there too.
 */
#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Common module: the activity and festival records and notices several pages share, sign-in, month cards, the
// guide step and the combat-power list. Each page's own messages are in headers of its own.
namespace pkt {

// Activity centre, festival and lucky-draw page data.
HG_SCHEMA(ActivityListItem, (std::uint32_t, no), (std::uint32_t, param), (std::vector<OneReward>, reward),
          (std::uint32_t, show), (std::uint8_t, limit), (std::uint32_t, total), (std::uint32_t, left),
          (std::uint8_t, gettype), (std::uint8_t, exchange), (std::uint32_t, discount));
HG_SCHEMA(ActivityOneItem, (std::uint32_t, id), (std::string, name), (std::uint32_t, icon),
          (std::string, title), (std::string, desc), (std::uint32_t, endtime), (std::uint32_t, encendtime),
          (std::uint32_t, jump), (std::vector<ActivityListItem>, listitem), (std::uint32_t, avttype),
          (std::uint32_t, liststrid), (std::uint8_t, newicon));
// Holds exactly one ActivityListItem, so jump, avttype and liststrid, which ActivityOneItem
// carries once for its whole list, are repeated here and can differ between entries of one tab.
HG_SCHEMA(FestivalListItem, (std::uint32_t, jump), (std::uint32_t, avttype), (std::uint32_t, liststrid),
          (std::uint32_t, rate), (std::uint32_t, id), (ActivityListItem, avtlistitem));
HG_SCHEMA(FestivalOneAvt, (std::uint8_t, tabno), (std::uint32_t, order),
          (std::vector<FestivalListItem>, onelistitem));
// Tab names and tab contents are separate lists, and the schema does not tie their lengths
// together; each FestivalOneAvt carries its own tabno.
HG_SCHEMA(FestivalItem, (std::uint32_t, id), (std::string, name), (std::uint32_t, starttime),
          (std::uint32_t, endtime), (std::uint32_t, desc), (std::vector<std::string>, tabnamelist),
          (std::uint32_t, exchangestart), (std::uint32_t, exchangeend), (std::uint32_t, facepic),
          (std::uint32_t, namepic), (std::vector<FestivalOneAvt>, listitem));
// Arrives under SC_LianChongGetYuLan.
HG_SCHEMA(SC_LianChongYuLanResult, (std::uint32_t, id), (std::uint32_t, no), (std::uint32_t, param),
          (std::uint32_t, rate), (std::vector<OneReward>, reward));
// HG_ROUTES names the id separately because it differs from the type's name.
HG_ROUTES(SC_LianChongYuLanResult, (ServerToClient, SC_LianChongGetYuLan, 607));
HG_MESSAGE(SC_ActivityDataOne, ServerToClient, 610, (ActivityOneItem, activity), (std::uint8_t, flag));

// Sign-in.
HG_SCHEMA(SignOneData, (std::uint8_t, signtype), (std::uint8_t, alreaydtimes), (std::uint8_t, curtimes));
// Same three fields, types and order as SignOneData, sent flat rather than as a nested record.
HG_MESSAGE(CS_SignUp, ClientToServer, 612, (std::uint8_t, signtype), (std::uint8_t, alreaydtimes),
           (std::uint8_t, curtimes));
HG_MESSAGE(SC_SignUpOk, ServerToClient, 614, (std::uint32_t, errorcode), (std::uint8_t, signtype),
           (std::uint8_t, encid));
HG_MESSAGE(CS_ActivityGetEnc, ClientToServer, 624, (std::uint32_t, avtid), (std::uint32_t, no),
           (std::uint32_t, encno), (std::int32_t, num), (std::uint8_t, flag));
// encno is signed here but unsigned in CS_ActivityGetEnc, so the same 32 bits can read as
// 4294967295 there and -1 here.
HG_MESSAGE(SC_ActivityGetEncRet, ServerToClient, 625, (std::uint32_t, avtid), (std::uint32_t, no),
           (std::int32_t, encno), (std::int32_t, num), (std::uint8_t, flag));

// Month cards.
HG_SCHEMA(YueKaZhouKa, (std::uint8_t, left), (std::uint8_t, get), (std::uint8_t, enctype));

// Activity refresh.
HG_MESSAGE(CS_ActivityDataList, ClientToServer, 635, (std::uint32_t, avtid), (std::uint8_t, flag));
HG_MESSAGE(CS_ChangeGuideData, ClientToServer, 647, (std::uint32_t, pos));
// zdl is a double, which holds whole numbers exactly up to 2^53, far past the 4294967295 limit of
// the 32-bit fields; rank stops at 255.
HG_SCHEMA(OneDay7Zdl, (std::uint8_t, rank), (std::string, playerId), (double, zdl), (std::uint32_t, icon),
          (std::string, name), (std::string, faction), (std::uint32_t, level), (std::uint32_t, color));
HG_MESSAGE(SC_TGTryBind, ServerToClient, 659, (std::string, servername), (std::string, playername));

// Every schema of the module, in declaration order.
using CommonPacketActivitySchemas =
    SchemaList<ActivityListItem, ActivityOneItem, FestivalListItem, FestivalOneAvt, FestivalItem,
               SC_LianChongYuLanResult, SC_ActivityDataOne, SignOneData, CS_SignUp, SC_SignUpOk,
               CS_ActivityGetEnc, SC_ActivityGetEncRet, YueKaZhouKa, CS_ActivityDataList, CS_ChangeGuideData,
               OneDay7Zdl, SC_TGTryBind>;

}  // namespace pkt
