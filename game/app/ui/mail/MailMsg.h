#pragma once

#include <string>

// The mail requests; the list and pushed mails land in MailDataPool.
namespace MailMsg {

// Waits for the list.
void sendGetMailListEvent();
// No answer comes; the sent mail is not added to the sender's list.
void sendEmailEvent(const std::string& targetId, const std::string& text);

// The module load: the handlers, and the store joins the account switch.
void onModuleLoad();

}  // namespace MailMsg
