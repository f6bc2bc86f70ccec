/*
 * Runs the shared round-trip test from RoundTrip.h for module SevenReturnPacket.
 */
#include "app/public/SevenReturnPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(SevenReturnPacket)
