#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/mail/
// The mail's messages, apart from the common module's stretches that every window reads: the mail feature,
// the devserver's mail answers and the table units include this header, so a new mail message rebuilds
// only them. On the wire and in the catalogue they stay in the common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_GetEmailList, ClientToServer, 592);
HG_SCHEMA(EmailOneItem, (std::string, title), (std::string, desc), (std::uint8_t, mailtype),
          (std::uint32_t, time), (std::string, sender), (std::string, senderguid));
HG_MESSAGE(SC_SendEmailList, ServerToClient, 593, (std::uint32_t, unread),
           (std::vector<EmailOneItem>, maillist));
HG_MESSAGE(CS_SendEmail, ClientToServer, 594, (std::string, targetId), (std::string, msg));
HG_MESSAGE(SC_ReceiveEmail, ServerToClient, 595, (EmailOneItem, mail));

using MailPacketSchemas =
    SchemaList<CS_GetEmailList, EmailOneItem, SC_SendEmailList, CS_SendEmail, SC_ReceiveEmail>;

}  // namespace pkt
