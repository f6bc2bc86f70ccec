/*
 * Instantiates the shared round-trip test from RoundTrip.h for ShareChargePacket.
 */
#include "app/public/ShareChargePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ShareChargePacket)
