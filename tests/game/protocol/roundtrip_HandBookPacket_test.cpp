/*
 * Runs the shared round-trip test from RoundTrip.h for module HandBookPacket.
 */
#include "app/public/HandBookPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(HandBookPacket)
