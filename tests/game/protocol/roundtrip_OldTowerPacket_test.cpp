/*
 * Runs the shared round-trip test from RoundTrip.h for module OldTowerPacket.
 */
#include "app/public/OldTowerPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(OldTowerPacket)
