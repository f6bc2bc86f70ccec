#pragma once

#include <cstdint>
#include <string>

// The lineup messages: the full lineup, single slot changes, the constellation level, the outfit pushes,
// the battle-order swap, god-blessing and sex-change replies and the player's level-up, kept in
// FormationTable and handed to the formation runtime; and the lineup requests. The handlers send events and
// leave windows and red points to the lineup's window side (LineupReactions).
namespace KnightMsg {

// `operate` "up", "down" or "change"; positions 1 to 12. Every change awaits its slot change and marks the
// lineup as updating until that reply comes, the wait runs out or the store is cleared.
void SendC2S_FormationOperatePacket(const std::string& operate, std::uint32_t position, std::uint32_t slot,
                                    const std::string& uuid);
void SendC2S_GodLevelUpPacket(std::uint32_t defineid);
void SendCS_FormationAskBuzhen(std::uint8_t curpos, std::uint8_t targetpos);
// `selectpos` is the chosen reward when the next level offers several, else 0.
void SendC2S_ForamtionUpSGZPacket(std::uint32_t sgzlevel, std::uint32_t selectpos);
// Asks for the main hero's sex change (the request names the main hero).
void SendC2S_ChangeRoleSex();

// The module load: the store starts clean, the handlers are registered and the store joins the main
// scene's exit.
void onModuleLoad();

}  // namespace KnightMsg
