/*
 * Runs the shared round-trip test from RoundTrip.h for module AllChargeWelfarePacket.
 */
#include "app/public/AllChargeWelfarePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(AllChargeWelfarePacket)
