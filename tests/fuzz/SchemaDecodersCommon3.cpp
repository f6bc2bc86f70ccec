#include "fuzz/SchemaDecoders.h"

#include "app/public/AvatarPacket.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/GlazeBallPacket.h"
#include "app/public/HorseRacePacket.h"
#include "app/public/LuckyCarnivalPacket.h"
#include "app/public/MirrorPacket.h"
#include "app/public/OpenServerLevelPacket.h"
#include "app/public/SweepSettingPacket.h"
#include "app/public/TeamDupPacket.h"

namespace fuzz {

void appendCommonDecoders3(std::vector<SchemaDecoder>& out) {
    appendDecoders<pkt::CommonPacketCarnivalSchemas>(out);
    appendDecoders<pkt::LuckyCarnivalPacketSchemas>(out);
    appendDecoders<pkt::AvatarPacketSchemas>(out);
    appendDecoders<pkt::SweepSettingPacketSchemas>(out);
    appendDecoders<pkt::HorseRacePacketSchemas>(out);
    appendDecoders<pkt::MirrorPacketSchemas>(out);
    appendDecoders<pkt::TeamDupPacketSchemas>(out);
    appendDecoders<pkt::OpenServerLevelPacketSchemas>(out);
    appendDecoders<pkt::GlazeBallPacketSchemas>(out);
    appendDecoders<pkt::CommonPacketBeastTreasureSchemas>(out);
    appendDecoders<pkt::CommonPacketNightFairSchemas>(out);
}

}  // namespace fuzz
