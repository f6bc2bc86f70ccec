/*
 * Instantiates the shared round-trip test from RoundTrip.h for StoreChargePacket.
 */
#include "app/public/StoreChargePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(StoreChargePacket)
