/*
 * Instantiates the shared round-trip test from RoundTrip.h for WingPacket.
 */
#include "app/public/WingPacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(WingPacket)
