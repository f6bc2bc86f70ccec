/*
 * Runs the shared round-trip test from RoundTrip.h for module CommonPacketNightFair.
 */
#include "app/public/CommonPacketNightFair.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CommonPacketNightFair)
