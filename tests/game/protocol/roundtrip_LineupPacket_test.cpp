/*
 * Runs the shared round-trip test from RoundTrip.h for module LineupPacket.
 */
#include "app/public/LineupPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(LineupPacket)
