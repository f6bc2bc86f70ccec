/*
 * Runs the shared round-trip test from RoundTrip.h for module ScoreShopPacket.
 */
#include "app/public/ScoreShopPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ScoreShopPacket)
