/*
 * Registers the routed codecs of six modules during static initialisation.
 */
#include "app/public/AQPacket.h"
#include "app/public/MiningPackets.h"
#include "app/public/PYPacket.h"
#include "app/public/SchemaCodecs.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/public/TimeLimitPreferentialPacket.h"
#include "app/public/legionBossPacket.h"

namespace {

// The unnamed namespace gives each unit its own `registered`, so the repeated name does not clash
// at link time.
[[maybe_unused]] const bool registered =
    pkt::registerRoutedSchemaCodecs<pkt::SubmitArenaPacketSchemas, pkt::TimeLimitPreferentialPacketSchemas,
                                    pkt::MiningPacketsSchemas, pkt::legionBossPacketSchemas,
                                    pkt::PYPacketSchemas, pkt::AQPacketSchemas>();

}  // namespace
