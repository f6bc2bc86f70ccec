/*
 * Instantiates the shared round-trip test from RoundTrip.h for StoreVipPacket.
 */
#include "app/public/StoreVipPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(StoreVipPacket)
