#pragma once

// The player's mail as the server keeps it: the list (a list message's order, pushed mails appended) and the
// unread count the main city screen's mail button shows. It lives for the run; another account's login
// empties it.

#include "app/public/MailPacket.h"
#include "app/ui/mail/Mail.h"

#include <cstdint>
#include <string>
#include <vector>

// The mail kinds the client tells apart (`mailtype`); the devserver sends the same numbers. The window's tabs
// are the kind ranges 1-5 (player mail), 6-10 (treasure snatching) and 11-15 (arena).
namespace MailEventType {
inline constexpr std::uint8_t Private = 1;
inline constexpr std::uint8_t Treasure = 6;
inline constexpr std::uint8_t Arena = 11;
}  // namespace MailEventType

struct MailItem {
    std::int64_t time = 0;
    std::string title;
    std::string source;
    std::string sourceId;
    std::uint8_t eventType = 0;
    // Markup; a private mail's body is the sender's own words.
    std::string content;
};

namespace MailDataPool {

inline constexpr int kTabs = 4;

void updateMailList(const pkt::SC_SendEmailList& message);
void addMailToList(const pkt::EmailOneItem& mail);
const std::vector<MailItem>& getMailList();
// Tab 1 every mail; tabs 2 to 4 the mails whose kind lies in the tab's range; any other tab none.
std::vector<MailItem> getShowList(int tab);
void addUnRead();
void reset();

}  // namespace MailDataPool
