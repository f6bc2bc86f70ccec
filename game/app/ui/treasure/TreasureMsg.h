#pragma once

// The treasure snatch, smelting and up-colour messages: the sends, the six reply handlers, their tips and the
// events the snatch, compose and development windows redraw on. Loaded with the treasure folder (kModule).

#include "app/public/TreasurePacket.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TreasureMsg {

inline constexpr const char* kModule = "app/ui/treasure/Init";

// A one-key step answered "busy" (err 222) is sent again after this delay, as often as the server answers so.
inline constexpr double kBusyRetryDelay = 0.5;

// The opponents holding a fragment; awaits S2C_FabaoMulctRequestList.
void sendRequestList(std::uint32_t fragmentId);
// A snatch of the opponent in row `pos` (from 1) of the last list, once or five times.
void sendStartPk(std::uint32_t pos);
void sendStartPkMult(std::uint32_t pos);
// One step of a one-key run; `autouse` lets the server spend an energy item.
void SendCS_FabaoMulctOnekey(std::uint32_t spid, bool autouse);
// Smelting: gives the treasure up for one fragment.
void SendCS_FabaoExchange(const std::string& fabaouuid, std::uint32_t spid);
void SendCS_FabaoUpColor(const std::string& fabaouuid);

// The opponents list is being refreshed from its own window: a list reply then only updates it.
void setRobRefreshing(bool refreshing);
bool robRefreshing();

// The floating tips of the list and snatch replies; empty for a code without one.
std::string_view listRefusal(std::uint32_t errorcode);
std::string_view snatchRefusal(std::uint32_t errorcode);

void RecvSC_FabaoUpColorRet(const pkt::SC_FabaoUpColorRet& reply);

void onModuleLoad();

}  // namespace TreasureMsg
