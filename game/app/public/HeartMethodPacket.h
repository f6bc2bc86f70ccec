/*
 * Declares the requests and answers for changing, levelling, activating and clearing heart
 * methods, and gathers them into one schema list. A heart method is named by a string `defineid`,
 * while its types travel as numbers or as small records. `HearSystype` and `HeartsystemOnetype`
 * come from the included headers, so changing them affects these messages too.
 */
#pragma once

#include "app/public/CommonPacketNightFair.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/xinfaSystem/
// The heart method's requests and answers: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Heart method.
HG_MESSAGE(CS_HeartSystemMain, ClientToServer, 997, (std::string, defineid));
// Despite the name `threeattr`, the vector type does not hold it to three entries, so check its
// size before indexing.
HG_MESSAGE(CS_HeartSystemChange, ClientToServer, 999, (std::string, defineid),
           (std::vector<HearSystype>, threeattr));
HG_MESSAGE(SC_HeartSystemChangeRet, ServerToClient, 1000, (std::uint8_t, errorcode),
           (std::uint32_t, attrendtime));
HG_MESSAGE(CS_HeartSystemUp, ClientToServer, 1001, (std::string, defineid), (std::uint8_t, leveltype));
// `errorcode` stands after the result fields here, but first in 1000. The trailing underscore in
// `typeid_` is needed because `typeid` is a C++ keyword.
HG_MESSAGE(SC_HeartSystemUpRet, ServerToClient, 1002, (std::uint8_t, leveltype), (std::string, defineid),
           (std::uint32_t, level), (std::uint8_t, errorcode), (std::vector<HearSystype>, typeid_));
HG_MESSAGE(CS_HeartSystemActOpen, ClientToServer, 1003);
HG_SCHEMA(OneHeartSystemType, (std::uint8_t, onetype), (std::uint32_t, acttime));
HG_MESSAGE(SC_HeartSystemActOpenRet, ServerToClient, 1004, (std::vector<OneHeartSystemType>, Allusetype));
HG_MESSAGE(CS_HeartSystemActivation, ClientToServer, 1005, (std::uint32_t, activeid));
// `activeid` has 32 bits while `onetype` in the record above has 8, so storing one in the other
// would turn 300 into 44.
HG_MESSAGE(SC_HeartSystemActivationRet, ServerToClient, 1006, (std::uint8_t, errorcode),
           (std::uint32_t, activeid), (std::uint32_t, acttime));
HG_MESSAGE(SC_ChargeOkHeartSys, ServerToClient, 1007, (std::uint8_t, errorcode),
           (std::vector<HeartsystemOnetype>, buytype));
// `typeid_` is a list of signed 16-bit numbers here, but a list of `HearSystype` records in the
// answer 1009, so the two cannot be assigned to each other.
HG_MESSAGE(CS_HeartSystemClear, ClientToServer, 1008, (std::vector<std::int16_t>, typeid_),
           (std::string, defineid));
HG_MESSAGE(SC_HeartSystemClearRet, ServerToClient, 1009, (std::uint8_t, errorcode),
           (std::vector<HearSystype>, typeid_));
// The type numbers are unsigned here and signed in 1008: a -1 copied from there would read 65535.
HG_SCHEMA(oneHearSysdata, (std::string, defineid), (std::vector<std::uint16_t>, onetypeid));
HG_MESSAGE(SC_HeartSystemAllData, ServerToClient, 1010, (std::vector<oneHearSysdata>, alldata));

using HeartMethodPacketSchemas =
    SchemaList<CS_HeartSystemMain, CS_HeartSystemChange, SC_HeartSystemChangeRet, CS_HeartSystemUp,
               SC_HeartSystemUpRet, CS_HeartSystemActOpen, OneHeartSystemType, SC_HeartSystemActOpenRet,
               CS_HeartSystemActivation, SC_HeartSystemActivationRet, SC_ChargeOkHeartSys,
               CS_HeartSystemClear, SC_HeartSystemClearRet, oneHearSysdata, SC_HeartSystemAllData>;

}  // namespace pkt
