/*
 * Runs the shared round-trip test from RoundTrip.h for module CrossFunctionPacket.
 */
#include "app/public/CrossFunctionPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CrossFunctionPacket)
