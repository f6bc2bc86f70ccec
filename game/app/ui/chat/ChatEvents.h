#pragma once

// The chat store's notices to the chat window, the shortcut buttons, the console and the event windows that
// read their lines back from the store.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCore.h"

#include <string>

// A line was stored on the channel (`eChannelType`); `getChatInfo` of the channel returns it.
HG_EVENT(CHAT_ADDCHAT, (int, channel));
// The chat window turns to private talk with the player.
HG_EVENT(CHAT_PRIVATE, (std::string, name));
// The chat gate let the player in with no private talk pending.
HG_EVENT(CHAT_OPEN, (pkt::SC_OpenChatRet, reply));
// On: the chat window remembers its channel and turns to this one; off: back to the remembered one.
HG_EVENT(CHAT_SET_CHANNEL, (bool, on), (int, channel));
// The new-line dot of the chat bubble.
HG_EVENT(CHAT_SLOTTIPSEVENT, (bool, on));
// The level-gift shortcut button.
HG_EVENT(CHAT_LPSLOTEVENT, (bool, on));
// Lines of the event channels, for their own windows.
HG_EVENT(ANSWER_ANSWER_CHATADD, (int, channel));
HG_EVENT(HORSE_CHATADD, (int, channel));
HG_EVENT(HORSE_BROADCAST, (std::string, text));
// A team line, for the team battle's room window.
HG_EVENT(DRAGON_CHAT_MSG, (pkt::S2C_ChatRespone, record));
