/*
 * Runs the shared round-trip test from RoundTrip.h for module AQPacket.
 */
#include "app/public/AQPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(AQPacket)
