#pragma once

// The team dungeon. This header is what the rest of the client may use of it.

// Asks for the team dungeon's main record.
void reqInitGroupDupData();

namespace GroupDup {
// The team dungeon's red point.
bool checkRedpoint();
// Its main record has arrived.
bool hasBaseInfo();
// Invitations received wait to be answered.
bool hasInvitations();
}  // namespace GroupDup
