/*
 * Runs the shared round-trip test from RoundTrip.h for module PYPacket.
 */
#include "app/public/PYPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(PYPacket)
