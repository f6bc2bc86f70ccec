/*
 * Runs the shared round-trip test from RoundTrip.h for module CumulativeSpendPacket.
 */
#include "app/public/CumulativeSpendPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CumulativeSpendPacket)
