#pragma once

// The lucky draw's requests and the handlers of its replies and pushes (`app/ui/LuckyDrawActivity`).

#include "app/public/LuckyDrawPacket.h"

#include <cstdint>
#include <string>

// One or five draws on the page of `avtid`, awaiting the reply.
void sendLuckyDraw(std::uint8_t count, std::uint32_t avtid);

namespace LuckyDrawActivityMsg {
inline constexpr const char* kModule = "app/ui/LuckyDrawActivity/LuckyDrawActivityMsg";
inline constexpr std::int64_t kTextBroadcast = 110850;

// The broadcast notice of another player's draw; the player's name is escaped, so it stays plain text in
// the notice's markup.
std::string broadcastText(const pkt::SC_LuckyDrawNotify& notice);
}  // namespace LuckyDrawActivityMsg
