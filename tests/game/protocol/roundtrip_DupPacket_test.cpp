/*
 * Runs the shared round-trip test from RoundTrip.h for module DupPacket.
 */
#include "app/public/DupPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(DupPacket)
