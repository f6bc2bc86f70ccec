/*
 * Runs the shared round-trip test from RoundTrip.h for module LegionPacket.
 */
#include "app/public/LegionPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(LegionPacket)
