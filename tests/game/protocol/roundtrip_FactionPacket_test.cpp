/*
 * Runs the shared round-trip test from RoundTrip.h for module FactionPacket.
 */
#include "app/public/FactionPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(FactionPacket)
