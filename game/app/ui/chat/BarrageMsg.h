#pragma once

// The chat barrage's messages, its two local keys and the memory of the last texts sent. The overlay
// `ChatBarrageUI` runs the texts; `BarrageSendUI` and `BarrageLimitUI` send and switch them.

#include "app/ui/chat/Chat.h"

#include <cstdint>
#include <deque>
#include <string>

namespace barrage {

inline constexpr std::int64_t kSeeLevel = 15;
inline constexpr std::int64_t kSendVip = 3;
inline constexpr int kFaces = 34;
inline constexpr std::int64_t kTextLimit = 110874;
inline constexpr std::int64_t kTextThirdSame = 110875;
inline constexpr std::int64_t kTextRefused = 110877;

// "Barrage" holds "0": the barrage of others is blocked.
bool blocked();
// Saves the switch, tells the overlay (`CLOSE_BARRAGE`) and, while a battle shows, the battle window
// (`BATTLE_BARRAGE` 0 blocked, 1 shown).
void setBlocked(bool blocked);
// "BarrageIcon", 1 (saved) when absent or not a face number.
int chosenFace();
void saveFace(int face);

}  // namespace barrage

// The texts of the last two barrage requests, oldest first, for the whole run.
std::deque<std::string>& BarrageMsgInf();

// `CS_ChatBarrageSetIcon`, awaiting `SC_ChatBarrageSetIcon`.
void sendBarrageSetIcon(int face);
// `CS_ChatBarrage` with the text, unless the last two texts sent were both this one: then the tip of
// 110875 shows and false comes back.
bool sendChatBarrage(const std::string& text);
