/*
 * Instantiates the shared round-trip test from RoundTrip.h for WelfarePacket.
 */
#include "app/public/WelfarePacket.h"

#include "RoundTrip.h"

PROTOCOL_ROUND_TRIP_TEST(WelfarePacket)
