/*
 * Runs the shared round-trip test from RoundTrip.h for module KFArenaPacket.
 */
#include "app/public/KFArenaPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(KFArenaPacket)
