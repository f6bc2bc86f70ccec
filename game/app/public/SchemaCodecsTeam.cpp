/*
 * Registers the routed codecs of the team, shop, KF and friend lists during static initialisation,
 * in the order given.
 */
#include "app/public/FriendPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/SchemaCodecs.h"
#include "app/public/ShopPacket.h"
#include "app/public/TeamPacket.h"

namespace {

[[maybe_unused]] const bool registered =
    pkt::registerRoutedSchemaCodecs<pkt::TeamPacketSchemas, pkt::ShopPacketSchemas, pkt::KFPacketSchemas,
                                    pkt::FriendPacketSchemas>();

}  // namespace
