/*
 * Defines the mystery well exchanges, ids 798 to 821, in which a request has an even id and its
 * answer the next odd one. A player opens the well, then plants, gains and unlocks by a one-byte
 * crystal id. Watering and stealing take two steps: a first exchange returns another player's id
 * and crystals, and a second request sends that id back with the chosen crystal. Apart from
 * SC_YHZJ_Log, the answers begin with an errorcode.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/mystery/
// The mystery well's messages: the mystery-realm windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Mystery well.
HG_MESSAGE(CS_YHZJ_OpenDlg, ClientToServer, 798);
// Shared by the player's own well and by the answers to GoWater, GoSteal and LogSteal, so a change
// here reaches all four lists.
HG_SCHEMA(OneCrystal, (std::uint8_t, id), (std::uint8_t, state), (std::int32_t, oktime), (std::uint8_t, type),
          (std::uint8_t, issteal));
HG_MESSAGE(SC_YHZJ_OpenDlg, ServerToClient, 799, (std::uint8_t, errorcode), (std::int32_t, yhzjscore),
           (std::int32_t, plantscore), (std::int32_t, highsortno), (std::int32_t, normalsortno),
           (std::int32_t, endtime), (std::int32_t, encendtime), (std::int32_t, crystalcount),
           (std::int32_t, watercount), (std::int32_t, watertime), (std::vector<OneCrystal>, CrystalList),
           (std::int32_t, invadecost), (std::uint8_t, getenc));
HG_MESSAGE(CS_YHZJ_Plant, ClientToServer, 800, (std::uint8_t, id));
// The request names only the crystal id; type and oktime are first learned from this answer, so
// the client cannot fill them in beforehand.
HG_MESSAGE(SC_YHZJ_Plant, ServerToClient, 801, (std::uint8_t, errorcode), (std::int32_t, plantscore),
           (std::uint8_t, id), (std::int32_t, oktime), (std::uint8_t, type));
HG_MESSAGE(CS_YHZJ_Gain, ClientToServer, 802, (std::uint8_t, id));
HG_MESSAGE(SC_YHZJ_Gain, ServerToClient, 803, (std::uint8_t, errorcode), (std::uint8_t, id),
           (std::int32_t, yhzjscore));
HG_MESSAGE(CS_YHZJ_Unlock, ClientToServer, 804, (std::uint8_t, id), (std::uint8_t, unlocktype));
// No state or oktime is returned, only the id and plantscore, so the client has to update the
// OneCrystal entry itself.
HG_MESSAGE(SC_YHZJ_Unlock, ServerToClient, 805, (std::uint8_t, errorcode), (std::uint8_t, id),
           (std::int32_t, plantscore));
HG_MESSAGE(CS_YHZJ_OpenWaterDlg, ClientToServer, 806);
HG_SCHEMA(OneWaterPlayer, (std::string, playername), (std::string, playerid), (std::uint8_t, canwater));
HG_MESSAGE(SC_YHZJ_OpenWaterDlg, ServerToClient, 807, (std::uint8_t, errorcode),
           (std::vector<OneWaterPlayer>, WaterPlayerList));
HG_MESSAGE(CS_YHZJ_GoWater, ClientToServer, 808, (std::string, playerid));
HG_MESSAGE(SC_YHZJ_GoWater, ServerToClient, 809, (std::uint8_t, errorcode),
           (std::vector<OneCrystal>, CrystalList), (std::string, playerid), (std::string, playername));
HG_MESSAGE(CS_YHZJ_DoWater, ClientToServer, 810, (std::string, targetid), (std::uint8_t, id));
// Neither the target nor the crystal id comes back, so the client must remember which crystal it
// watered.
HG_MESSAGE(SC_YHZJ_DoWater, ServerToClient, 811, (std::uint8_t, errorcode), (std::int32_t, watertime));
// No target is sent: the server picks one and names it in the answer, and that targetid is then
// needed for CS_YHZJ_DoSteal.
HG_MESSAGE(CS_YHZJ_GoSteal, ClientToServer, 812);
HG_MESSAGE(SC_YHZJ_GoSteal, ServerToClient, 813, (std::uint8_t, errorcode), (std::string, targetid),
           (std::string, targetname), (std::vector<OneCrystal>, CrystalList));
// A targetid looks the same whether it came from GoSteal or LogSteal, so islog is the only field
// that can tell such requests apart.
HG_MESSAGE(CS_YHZJ_DoSteal, ClientToServer, 814, (std::string, targetid), (std::uint8_t, id),
           (std::uint8_t, islog));
HG_MESSAGE(SC_YHZJ_DoSteal, ServerToClient, 815, (std::uint8_t, errorcode), (std::int32_t, getscore));
HG_MESSAGE(CS_YHZJ_Log, ClientToServer, 816);
HG_SCHEMA(OneLogPlayer, (std::uint8_t, logtype), (std::string, playerid), (std::string, playername),
          (std::int32_t, date));
HG_MESSAGE(SC_YHZJ_Log, ServerToClient, 817, (std::vector<OneLogPlayer>, LogPlayerList));
// Takes a playerid, such as one from a OneLogPlayer entry, where GoSteal takes none; the answer
// has the same fields as SC_YHZJ_GoSteal.
HG_MESSAGE(CS_YHZJ_LogSteal, ClientToServer, 818, (std::string, playerid));
HG_MESSAGE(SC_YHZJ_LogSteal, ServerToClient, 819, (std::uint8_t, errorcode), (std::string, targetid),
           (std::string, targetname), (std::vector<OneCrystal>, CrystalList));
// This id is 32 bits wide, unlike the one-byte crystal ids above, so it should not be narrowed to
// their type.
HG_MESSAGE(CS_YHZJ_Buy, ClientToServer, 820, (std::int32_t, id), (std::int32_t, num));
HG_MESSAGE(SC_YHZJ_Buy, ServerToClient, 821, (std::uint8_t, errorcode), (std::int32_t, crystalcount));

using MysteryWellPacketSchemas =
    SchemaList<CS_YHZJ_OpenDlg, OneCrystal, SC_YHZJ_OpenDlg, CS_YHZJ_Plant, SC_YHZJ_Plant, CS_YHZJ_Gain,
               SC_YHZJ_Gain, CS_YHZJ_Unlock, SC_YHZJ_Unlock, CS_YHZJ_OpenWaterDlg, OneWaterPlayer,
               SC_YHZJ_OpenWaterDlg, CS_YHZJ_GoWater, SC_YHZJ_GoWater, CS_YHZJ_DoWater, SC_YHZJ_DoWater,
               CS_YHZJ_GoSteal, SC_YHZJ_GoSteal, CS_YHZJ_DoSteal, SC_YHZJ_DoSteal, CS_YHZJ_Log, OneLogPlayer,
               SC_YHZJ_Log, CS_YHZJ_LogSteal, SC_YHZJ_LogSteal, CS_YHZJ_Buy, SC_YHZJ_Buy>;

}  // namespace pkt
