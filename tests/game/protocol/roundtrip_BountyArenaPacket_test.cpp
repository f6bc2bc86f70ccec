/*
 * Runs the shared round-trip test from RoundTrip.h for module BountyArenaPacket.
 */
#include "app/public/BountyArenaPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(BountyArenaPacket)
