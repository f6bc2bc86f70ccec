#pragma once

// The season arena's messages (`GenericArenaMsg`). Each reply handler treats an unrequested reply like a
// requested one. The main-info request carries the open-window flag: the flag is set to the request's
// argument before it goes out, so a flagless request sent before the reply to a flagged one cancels the
// window's opening.

#include "app/ui/genericArena/GenericArena.h"

#include <cstdint>

// Answered by `SC_KFArenaMatch` and, when matched, the battle reply; nothing waits.
void Send_CS_KFArenaMatch();
void Send_CS_BuyMatchCount(std::uint32_t count);
// 1 the power sprint list, 2 the season ranking.
void Send_CS_GetArenaRankData(std::uint8_t ranktype);
void Send_CS_GetArenaEverReward();

namespace GenericArenaMsg {

inline constexpr const char* kModule = "app/ui/genericArena/Init";
inline constexpr const char* kNotOpen = "Vashtor，神王之路暂未开启，敬请期待";
inline constexpr const char* kBought = "购买匹配次数成功";
inline constexpr const char* kClaimFailed = "Vashtor，领取奖励失败";

// Whether the next main info opens the window.
bool openWindowFlag();
// The tip of a refused purchase.
const char* buyRefusal(std::uint8_t errorcode);

void onModuleLoad();

}  // namespace GenericArenaMsg
