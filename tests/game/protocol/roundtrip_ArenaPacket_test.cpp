/*
 * Runs the shared round-trip test from RoundTrip.h for module ArenaPacket.
 */
#include "app/public/ArenaPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ArenaPacket)
