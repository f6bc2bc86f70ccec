#pragma once

// The chat messages: incoming lines (blacklist filter, store, routing by channel, red points) and the chat
// gate's answer. Loaded as the module "app/ui/chat/ChatMsg".

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCore.h"

namespace ChatMsg {

inline constexpr const char* kModule = "app/ui/chat/ChatMsg";
// The server's answer when chat stays closed for the player.
inline constexpr const char* kRefusedTip = "Vashtor别慌，累计充值98元开放聊天功能";

void Recv_S2C_ChatRespone(const pkt::S2C_ChatRespone& msg);
void Recv_SC_OpenChatRet(const pkt::SC_OpenChatRet& msg);
// The voucher list without a wait (the chat slot asks for it as it opens, for the voucher button).
void reqVoucherList();
void onModuleLoad();

}  // namespace ChatMsg
