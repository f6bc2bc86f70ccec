/*
 * Runs the shared round-trip test from RoundTrip.h for module BagPacket.
 */
#include "app/public/BagPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(BagPacket)
