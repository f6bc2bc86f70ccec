/*
 * Runs the shared round-trip test from RoundTrip.h for module ConsumeRankPacket.
 */
#include "app/public/ConsumeRankPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ConsumeRankPacket)
