/*
 * Runs the shared round-trip test from RoundTrip.h for module AllChargeRankPacket.
 */
#include "app/public/AllChargeRankPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(AllChargeRankPacket)
