/*
 * Runs the shared round-trip test from RoundTrip.h for module HeartMethodPacket.
 */
#include "app/public/HeartMethodPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(HeartMethodPacket)
