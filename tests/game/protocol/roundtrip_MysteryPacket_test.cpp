/*
 * Runs the shared round-trip test from RoundTrip.h for module MysteryPacket.
 */
#include "app/public/MysteryPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MysteryPacket)
