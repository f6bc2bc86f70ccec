// stand-in: social
#pragma once

// Stand-in for the chat store (the social feature will own it): the hidden chat window that receives
// messages, the private-chat partner, and the request whether chat is open.

#include <string>

namespace ChatDataPool {
// Creates the chat window and hides it at once, so that it exists to receive messages.
void init();
// The private-chat partner.
void setChatPrivateName(const std::string& name);
const std::string& getChatPrivateName();
void reset();
}  // namespace ChatDataPool

// Asks whether chat is open (`CS_OpenChat`, awaiting `SC_OpenChatRet`).
void sendChatIsOpen();
