/*
 * Runs the shared round-trip test from RoundTrip.h for module HunLingPacket.
 */
#include "app/public/HunLingPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(HunLingPacket)
