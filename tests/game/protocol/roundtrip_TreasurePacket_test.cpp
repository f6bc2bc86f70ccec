/*
 * Instantiates the shared round-trip test from RoundTrip.h for TreasurePacket.
 */
#include "app/public/TreasurePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(TreasurePacket)
