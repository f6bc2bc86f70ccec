/*
 * Runs the shared round-trip test from RoundTrip.h for module FactionShopPacket.
 */
#include "app/public/FactionShopPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(FactionShopPacket)
