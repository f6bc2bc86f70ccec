#pragma once

// The mail (the mail list, the reply window): this header is what the rest of the client may use of it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstdint>
#include <string>

// The reply window's receiver: the player id and the name for its title.
HG_EVT(MAIL_UPDATEREPLY, 30272);
HG_EVENT(MAIL_UPDATEREPLY, (std::string, sourceId), (std::string, source));

namespace MailDataPool {
// The unread count the main city's mail button shows.
std::int64_t getUnRead();
void setUnRead(std::int64_t count);
}  // namespace MailDataPool
