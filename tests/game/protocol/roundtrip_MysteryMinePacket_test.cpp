/*
 * Runs the shared round-trip test from RoundTrip.h for module MysteryMinePacket.
 */
#include "app/public/MysteryMinePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MysteryMinePacket)
