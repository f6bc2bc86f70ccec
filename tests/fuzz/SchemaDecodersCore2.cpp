#include "fuzz/SchemaDecoders.h"

#include "app/public/DupPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/FriendPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/ui/LoginModule/LoginPack.h"

namespace fuzz {

void appendCoreDecoders2(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::PlayerPacketSchemas>(out);
    appendDecoders<pkt::DupPacketSchemas>(out);
    appendDecoders<pkt::FormationPacketSchemas>(out);
    appendDecoders<pkt::MissionCDPacketSchemas>(out);
    appendDecoders<pkt::FriendPacketSchemas>(out);
    // The login phase's schemas are not in the catalogue, but the client registers them.
    appendDecoders<pkt::LoginPackSchemas, true>(out);
}

}  // namespace fuzz
