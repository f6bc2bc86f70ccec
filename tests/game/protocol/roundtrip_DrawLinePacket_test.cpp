/*
 * Runs the shared round-trip test from RoundTrip.h for module DrawLinePacket.
 */
#include "app/public/DrawLinePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(DrawLinePacket)
