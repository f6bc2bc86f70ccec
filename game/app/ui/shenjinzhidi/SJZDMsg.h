#pragma once

// The old tower's requests that its windows send. The replies are handled by the mode hub's message module
// (app/ui/wanfa/WanFaMsg), which also sends the three-star sweep and the extreme-challenge requests.

#include <cstdint>

namespace SJZDMsg {

inline constexpr const char* kModule = "app/ui/shenjinzhidi/SJZDMsg";

// Fights the next floor at a difficulty of 1-3 stars; awaits SC_SjzdBattleEnd.
void sendBattle(std::uint32_t stars);
// The run starts again; the window changes with the next open reply.
void sendReset();
// One-key three stars for the rest of the floor group.
void sendYiJianSanXing();
// Claims the completed floor group's reward.
void sendGetEnc();
// Takes the offered bonus 1-3.
void sendChooseProp(std::uint32_t id);
void sendBuySecret();

void onModuleLoad();

}  // namespace SJZDMsg
