/*
 * Runs the shared round-trip test from RoundTrip.h for module HallOfFamePacket.
 */
#include "app/public/HallOfFamePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(HallOfFamePacket)
