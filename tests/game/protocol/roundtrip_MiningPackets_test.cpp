/*
 * Runs the shared round-trip test from RoundTrip.h for module MiningPackets.
 */
#include "app/public/MiningPackets.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(MiningPackets)
