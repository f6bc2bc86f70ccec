/*
 * Runs the shared round-trip test from RoundTrip.h for module OpenServerLevelPacket.
 */
#include "app/public/OpenServerLevelPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(OpenServerLevelPacket)
