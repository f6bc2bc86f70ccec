/*
 * Instantiates the shared round-trip test from RoundTrip.h for WanFaPackets.
 */
#include "app/public/WanFaPackets.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(WanFaPackets)
