#pragma once

#include <cstdint>
#include <string>

// The lineup messages: the full lineup, single slot changes, the constellation level, the outfit pushes,
// the battle-order swap and god-blessing replies, all kept in FormationTable and handed to the formation
// runtime; and the lineup requests.
namespace KnightMsg {

// `operate` "up", "down" or "change"; positions 1 to 12; awaits the slot change unless told not to.
void SendC2S_FormationOperatePacket(const std::string& operate, std::uint32_t position, std::uint32_t slot,
                                    const std::string& uuid, bool awaitReply = true);
void SendC2S_GodLevelUpPacket(std::uint32_t defineid);
void SendCS_FormationAskBuzhen(std::uint8_t curpos, std::uint8_t targetpos);
// `selectpos` is the chosen reward when the next level offers several, else 0.
void SendC2S_ForamtionUpSGZPacket(std::uint32_t sgzlevel, std::uint32_t selectpos);

// The module load: the store starts clean, the handlers are registered and the store joins the main
// scene's exit.
void onModuleLoad();

}  // namespace KnightMsg
