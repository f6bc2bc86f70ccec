/*
 * Supplies the second core stretch of the decoder table, from the player, dup, formation and
 * friend packets, and slips the login phase's schemas in before the last list.
 */
#include "fuzz/SchemaDecoders.h"

#include "app/public/ChapterPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/FriendListPacket.h"
#include "app/public/FriendPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/OutfitPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/SeaTrialsPacket.h"
#include "app/ui/LoginModule/LoginPack.h"

namespace fuzz {

// The login phase's list passes true so that its schemas use the registered codecs even without a
// route; with the default, a routeless one would be checked through a codec instantiated here
// instead.
void appendCoreDecoders2(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::PlayerPacketSchemas>(out);
    appendDecoders<pkt::LoginPlayerPacketSchemas>(out);
    appendDecoders<pkt::DupPacketSchemas>(out);
    appendDecoders<pkt::ChapterPacketSchemas>(out);
    appendDecoders<pkt::SeaTrialsPacketSchemas>(out);
    appendDecoders<pkt::FormationPacketSchemas>(out);
    appendDecoders<pkt::LineupPacketSchemas>(out);
    appendDecoders<pkt::OutfitPacketSchemas>(out);
    appendDecoders<pkt::MissionCDPacketSchemas>(out);
    appendDecoders<pkt::FriendPacketSchemas>(out);
    // The login phase's schemas are not in the catalogue, but the client registers them.
    appendDecoders<pkt::LoginPackSchemas, true>(out);
    // Sits behind the login phase's list, so a schema added there moves these positions too.
    appendDecoders<pkt::FriendListPacketSchemas>(out);
}

}  // namespace fuzz
