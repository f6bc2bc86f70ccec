/*
 * Runs the shared round-trip test from RoundTrip.h for module OnlineRewardPacket.
 */
#include "app/public/OnlineRewardPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(OnlineRewardPacket)
