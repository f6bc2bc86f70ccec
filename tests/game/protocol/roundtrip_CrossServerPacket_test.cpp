/*
 * Runs the shared round-trip test from RoundTrip.h for module CrossServerPacket.
 */
#include "app/public/CrossServerPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(CrossServerPacket)
