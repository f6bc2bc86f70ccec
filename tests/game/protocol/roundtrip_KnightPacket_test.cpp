/*
 * Runs the shared round-trip test from RoundTrip.h for module KnightPacket.
 */
#include "app/public/KnightPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(KnightPacket)
