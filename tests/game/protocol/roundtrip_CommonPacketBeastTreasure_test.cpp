/*
 * Runs the shared round-trip test from RoundTrip.h for module CommonPacketBeastTreasure.
 */
#include "app/public/CommonPacketBeastTreasure.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CommonPacketBeastTreasure)
