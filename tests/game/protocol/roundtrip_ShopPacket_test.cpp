/*
 * Instantiates the shared round-trip test from RoundTrip.h for ShopPacket.
 */
#include "app/public/ShopPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(ShopPacket)
