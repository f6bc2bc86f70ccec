/*
 * Runs the shared round-trip test from RoundTrip.h for module RankedArenaPacket.
 */
#include "app/public/RankedArenaPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(RankedArenaPacket)
