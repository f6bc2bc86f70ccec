/*
 * Runs the shared round-trip test from RoundTrip.h for module NightFairPacket.
 */
#include "app/public/NightFairPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(NightFairPacket)
