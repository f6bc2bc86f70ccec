/*
 * Runs the shared round-trip test from RoundTrip.h for module RedPacketPacket.
 */
#include "app/public/RedPacketPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(RedPacketPacket)
