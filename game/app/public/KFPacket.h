/*
 * Defines mostly plain records for fighters, ranking rows and players, plus one server message and
 * one client message. Records that hold another by value come after it: a fighter contains its
 * properties, and a target contains a player. The ranking rows look alike but differ in fields and
 * widths, so one cannot stand in for another.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Cross-server: the fighter and ranking records nested by the team battle and the mystery-realm top list, the
// battle answer and the player look-up. Its server-to-server layouts are not declared: the client never uses
// them. The contest windows' own messages are in CrossServerPacket.h.
namespace pkt {

// KFFighter holds this by value, so it has to be complete before that declaration. Hit points and
// most combat figures are doubles, which keep whole numbers exact up to 2^53, while anger and its
// maximum are bytes limited to 255.
HG_SCHEMA(KFFighterProp, (std::uint32_t, pos), (std::uint8_t, camp), (std::uint8_t, tmlevel),
          (std::uint32_t, defineid), (std::uint8_t, quality), (double, maxhp), (double, hp),
          (std::uint8_t, maxanger), (std::uint8_t, anger), (double, atk), (double, def), (double, mdef),
          (double, hit), (double, dodge), (double, crichance), (double, anticrichance), (double, damadd),
          (double, damsub), (double, hurtadd), (double, hurtsub), (double, damaddshan), (double, damadde),
          (double, damaddzhongli), (double, damaddshou), (std::uint8_t, addanger), (std::uint8_t, occupation),
          (std::uint8_t, tplevel), (std::uint32_t, updressid), (double, pvpdamadd), (double, pvpdamsub),
          (std::uint32_t, battlebase), (std::uint32_t, jinjiang), (std::uint32_t, wing),
          (std::uint8_t, fslevel));
// skill is a list of variable length, but prop is a single value, so a fighter has exactly one
// property block.
HG_SCHEMA(KFFighter, (std::string, name), (std::uint8_t, fightertype), (std::uint32_t, composeid),
          (std::vector<std::uint32_t>, skill), (KFFighterProp, prop));
// Has no rank field; it carries jifen, wintime and camp, which ArenaSortItem lacks.
HG_SCHEMA(SortItem, (std::string, playerId), (std::string, name), (std::uint32_t, icon),
          (std::uint8_t, color), (std::string, servername), (double, zdl), (std::uint32_t, jifen),
          (std::uint32_t, wintime), (std::uint8_t, camp), (std::uint32_t, gsid));
// Gives the rank explicitly, unlike SortItem, so the list index need not be trusted for it.
HG_SCHEMA(ArenaSortItem, (std::uint32_t, rank), (std::string, playerId), (std::string, name),
          (std::uint32_t, icon), (std::uint8_t, color), (std::string, servername), (double, zdl),
          (std::uint32_t, gsid));
HG_SCHEMA(KFPlayerItem, (std::string, name), (std::string, playerId), (std::string, servername),
          (std::uint32_t, gsid), (std::uint8_t, camp), (std::uint32_t, model), (std::uint8_t, color),
          (double, zdl), (std::uint32_t, wing));
// color is 32 bits wide here and one byte in the other records of this header that have it.
HG_SCHEMA(KFArenaItem, (std::string, playerId), (std::string, name), (std::uint32_t, gsid),
          (std::string, servername), (std::uint32_t, level), (std::uint32_t, rank), (double, zdl),
          (std::uint32_t, icon), (std::uint32_t, model), (std::uint32_t, color));
// value is a general number beside zdl, and the record itself does not say which ranking it
// belongs to.
HG_SCHEMA(KFSortPlayerData, (std::string, playerId), (std::string, facname), (std::string, name),
          (std::uint32_t, icon), (std::uint32_t, model), (std::uint8_t, color), (std::uint32_t, gsid),
          (std::string, servername), (std::uint32_t, level), (std::uint8_t, vip), (double, zdl),
          (std::uint32_t, value));
// Wraps a whole player record and adds one state, so the player's fields are reached through
// target.
HG_SCHEMA(KFTargetItem, (KFPlayerItem, target), (std::uint8_t, dead));
HG_SCHEMA(SortFirstItem, (std::uint8_t, camp), (std::string, name), (std::uint8_t, color),
          (std::string, servername));
HG_MESSAGE(SC_KFBattle, ServerToClient, 1539, (std::string, targetId), (std::uint8_t, win),
           (std::uint32_t, jifen));
// Sends gsid along with targetId, so the look-up does not rest on the player id alone.
HG_MESSAGE(CS_KFLookPlayer, ClientToServer, 1542, (std::string, targetId), (std::uint32_t, gsid));

// Every schema of the module, in declaration order.
using KFPacketSchemas =
    SchemaList<KFFighterProp, KFFighter, SortItem, ArenaSortItem, KFPlayerItem, KFArenaItem, KFSortPlayerData,
               KFTargetItem, SortFirstItem, SC_KFBattle, CS_KFLookPlayer>;

}  // namespace pkt
