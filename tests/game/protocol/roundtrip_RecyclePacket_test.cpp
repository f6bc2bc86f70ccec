/*
 * Runs the shared round-trip test from RoundTrip.h for module RecyclePacket.
 */
#include "app/public/RecyclePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(RecyclePacket)
