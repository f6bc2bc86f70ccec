/*
 * Runs the shared round-trip test from RoundTrip.h for module BeastTreasurePacket.
 */
#include "app/public/BeastTreasurePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(BeastTreasurePacket)
